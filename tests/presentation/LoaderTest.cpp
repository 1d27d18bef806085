/*
 * Loads stored items through LoadTZ and compares them field by field, then checks what is built on
 * a loaded item: shuffled orders, answer numbers, etalon texts and the topic lines of a protocol.
 * The tests fill a TestBank with addItem and addNode and in places alter its tables by raw SQL
 * before loading. LoadTZ answers in three ways that are kept apart here: an item, an empty result
 * for a damaged one, and a failure when the file cannot be read. ShuffleElements returns the order
 * it applied, and LoadProtokolTZ must rebuild the same item from that order.
 */
#include "presentation/Loader.h"

#include "presentation/Answers.h"
#include "presentation/Elements.h"
#include "presentation/Protokol.h"
#include "store/Items.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/Testing.h"

#include <set>

namespace zeb::test {
namespace {

using testing::ElementsAre;

// Both steps throw on a surprise: value() when the item was refused, std::get when the body
// belongs to another family. Either way the test fails before a comparison is made.
template <typename Body>
Body loadedBody(TestBank& bank, const Sketch& sketch)
{
    return std::get<Body>(LoadTZ(bank.bank(), bank.addItem(sketch)).value().body);
}

TEST(Loader, ReadsEveryFamilyFromBothKindsOfFile)
{
    for (const FileKind kind : {FileKind::Bank, FileKind::TestFile}) {
        TestBank bank(kind);
        const NodeId node = bank.addNode({}, "Механика");
        const ItemId id = bank.addItem({.node = node, .answers = {"а", "б"}, .fields = {{"timelimit", 1.5}}});
        const Item open = LoadTZ(bank.bank(), id).value();
        // 1.5 has an exact binary form, so comparing the float for equality cannot fail by
        // rounding.
        EXPECT_EQ(std::tie(open.node, open.quest, open.timeLimit), std::tuple(node, "Вопрос", 1.5F));
        EXPECT_EQ(open.geometry.shema, "00");
        EXPECT_EQ(open.geometry.sodergRect, (Block{0.03F, 0.04F, 0.94F, 0.3F}));
        EXPECT_EQ(std::get<OpenItem>(open.body), (OpenItem{{"Содержание"}, {"а", "б"}}));

        // The indexes in correct count from 0, so {1} marks the second answer, "б".
        EXPECT_EQ(
            loadedBody<ClosedItem>(bank, {.tipTZ = 3, .answers = {"а", "б"}, .correct = {1}, .all = false}),
            (ClosedItem{{"Содержание"}, {{{"а"}, false}, {{"б"}, true}}, false}));
        // objects = {1} turns the answer at index 1 into an object reference, which is why "7"
        // carries the flag. The numbers 1 and 2 are the places in the right order and count from
        // 1.
        EXPECT_EQ(loadedBody<OrderItem>(bank, {.tipTZ = 13, .answers = {"а", "7"}, .objects = {1}}),
                  (OrderItem{{{{"а"}, 1}, {{"7", true}, 2}}}));
        // Two first members meet one second member. The shorter group is padded with an empty
        // element up to the same length, and the padding keeps the object flag of its group.
        const auto sootv =
            loadedBody<SootvItem>(bank, {.tipTZ = 23, .answers = {"а", "б"}, .seconds = {"7"}});
        EXPECT_EQ(sootv.groups[0], (std::vector<SootvItem::Member>{{{"а"}, 0}, {{"б"}, 1}}));
        EXPECT_EQ(sootv.groups[1], (std::vector<SootvItem::Member>{{{"7", true}, 0}, {{"", true}, 1}}));
    }
}

TEST(Loader, OnlyATestFileTakesObjectsFromThePictureColumns)
{
    // The same object is named in two places with different numbers: 7 as text and 40 in idImage.
    // The number that comes back therefore tells which place was read. Naming std::pair once is
    // enough, as the braced second entry takes its type from the first.
    for (const auto& [kind, expected] : {std::pair(FileKind::Bank, 7), {FileKind::TestFile, 40}}) {
        TestBank bank(kind);
        const ItemId id = bank.addItem({.tipTZ = 6, .content = "7", .answers = {"7"}});
        bank.database().execute("UPDATE OpenClose SET idImage = 40");
        bank.database().execute("UPDATE CloseOtvet SET idImage = 40");
        const Item item = LoadTZ(bank.bank(), id).value();
        EXPECT_EQ(contentOf(item)->objectId(), expected);
        EXPECT_EQ(elementsOf(item).at(0).objectId(), expected);
    }
}

TEST(Loader, RefusesADamagedItemButNotAnOptionalNull)
{
    // Form, damage, and whether the item still loads. The statements have no WHERE, which is
    // enough because the bank holds a single item. The last entries set the limit of what is
    // tolerated: a missing ZEBoptions row is accepted while a null field03 in an existing one is
    // not, and an item of form 8 loads without its OpenClose row.
    const std::tuple<int, const char*, bool> cases[] = {
        {1, "DELETE FROM TestZad", false},
        {1, "DELETE FROM OpenClose", false},
        {1, "DELETE FROM OpenOtvet", false},
        {21, "DELETE FROM Sootvt", false},
        {1, "UPDATE TestZad SET tipTZ = NULL", false},
        {1, "UPDATE OpenClose SET heigth = NULL", false},
        {3, R"(UPDATE OpenClose SET "All" = NULL)", false},
        {3, R"(UPDATE CloseOtvet SET "True" = NULL)", false},
        {11, "UPDATE OrderAll SET inorder = NULL", false},
        {11, "DROP TABLE OrderAll", false},
        {1, "UPDATE ZEBoptions SET field03 = NULL", false},
        {1, "DELETE FROM ZEBoptions", true},
        {3, "UPDATE TestZad SET id1 = NULL, timelimit = NULL, quest = NULL, ElementTop = NULL", true},
        {21, "UPDATE Sootvt SET element2 = NULL", true},
        {8, "DELETE FROM OpenClose", true},
    };
    for (const auto& [form, damage, loads] : cases) {
        // A new bank for each case keeps one damage from adding to the next.
        TestBank bank;
        const ItemId id = bank.addItem({.tipTZ = form});
        bank.database().execute(damage);
        EXPECT_EQ(LoadTZ(bank.bank(), id).has_value(), loads) << damage;
    }
}

TEST(Loader, AFileHeldByAnotherProgramIsNoDamagedItem)
{
    TestBank bank;
    const ItemId id = bank.addItem({});
    OtherProgram other(bank.path());
    other.run("BEGIN EXCLUSIVE");
    // A lock must surface as a failure with its own number. An empty result would tell the caller
    // that the item itself is damaged.
    EXPECT_EQ(failureOf([&] { LoadTZ(bank.bank(), id); }), ErrorNumber::FileInUse);
    other.run("COMMIT");
    // The same Bank object reads the item once the lock is gone, so the failed attempt has left it
    // usable.
    EXPECT_TRUE(LoadTZ(bank.bank(), id));
}

TEST(Loader, AnItemsOwnOptionsGoBeforeTheBanks)
{
    TestBank bank;
    const ItemId own = bank.addItem();
    const ItemId plain = bank.addItem();
    writeDisplayOptions(bank.bank(), own, {.formBackColor = Qt::red});
    // Options under kDefaultOptionsId stand for the whole bank. No options are written here for
    // the plain item, so it falls back to blue, while the other keeps its red.
    writeDisplayOptions(bank.bank(), kDefaultOptionsId, {.formBackColor = Qt::blue});
    EXPECT_EQ(LoadTZ(bank.bank(), own)->options.formBackColor, Qt::red);
    EXPECT_EQ(LoadTZ(bank.bank(), plain)->options.formBackColor, Qt::blue);
}

TEST(Shuffle, ReachesEveryOrderAndAnEntryRepeatsIt)
{
    TestBank bank;
    Random random(1);
    // Form and number of distinct orders. Three elements give 3! = 6. Form 21 shuffles its two
    // groups independently, hence 6 * 6 = 36, and form 1 keeps its single order. The blank texts
    // differ from their neighbours, so they count as elements of their own.
    for (const auto& [form, orders] : {std::pair(1, 1), {3, 6}, {11, 6}, {21, 36}}) {
        const ItemId id =
            bank.addItem({.tipTZ = form, .answers = {"а", " ", "в"}, .seconds = {"1", "2", ""}});
        const Item stored = LoadTZ(bank.bank(), id).value();
        std::set<QStringList> seen;
        // With 36 orders, the chance that 400 fair draws miss one is about 1 in 2000, and the
        // fixed seed makes the outcome repeatable.
        for (int i = 0; i < 400; ++i) {
            // Shuffling starts from the stored order again, because the entry describes the way
            // from the stored item to the shown one and not from the previous shuffle.
            Item shown = stored;
            const ProtokolError entry{id, ShuffleElements(shown, random)};
            QStringList texts;
            for (const Element& element : elementsOf(shown))
                texts << element.text;
            if (seen.insert(texts).second) {
                EXPECT_EQ(LoadProtokolTZ(bank.bank(), entry), shown);
            }
        }
        EXPECT_EQ(std::ssize(seen), orders) << form;
        // Four indexes fit neither three elements nor the six of two groups, so the entry is
        // refused.
        EXPECT_FALSE(LoadProtokolTZ(bank.bank(), {id, {0, 1, 2, 3}}));
    }
}

TEST(Answers, ExactlyTheCompletePairsAreNumbered)
{
    TestBank bank;
    // The numbers come back as one list, the first group followed by the second, so three pairs
    // give six numbers.
    const auto numbers = [&](const QStringList& first, const QStringList& second) {
        const ItemId id = bank.addItem({.tipTZ = 21, .answers = first, .seconds = second});
        return correctAnswer(LoadTZ(bank.bank(), id).value()).numbers;
    };
    EXPECT_THAT(numbers({"", "б", "в", "г"}, {"1", "2", "", "4"}), ElementsAre(0, 1, 2, 3, 0, 1, 0, 3));
    // A single space counts as no text. The first pair gets 0 on both sides and uses up no number,
    // so "б" with "2" becomes 1 and "в" with "3" becomes 2.
    EXPECT_THAT(numbers({"а", "б", "в"}, {" ", "2", "3"}), ElementsAre(0, 1, 2, 0, 1, 2));
}

TEST(Answers, TextsOfAnOpenItem)
{
    // The first ### gives way to dots with a space on either side, and a second one stays as it
    // is. A text without the mark gets the dots at its end.
    EXPECT_EQ(withDottedBlank("а ### б ###"), "а  ...  б ###");
    EXPECT_EQ(withDottedBlank("а"), "а ... ");
    // Plain answers are trimmed and put in braces with a space after them, "#$#" turns into a
    // single blank, and the later answer with a star is left out. When the first answer has the
    // star, as below, it stands alone and untrimmed.
    EXPECT_EQ(ProtokolEtalon({{}, {" кот ", "#$#", "к*т"}}), "{кот} { } ");
    EXPECT_EQ(ProtokolEtalon({{}, {" к*т", "*"}}), "{ к*т}");
}

TEST(Protokol, TopicLinesJoinTheCommentsThatExist)
{
    TestBank bank(FileKind::TestFile);
    const NodeId topic = bank.addNode(bank.addNode({}, "1", "Механика"), "2", "Кинематика");
    const ItemId erased = bank.addItem();
    // One entry with a full path, one in no node, one whose item is erased, and one whose second
    // level, 77, has no row.
    const ProtokolErrors errors{{bank.addItem({.node = topic})},
                                {bank.addItem()},
                                {erased},
                                {bank.addItem({.node = {topic.id1, 77, 0}})}};
    // Erasing comes after the last addItem, so that a freed id cannot be handed to another entry.
    EraseTZ(bank.bank(), erased);
    // An id of 0 means "no node at this level", whatever another program has stored under it.
    bank.database().execute("INSERT INTO Level1 (id1, name, comment) VALUES (0, 'корень', 'Всё')");

    // The erased item leaves an empty line instead of being skipped, so the entry after it is
    // still numbered 4.
    EXPECT_THAT(topicLines(bank.bank(), errors),
                ElementsAre("1.Механика; Кинематика; ", "2.", "", "4.Механика; "));
    // The index counts from 0 while the printed number counts from 1. An index beyond the list
    // gives an empty text.
    EXPECT_EQ(GetTemaTZ(bank.bank(), errors, 3), "4.Механика; ");
    EXPECT_EQ(GetTemaTZ(bank.bank(), {}, 0), "");
}

} // namespace
} // namespace zeb::test
