/*
 * Tests the rules behind the item list without opening a window: which items a node's list holds,
 * how typed text becomes a cell's value, how the rows are sorted and how measures and shares are
 * counted. Results are mostly compared as the text a cell would show, joined by spaces, so the
 * decimal comma and the yes and no words are checked along with the values.
 */
#include "itemlist/CellEdit.h"
#include "itemlist/Characteristics.h"
#include "itemlist/ListSorting.h"
#include "support/TestBank.h"
#include "support/Testing.h"

namespace zeb::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using enum ListColumn;

QString columnOf(const ItemList& items, ListColumn column)
{
    QStringList texts;
    for (const ListedItem& item : items)
        texts << cellText(item, column);
    return texts.join(u' ');
}

// The tree is Механика with Силы and Работа below it, and Трение below Силы. The list for a node
// takes in every level underneath. The item of form 40 appears in none of the lists, although it
// lies in Силы.
TEST(ItemList, HoldsTheSubtreeOfANodeWithoutItemsOfAnUnnamedForm)
{
    TestBank bank(FileKind::TestFile);
    const NodeId first = bank.addNode({}, "Механика");
    const NodeId second = bank.addNode(first, "Силы");
    bank.addItem({.name = "корень"});
    bank.addItem({.tipTZ = 3, .node = first, .name = "раздел"});
    bank.addItem({.tipTZ = 11, .node = bank.addNode(second, "Трение"), .name = "вопрос"});
    bank.addItem({.tipTZ = 21, .node = second, .name = "тема"});
    bank.addItem({.tipTZ = 3, .node = bank.addNode(first, "Работа"), .name = "сосед"});
    bank.addItem({.tipTZ = 40, .node = second, .name = "чужое"});

    EXPECT_EQ(columnOf(readItemList(bank.bank(), {}), Name), "корень раздел вопрос тема сосед");
    EXPECT_EQ(columnOf(readItemList(bank.bank(), first), Name), "раздел вопрос тема сосед");
    EXPECT_EQ(columnOf(readItemList(bank.bank(), second), Form), "ТЗ на упорядочивание ТЗ на соответствие");
}

TEST(CellEdit, StoresWhatTheColumnTakes)
{
    // The texts of a case are typed one after another into the same item, so a text the column
    // does not take shows the value before it, as может does after ДА. For Number, -2.5 gives 3
    // and 3,9 gives 3 too, which fits rounding down to -3 and then dropping the sign. Mera2 stops
    // at 1, so 2,5 becomes 1.
    const struct {
        ListColumn column;
        QStringList typed;
        QString shown;
    } cases[] = {{Number, {"-2.5", "3,9", "3 шт"}, "3"},
                 {Number, {"abc", ""}, "0"},
                 {Name, {" <b>R&D "}, " <b>R&D "},
                 {Easy, {"ДА", "может", "+", "Yes", "TRUE", "-1"}, "да"},
                 {Easy, {"НЕТ", "1", "-", "no", "False", "0"}, "нет"},
                 {Hard, {"да", "0 раз", ""}, "да"},
                 {TimeLimit, {"1,5", "-1.5 мин"}, "1,5"},
                 {Mera2, {"2,5", "1"}, "1"},
                 {Mera2, {"0,29", "-.29"}, "0,29"}};
    TestBank bank(FileKind::TestFile);
    bank.addItem();
    // Reads the bank again on each call, so the returned item and the stored row are checked
    // separately.
    const auto stored = [&] { return readItemList(bank.bank(), {}).front(); };
    for (const auto& [column, texts, shown] : cases) {
        for (const QString& typed : texts) {
            EXPECT_EQ(cellText(SaveCellEdit(bank.bank(), stored(), column, typed), column), shown) << typed;
            EXPECT_EQ(cellText(stored(), column), shown) << typed;
        }
    }

    // The bank has no item 7. Saving must then hand back the item with its old name.
    const ListedItem gone{.idTZ = 7, .nameTZ = "прежнее"};
    EXPECT_EQ(SaveCellEdit(bank.bank(), gone, Name, "новое").nameTZ, "прежнее");
}

TEST(ListSorting, GoesThroughItsModesAndKeepsEqualRowsInOrder)
{
    ItemList start;
    for (const auto& [name, minutes] : {std::pair("яма", 10.0F),
                                        {"10", 0.5F},
                                        {"Жук", 2.0F},
                                        {"ёж", 0.25F},
                                        {"2,5", 100.0F},
                                        {"жук", 9.0F},
                                        {"3шт", 1.5F}})
        start.push_back({.nameTZ = name, .timelimit = minutes});
    // Four pairs of ascending and descending order, then the original one. First numbers by value
    // ahead of text; then value alone, where 3шт counts as 3 and words as 0; then text without
    // regard to case, so 100 precedes 2; last, text with capitals first. Жук and жук are equal in
    // the first and third pairs and keep their starting order even when descending.
    const std::pair<QString, QString> expected[] = {{"2,5 10 3шт ёж Жук жук яма", "0,25 0,5 1,5 2 9 10 100"},
                                                    {"яма Жук жук ёж 3шт 10 2,5", "100 10 9 2 1,5 0,5 0,25"},
                                                    {"яма Жук ёж жук 2,5 3шт 10", "0,25 0,5 1,5 2 9 10 100"},
                                                    {"10 3шт 2,5 яма Жук ёж жук", "100 10 9 2 1,5 0,5 0,25"},
                                                    {"10 2,5 3шт ёж Жук жук яма", "0,25 0,5 1,5 10 100 2 9"},
                                                    {"яма Жук жук ёж 3шт 2,5 10", "9 2 100 10 1,5 0,5 0,25"},
                                                    {"10 2,5 3шт Жук ёж жук яма", "0,25 0,5 1,5 10 100 2 9"},
                                                    {"яма жук ёж Жук 3шт 2,5 10", "9 2 100 10 1,5 0,5 0,25"},
                                                    {columnOf(start, Name), columnOf(start, TimeLimit)}};

    SortMode mode = SortMode::None;
    const auto sorted = [&](ListColumn column) {
        // Each sort starts from a fresh copy, so the order of equal rows is measured against the
        // start and not the previous mode.
        ItemList items = start;
        sortItemList(items, column, mode);
        return columnOf(items, column);
    };
    for (const auto& [names, minutes] : expected) {
        mode = nextSortMode(mode);
        EXPECT_EQ(sorted(Name), names) << static_cast<int>(mode);
        EXPECT_EQ(sorted(TimeLimit), minutes) << static_cast<int>(mode);
    }
    // Nine steps lead from None through eight orders back to None.
    EXPECT_EQ(mode, SortMode::None);
}

TEST(Characteristics, CountsMeasuresInWholeHundredths)
{
    TestBank bank;
    const NodeId node = bank.addNode({}, "Механика");
    // Hundredths are cut, not rounded: 0.505 counts as 50, and 0.009 as 0 together with the
    // missing value. 0.29F lies slightly below 0.29, about 28.9999992 hundredths, and must still
    // count as 29.
    for (const db::Value& mera : {db::Value(), {0.009F}, {0.29F}, {0.5F}, {0.505F}, {1.0F}})
        bank.addItem({.node = node, .fields = {{"mera2", mera}, {"mera3", 0.7F}}});

    const NodeCharacteristics found = readCharacteristics(bank.bank(), node);
    EXPECT_THAT(found.mera2, ElementsAre(Pair(0, 2), Pair(29, 1), Pair(50, 2), Pair(100, 1)));
    EXPECT_THAT(found.mera3, ElementsAre(Pair(70, 6)));
    // In double arithmetic 0.29 * 100 falls just short of 29, so cutting that product would show
    // 28%.
    EXPECT_EQ((ItemShare{29'000, 100'000}.text()), "29% (29000/100000)");
}

} // namespace
} // namespace zeb::test
