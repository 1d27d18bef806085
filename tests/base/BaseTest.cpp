/*
 * Checks the helpers for numbers, text, Russian name order and files against exact expected
 * values. The tests share no state and can run in any order. Most hand literals to a function and
 * compare the result; the last one works on real files in a temporary folder that goes away with
 * its QTemporaryDir.
 */
#include "base/Collation.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "support/TestBank.h"
#include "support/Testing.h"

#include <QDir>

#include <cmath>

namespace zeb::test {
namespace {

TEST(Numbers, LeadingNumberStopsAtWhatCannotContinueIt)
{
    // Blanks inside the number are passed over, so " 1 2x3" gives 12. Reading ends at the first
    // character that cannot extend the number, such as the second point of "-.5.5", and a text
    // without a leading number gives 0.
    const std::pair<QString, double> cases[] = {{"", 0},    {"abc", 0},      {" 1 2x3", 12},
                                                {"0,7", 0}, {"-.5.5", -0.5}, {"+3-4", 3},
                                                {"--1", 0}, {"7.", 7},       {"inf", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(leadingNumber(text), number) << text;
    // typedNumber takes a comma as the decimal sign, where leadingNumber stops and makes 0 of
    // "0,7".
    EXPECT_EQ(typedNumber("2,5 мин"), 2.5);
    EXPECT_EQ(leadingInteger(u"99999999999999999999"), std::numeric_limits<int>::max());
}

TEST(Numbers, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(roundHalfEven(12.5), 12);
    EXPECT_EQ(roundHalfEven(13.5), 14);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(std::nan("")), 0);
    // 0.125 is exact in binary, so this is a true tie: 12.5 hundredths go to the even 12.
    EXPECT_EQ(roundHalfEven(0.125, 2), 0.12);
}

TEST(Numbers, TextHasSevenDigitsAndNoExponent)
{
    EXPECT_EQ(numberText(0.8F), "0,8");
    EXPECT_EQ(plainNumberText(2.0F / 3), "0.6666667");
    EXPECT_EQ(plainNumberText(0.00001F), "0.00001");
    EXPECT_EQ(plainNumberText(100000), "100000");
}

TEST(Text, OnlyBlanksAreSqueezed)
{
    EXPECT_EQ(SqueezeSpaces(u"  раз   два\t\t три "), "раз два\t\t три");
    EXPECT_EQ(SqueezeSpaces(u"   "), "");
}

TEST(Text, RussianEndings)
{
    QStringList ordinals;
    for (const int n : {0, 1, 2, 3, 8, 12, 13, 22, 23, 30, 40, 41, 140})
        ordinals << OrdinalText(n);
    EXPECT_EQ(ordinals.join(u' '),
              "0-ой 1-ый 2-ой 3-ий 8-ой 12-ый 13-ый 22-ой 23-ий 30-ый 40-ой 41-ый 140-ой");

    QStringList suffixes;
    for (const int n : {1, 3, 5, 10, 11, 12})
        suffixes << CountSuffix(n);
    EXPECT_EQ(suffixes.join(u','), ",а,ов,ов,,а");
}

TEST(Collation, FollowsTheRussianAlphabetWhateverTheCase)
{
    // Plain code point order would fail here, because Ё lies before А and ё after я, not between е
    // and ж.
    std::vector<QString> names{"Яма", "жук", "Ёж", "дом", "Дом", "еда"};
    sortByName(names, std::identity());
    EXPECT_EQ(names, (std::vector<QString>{"дом", "Дом", "еда", "Ёж", "жук", "Яма"}));
}

TEST(Collation, KeepsEqualNamesInOrderAcrossThreads)
{
    constexpr int kCount = 40'000;
    // Odd indices have the empty name and come first: place 0 holds 1, and place 20000 holds 2 *
    // 20000 - 40000 = 0.
    const std::vector<int> order = russianOrder(kCount, [](int i) { return i % 2 == 0 ? "ёж" : ""; });
    for (int place = 0; place < kCount; ++place)
        ASSERT_EQ(order[place], place < kCount / 2 ? 2 * place + 1 : 2 * place - kCount);
}

TEST(Files, PendingFileReplacesItsTargetOnlyWhenCommitted)
{
    const QTemporaryDir folder;
    const QString target = folder.filePath("list.txt");
    const QString link = folder.filePath("link.txt");
    writeLines(target, {"старый", ""});
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    QFile::link(target, link);

    // The temporary PendingFile is destroyed uncommitted at the end of this statement, so the
    // target must keep its old lines.
    writeFileBytes(PendingFile(target).path(), "half");
    EXPECT_EQ(fileBytes(target), "старый\r\n\r\n");

    writeLines(link, {"новый"});
    EXPECT_EQ(readLines(target), QStringList{"новый"});
    EXPECT_TRUE(sameFile(target, link));
    EXPECT_FALSE(QFile::permissions(target) & QFile::ReadOther);
    // The target and its link are the two entries, so no pending file may be left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

} // namespace
} // namespace zeb::test
