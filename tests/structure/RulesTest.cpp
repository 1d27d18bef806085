/*
 * Checks the rules of node editing and item listing on the storage functions themselves, with no
 * window. Each test fills a temporary file, calls the functions and compares whole table rows or
 * listed columns as text. Where a call must change nothing, the rows are read before and after it
 * and have to be equal.
 */
#include "structure/NodeEditing.h"
#include "structure/NodeItems.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/Testing.h"

namespace zeb::test {
namespace {

using testing::ElementsAre;

// Keeps the order of the rows, so a comparison checks the sorting along with the texts.
QStringList column(const NodeItems& items, NodeItemColumn shown)
{
    QStringList texts;
    for (const NodeItem& item : items.rows)
        texts << item.text(shown);
    return texts;
}

TEST(NodeEditing, NamesAreDataAndClashOnlyAmongSiblings)
{
    for (const FileKind kind : {FileKind::Bank, FileKind::TestFile}) {
        TestBank file(kind);
        Bank& bank = file.bank();
        // The next Level2 ids become 70001 and 70002, too large for 16 bits. An id cut to that
        // size on its way to Level3 would read 4465 instead of 70001.
        file.database().execute("INSERT INTO sqlite_sequence VALUES ('Level2', 70000)");
        const NodeId algebra = AddLevelNode(bank, {}, " Алгебра").value();
        const NodeId odd = AddLevelNode(bank, {}, "д'Аламбер \"%<&").value();
        const NodeId first = AddLevelNode(bank, algebra, "Корни").value();
        const NodeId second = AddLevelNode(bank, odd, "Корни").value();
        // The parent has the same name, but a parent is no sibling, so this is no clash.
        EXPECT_TRUE(AddLevelNode(bank, first, "Корни"));
        EXPECT_TRUE(AddLevelNode(bank, second, "%"));

        const QStringList before = file.dump();
        // Names are compared without regard to case or outer spaces, and the quote and the percent
        // sign count as plain characters. SaveNodeLabel also refuses the node's own name in
        // another case.
        for (const QString name : {"", "  ", "АЛГЕБРА", "алгебра ", "Д'аламбер \"%<&"}) {
            EXPECT_FALSE(AddLevelNode(bank, {}, name)) << name;
            EXPECT_FALSE(SaveNodeLabel(bank, algebra, name)) << name;
        }
        EXPECT_FALSE(AddLevelNode(bank, first, "корни"));
        EXPECT_FALSE(SaveNodeLabel(bank, {}, " "));
        EXPECT_EQ(file.dump(), before);
        {
            // A blank name needs no answer of the bank.
            OtherProgram other(file.path());
            // The lock ends with this block, whose end destroys the shell, so the writes below can
            // get through.
            other.run("BEGIN EXCLUSIVE");
            EXPECT_FALSE(AddLevelNode(bank, {}, " "));
            EXPECT_FALSE(SaveNodeLabel(bank, algebra, ""));
        }

        EXPECT_TRUE(SaveNodeLabel(bank, second, "Степени "));
        EXPECT_TRUE(SaveNodeLabel(bank, {}, "Алгебра"));
        saveNodeComment(bank, first, "");
        saveNodeComment(bank, {}, "9 класс");
        // The name keeps its trailing space although comparison ignores it. The last column shows
        // that a new node's comment starts as its name, and that renaming node 70002 leaves that
        // comment as it was.
        EXPECT_THAT(file.rows("SELECT * FROM Level2"),
                    ElementsAre("70001|Корни|1|", "70002|Степени |2|Корни"));
        EXPECT_THAT(file.rows("SELECT * FROM Level3"), ElementsAre("1|Корни|1|70001|Корни", "2|%|2|70002|%"));
        EXPECT_THAT(file.rows("SELECT NTZname, comment FROM RGBT"), ElementsAre("Алгебра|9 класс"));
        EXPECT_EQ(bank.CurrentNtzName, "Алгебра");
    }
}

TEST(NodeEditing, DeletesASubtreeWholeOrNotAtAll)
{
    TestBank file;
    const NodeId top = file.addNode({}, "Механика");
    const NodeId kept = file.addNode(top, "Статика");
    file.addItem({.node = top});
    file.addItem({.node = file.addNode(kept, "Рычаг")});
    const QString picture = file.addPicture();
    // The rows come without table names, so an empty list means that all seven tables are empty.
    // The OLE table is left out because deleting a subtree keeps its pictures, as the last check
    // shows.
    const auto contents = [&] {
        QStringList rows;
        for (const QString table :
             {"Level1", "Level2", "Level3", "TestZad", "OpenClose", "OpenOtvet", "OLELink"})
            rows << file.rows("SELECT * FROM " + table);
        return rows;
    };
    const QStringList without = contents();

    const NodeId doomed = file.addNode(top, "Динамика");
    EXPECT_FALSE(subtreeHasItems(file.bank(), doomed));
    // The item lies one level below the doomed node, so subtreeHasItems has to look deeper than
    // the node itself.
    file.addItem({.tipTZ = 2, .node = file.addNode(doomed, "Силы"), .content = picture});
    EXPECT_TRUE(subtreeHasItems(file.bank(), doomed));
    const QStringList with = contents();

    // With Level2 out of reach the deletion fails on the way. The table gets its name back before
    // the comparison, which then shows that nothing deleted up to the failure stayed deleted.
    file.database().execute("ALTER TABLE Level2 RENAME TO Hidden");
    EXPECT_TRUE(failureOf([&] { DeleteLevelNode(file.bank(), doomed); }));
    file.database().execute("ALTER TABLE Hidden RENAME TO Level2");
    EXPECT_EQ(contents(), with);

    DeleteLevelNode(file.bank(), doomed);
    EXPECT_EQ(contents(), without);
    DeleteLevelNode(file.bank(), top);
    EXPECT_THAT(contents(), ElementsAre());
    EXPECT_EQ(file.number("SELECT count(*) FROM OLE"), 1);
}

TEST(NodeItems, ListsASubtreeSortedAsText)
{
    TestBank file(FileKind::TestFile);
    const NodeId top = file.addNode({}, "Механика");
    const NodeId below = file.addNode(top, "Статика");
    file.addItem({.name = "вне"});
    // The next item gets id 12, and the later change to 99 gives 100 and 101. Sorted as text, 100
    // and 101 come before 12, which a numeric sort would not do.
    file.database().execute("UPDATE sqlite_sequence SET seq = 11 WHERE name = 'TestZad'");
    file.addItem({.tipTZ = 3, .node = top, .name = "ёж", .fields = {{"timelimit", 1.5}, {"baseTZ", true}}});
    file.database().execute("UPDATE sqlite_sequence SET seq = 99 WHERE name = 'TestZad'");
    file.addItem({.tipTZ = 13,
                  .node = below,
                  .name = "Жук",
                  .fields = {{"timelimit", 10}, {"baseTZ", true}, {"verydifTZ", true}}});
    file.addItem({.node = below, .name = "Дом", .fields = {{"timelimit", std::nullopt}}});

    using enum NodeItemColumn;
    const NodeItems items = readNodeItems(file.bank(), top, Name);
    // By character code ёж would come last, after both capitals. The expected order is
    // alphabetical and ignores case.
    EXPECT_THAT(column(items, Name), ElementsAre("Дом", "ёж", "Жук"));
    EXPECT_THAT(column(items, Form), ElementsAre("Откр.(Т)", "Закр.(Т+Т)", "не определена"));
    EXPECT_THAT(column(items, TimeLimit), ElementsAre("", "1,5", "10"));
    // Жук has both baseTZ and verydifTZ set and counts as hard, so verydifTZ wins. Дом has neither
    // and is of medium difficulty.
    EXPECT_THAT(column(items, Difficulty), ElementsAre("средней тр.", "легкое", "трудное"));
    EXPECT_THAT(column(readNodeItems(file.bank(), {}, Id), Id),
                ElementsAre("{{1}}", "{{100}}", "{{101}}", "{{12}}"));
    // Three of the file's four items lie under the node; the item at the root counts in the total
    // only.
    EXPECT_EQ(items.percent(), 75);
}

TEST(NodeItems, PercentGoesToTheEvenNumber)
{
    // 1 of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38. With no items at
    // all there is no percentage, rather than a division by zero.
    EXPECT_EQ((NodeItems{std::vector<NodeItem>(1), 8}.percent()), 12);
    EXPECT_EQ((NodeItems{std::vector<NodeItem>(3), 8}.percent()), 38);
    EXPECT_EQ(NodeItems().percent(), std::nullopt);
}

} // namespace
} // namespace zeb::test
