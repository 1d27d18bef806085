/*
 * Checks how answers are judged, first by handing etalons and typed texts or ticks straight to the
 * checking functions, then by clicking through an Attempt. Testee owns the attempt and finds each
 * element by its letter, because the attempt shuffles them; the verdict is computed afresh from
 * the current answer, so a test can look at it after each click. Only check() closes an attempt.
 */
#include "presentation/Elements.h"
#include "support/Testing.h"
#include "testing/Attempt.h"

namespace zeb::test {
namespace {

using ::testing::ElementsAre;
using enum Verdict;

/// Pairs of one letter each; a blank is a missing side.
Item matching(const QString& firsts, const QString& seconds)
{
    SootvItem body;
    // Elements with the same number in both groups belong together: "ab" and "AB" make pair 0 of a
    // and A, and pair 1 of b and B.
    for (int pair = 0; pair < firsts.size(); ++pair) {
        body.groups[0].push_back({{firsts[pair]}, pair});
        body.groups[1].push_back({{seconds[pair]}, pair});
    }
    return {.tipTZ = 21, .body = body};
}

/// Answers a shuffled item by the texts of its elements, which are single letters.
struct Testee {
    explicit Testee(const Item& item, int seed = 1) : random(seed), attempt(item, random) {}

    Testee& click(const QString& letters)
    {
        for (const QChar letter : letters)
            attempt.ClickElement(indexOf(letter));
        return *this;
    }

    int numberOf(QChar letter) const { return attempt.answer().numbers.at(indexOf(letter)); }
    Verdict verdict() const { return CheckOtvet(attempt.item(), attempt.answer()); }

    int indexOf(QChar letter) const
    {
        // A letter that no element shows gives the number of elements, one past the last valid
        // index.
        const std::vector<Element> elements = elementsOf(attempt.item());
        return static_cast<int>(std::ranges::find(elements, letter, &Element::text) - elements.begin());
    }

    // Members are initialised in the order of their declaration, so this one must stand before the
    // attempt that is built from it.
    Random random;
    Attempt attempt;
};

TEST(Checking, OpenAnswersAreComparedWordByWord)
{
    // Case and surplus blanks in the typed text do not matter, but ё and е differ. "#$#" leaves
    // the end of a word open: "МОС#$#" takes "мос" and "москва", not "мо" or a second word. "*" is
    // one character, so "Р*Д" refuses "РД"; a character of two UTF-16 units still counts as one.
    const struct {
        QStringList etalons;
        QStringList accepted;
        QStringList refused;
    } cases[] = {
        {{" Москва "}, {"  москва ", "МОСКВА"}, {"МОСКВА Г", "Москв", "", "Мoсква"}},
        {{"МОС#$#"}, {"москва", "мос"}, {"мо", "москва г", ""}},
        {{"КОТ ДОМ", "Ёж"}, {"кот    дом", "ёЖ"}, {"КИТ ДОМ", "КОТ ДЫМ", "котдом", "еж"}},
        {{"Р*Д", "А Р*Д"}, {"РОД", "рад", "а род"}, {"РД", "РОДА", "Р Д", "Б РОД"}},
        {{"Р*#$#"}, {"Р", "РО", "РОТА"}, {"О", ""}},
        {{"да", " #$# "}, {"", "  ", "да"}, {"нет", "#$#"}},
        {{"а #$#", "б  в"}, {}, {"а", "а б", "б в"}},
        {{"ß*"}, {"ß𝛑"}, {"SSa"}},
    };
    for (const auto& [etalons, accepted, refused] : cases) {
        for (const QString& typed : accepted)
            EXPECT_EQ(CheckOpenOtvet({.etalons = etalons}, typed), Correct) << etalons[0] << ": " << typed;
        for (const QString& typed : refused)
            EXPECT_EQ(CheckOpenOtvet({.etalons = etalons}, typed), Wrong) << etalons[0] << ": " << typed;
    }
}

TEST(Checking, ASubsetOfTheCorrectOptionsPassesOnlyWhenNotAllAreDemanded)
{
    // A second click takes a tick back: "cabc" leaves a and b ticked, and "aa" leaves nothing,
    // which counts as skipped.
    const struct {
        QString clicks;
        Verdict ifAll;
        Verdict ifNotAll;
    } cases[] = {{"ab", Correct, Correct}, {"a", Wrong, Correct},      {"abc", Wrong, Wrong},
                 {"c", Wrong, Wrong},      {"cabc", Correct, Correct}, {"aa", Skipped, Skipped}};
    for (const auto& [clicks, ifAll, ifNotAll] : cases) {
        for (const bool all : {true, false}) {
            const ClosedItem body{.options = {{{"a"}, true}, {{"b"}, true}, {{"c"}, false}}, .all = all};
            EXPECT_EQ(Testee({.tipTZ = 3, .body = body}).click(clicks).verdict(), all ? ifAll : ifNotAll)
                << clicks;
        }
    }
    EXPECT_EQ(CheckCloseOtvet({.options = {{{"a"}, false}}}, {true}), Wrong);
}

TEST(Checking, AClickOnANumberTakesBackTheLaterOnesToo)
{
    // "acb" numbers a, c and b as 1, 2 and 3. The later click on c clears 2 and everything above
    // it, so a alone keeps its number and "bcd" goes on from 2.
    Testee testee({.tipTZ = 11, .body = OrderItem{{{{"a"}, 1}, {{"b"}, 2}, {{"c"}, 3}, {{"d"}, 4}}}});
    EXPECT_EQ(testee.click("acb").verdict(), Skipped);
    EXPECT_EQ(testee.click("d").verdict(), Wrong);
    EXPECT_TRUE(testee.attempt.isComplete());

    testee.click("c");
    EXPECT_THAT(testee.attempt.answer().numbers, ::testing::UnorderedElementsAre(1, 0, 0, 0));
    EXPECT_FALSE(testee.attempt.isComplete());
    EXPECT_EQ(testee.click("bcd").verdict(), Correct);
}

TEST(Checking, MatchingNeedsAConnectionForEachCompletePair)
{
    // Only pairs with both sides count: "abc " with "AB D" has two, so "aAbB" is complete. Where
    // the seconds are fewer, a connection begins with the click on the second, which is why
    // "aAbBcC" falls short there.
    const struct {
        QString firsts, seconds, clicks;
        Verdict verdict;
    } cases[] = {
        {"abc", "ABC", "aAbBcC", Correct},   {"abc", "ABC", "aBbAcC", Wrong},
        {"abc ", "ABCD", "aAbB", Skipped},   {"abc ", "ABCD", "aAbBcC", Correct},
        {"abc ", "ABCD", "aAbBcD", Wrong},   {"abcd", "ABC ", "AaBbCc", Correct},
        {"abcd", "ABC ", "aAbBcC", Skipped}, {"abc ", "AB D", "aAbB", Correct},
        {"abc ", "AB D", "aAbBcD", Wrong},   {"abc ", "AB D", "aA", Skipped},
    };
    for (const auto& [firsts, seconds, clicks, verdict] : cases) {
        // The verdict must not depend on how the seed shuffles the elements.
        for (int seed = 0; seed < 8; ++seed)
            EXPECT_EQ(Testee(matching(firsts, seconds), seed).click(clicks).verdict(), verdict) << clicks;
    }
}

TEST(Checking, ConnectionsAreMadeMovedAndUndone)
{
    Testee testee(matching("abc", "ABC"));
    const auto partners = [&] {
        return std::vector{testee.numberOf(u'A'), testee.numberOf(u'B'), testee.numberOf(u'C')};
    };
    // The numbers follow the shuffled places, so they are read here and not assumed.
    const int a = testee.numberOf(u'a');
    const int b = testee.numberOf(u'b');

    testee.click("Aaa").click("A"); // nothing is selected at either click on A
    EXPECT_THAT(partners(), ElementsAre(0, 0, 0));
    // The click on another first moves the selection from b to a.
    EXPECT_EQ(testee.click("ba").attempt.SootvSelection(), testee.indexOf(u'a'));
    testee.click("AC");
    EXPECT_THAT(partners(), ElementsAre(a, 0, 0));
    testee.click("bA"); // moves the connection
    EXPECT_THAT(partners(), ElementsAre(b, 0, 0));
    // The steps are: a joins B, c is selected, b loses its connection to A and the selection goes
    // too, so the click on C finds nothing to join.
    testee.click("aBcbC"); // undoing a connection drops the selection
    EXPECT_THAT(partners(), ElementsAre(0, a, 0));
    testee.click("B");
    EXPECT_THAT(partners(), ElementsAre(0, 0, 0));

    EXPECT_EQ(testee.click("aAbBcC").attempt.check(), Correct);
    EXPECT_EQ(testee.click("aB").verdict(), Correct) << "a checked attempt is inert";
}

} // namespace
} // namespace zeb::test
