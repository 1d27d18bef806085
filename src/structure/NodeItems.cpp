/*
 * Reads the items under a node into rows, gives each column its text and files items under another
 * node. The list is sorted by the same text that the column yields, so a change to the wording in
 * NodeItem::text can change the order too.
 */
#include "structure/NodeItems.h"

#include "base/Collation.h"
#include "base/Numbers.h"
#include "store/Items.h"
#include "structure/Subtree.h"

namespace zeb {

QString NodeItem::text(NodeItemColumn column) const
{
    switch (column) {
    case NodeItemColumn::Name: return name;
    case NodeItemColumn::Id: return "{{" + QString::number(id) + "}}";
    case NodeItemColumn::Form: return NameFormaTZ(tipTZ);
    case NodeItemColumn::TimeLimit: return timelimit ? numberText(*timelimit) : QString();
    // The flag verydifTZ wins when both are set; with neither, the item counts as of middle
    // difficulty.
    case NodeItemColumn::Difficulty: return verydifTZ ? "трудное" : baseTZ ? "легкое" : "средней тр.";
    }
    return {};
}

std::optional<int> NodeItems::percent() const
{
    if (bankTotal < 1)
        return std::nullopt;
    // Halves go to the even neighbour: 1 item of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives
    // 38.
    return roundHalfEven(static_cast<double>(rows.size()) * 100 / bankTotal);
}

NodeItems readNodeItems(const Bank& bank, NodeId node, NodeItemColumn sortColumn)
{
    NodeItems items;
    items.bankTotal = bank.database().queryInteger("SELECT count(*) FROM TestZad").value_or(0);
    items.rows.reserve(items.bankTotal); // the pages that stay untouched cost nothing
    for (const db::Row& row : SubtreeCondition(node).on(
             bank, "SELECT nameTZ, idTZ, tipTZ, timelimit, baseTZ, verydifTZ FROM TestZad",
             "ORDER BY idTZ")) {
        // The numbers are positions in the SELECT list above, so both must change together.
        items.rows.push_back({bank.ReadField(row, 0), row.integer(1), row.integer(2), row.optionalSingle(3),
                              row.boolean(4), row.boolean(5)});
    }
    sortByName(items.rows, [&](const NodeItem& item) { return item.text(sortColumn); });
    return items;
}

QString NameFormaTZ(int tipTZ)
{
    switch (tipTZ) {
    case 1: return "Откр.(Т)";
    case 2: return "Откр.(О)";
    case 3: return "Закр.(Т+Т)";
    case 4: return "Закр.(О+Т)";
    case 5: return "Закр.(Т+О)";
    case 6: return "Закр.(О+О)";
    case 11: return "Упор.(Т)";
    case 12: return "Упор.(О)";
    case 21: return "Соотв.(Т+Т)";
    case 22: return "Соотв.(О+О)";
    case 23: return "Соотв.(Т+О)";
    default: return "не определена";
    }
}

void MoveSelectedTZ(Bank& bank, std::span<const ItemId> items, NodeId node)
{
    if (items.empty())
        return;
    // One statement moves the whole set, as json_each unfolds the ids from a single parameter. All
    // three ids are written, so nothing of an item's former place remains.
    bank.update("TestZad", {{"id1", node.id1}, {"id2", node.id2}, {"id3", node.id3}},
                "idTZ IN (SELECT value FROM json_each(?))", {idList(items)});
}

} // namespace zeb
