/*
 * Builds the table of how many items a test draws from each node, and writes the edited table
 * back. Loading joins three sources by NodeId: the structure tree, the item counts and the test's
 * stored rows. The tree is flattened first, because it decides which rows exist; unused levels are
 * then dropped and the numbers filled in. Saving reads the stored rows again to choose between
 * update and insert.
 */
#include "generation/Composition.h"

#include "base/Numbers.h"
#include "store/Structure.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zeb {
namespace {

/// `names` are those of the nodes on the way to `node`, deepest level first. A node with children has a row
/// too while the test still draws from the items filed under it, so that the author sees and can change what
/// a run draws.
void addRows(const StructureNode& node, const QStringList& names, const std::function<bool(NodeId)>& isDrawn,
             std::vector<CompositionRow>& rows)
{
    if (node.children.empty() || isDrawn(node.id))
        rows.push_back({node.id, names});
    for (const StructureNode& child : node.children) {
        QStringList childNames = names;
        // Deeper levels get lower indexes, to match the reversed titles. Each child writes into
        // its own copy, so names from one branch never show up in its siblings.
        childNames[kLevelCount - child.id.level()] = child.name;
        addRows(child, childNames, isDrawn, rows);
    }
}

void dropUnusedLevels(Composition& composition)
{
    const auto hasName = [](const CompositionRow& row) { return !row.names.first().isEmpty(); };
    // At least one title always stays. A level without a title is kept if some row has a name
    // there. Titles and names are removed together, because they correspond by index.
    while (composition.titles.size() > 1 && composition.titles.first().isEmpty() &&
           std::ranges::none_of(composition.rows, hasName)) {
        composition.titles.removeFirst();
        for (CompositionRow& row : composition.rows)
            row.names.removeFirst();
    }
}

/// Should a node have several rows, the last is shown and the first is written.
struct StoredNode {
    int firstId = 0;
    int count = 0;
    int order = 0;
};

std::map<NodeId, StoredNode> storedNodes(const Bank& bank, TestId id)
{
    std::map<NodeId, StoredNode> nodes;
    for (const db::Row& row : bank.database().query(
             "SELECT id1, id2, id3, id, procent, NodesOrder FROM TreeTest WHERE idTest = ? ORDER BY id",
             id)) {
        // With rows sorted by id, try_emplace keeps the first id while later rows overwrite the
        // numbers. Row 4 with count 2 and row 9 with count 5 give firstId 4 and count 5.
        StoredNode& node = nodes.try_emplace(readNodeId(row, 0), StoredNode{row.integer(3)}).first->second;
        node.count = row.integer(4);
        node.order = row.integer(5);
    }
    return nodes;
}

} // namespace

double CompositionRow::percent() const
{
    // One of 3 items gives 33.33; a count of 5 with only 4 items left gives 125.
    return items == 0 ? 0 : roundHalfEven(100.0 * count / items, 2);
}

CompositionTotals Composition::totals() const
{
    CompositionTotals totals;
    double hundredths = 0; // whole numbers add up exactly, so a half is a half
    for (const CompositionRow& row : rows) {
        totals.items += row.items;
        totals.count += row.count;
        hundredths += std::round(row.percent() * 100);
    }
    // The sum is rounded first, then divided as integers, which drops the fraction: 33.33 and 50
    // add up to 8333 hundredths, then 83, and 83 / 2 is 41. There must be at least one row;
    // LoadTreeTest ensures it, since a root without children gets its own.
    totals.percent = roundHalfEven(hundredths / 100) / std::ssize(rows);
    return totals;
}

Composition LoadTreeTest(const Bank& bank, TestId id)
{
    const Structure structure = readStructure(bank, NodeOrder::AsStored, NodeLevels::All);
    std::map<NodeId, int> items = countItemsByNode(bank);
    std::map<NodeId, StoredNode> stored = storedNodes(bank, id);
    // Looking up a missing node adds a zero entry, so nodes without items or stored rows need no
    // special case here or in the loop below.
    const auto isDrawn = [&](NodeId node) { return items[node] > 0 && stored[node].count > 0; };

    Composition composition{id, {structure.levelNames.rbegin(), structure.levelNames.rend()}};
    addRows(structure.root, {{}, {}, structure.root.name}, isDrawn, composition.rows);
    dropUnusedLevels(composition);
    for (CompositionRow& row : composition.rows) {
        row.items = items[row.node];
        row.count = stored[row.node].count;
        row.order = stored[row.node].order;
    }
    return composition;
}

void SaveTreeTest(Bank& bank, const Composition& composition)
{
    db::Database& database = bank.database();
    // If anything below throws, the transaction ends uncommitted and the rows and the total both
    // keep their former values.
    db::Transaction transaction(database);
    const std::map<NodeId, StoredNode> stored = storedNodes(bank, composition.idTest);
    db::Statement change = database.prepare("UPDATE TreeTest SET procent = ?, NodesOrder = ? WHERE id = ?");
    db::Statement add = database.prepare(
        "INSERT INTO TreeTest (idTest, id1, id2, id3, procent, NodesOrder) VALUES (?, ?, ?, ?, ?, ?)");
    for (const CompositionRow& row : composition.rows) {
        // A stored row is updated even to zeros, as skipping it would leave the old count in
        // force.
        if (const auto found = stored.find(row.node); found != stored.end())
            change.bind(row.count, row.order, found->second.firstId).run();
        else if (row.count != 0 || row.order != 0)
            add.bind(composition.idTest, row.node.id1, row.node.id2, row.node.id3, row.count, row.order)
                .run();
    }
    bank.update("Regim", {{"meraNad", static_cast<float>(composition.totals().count)}}, "idTest = ?",
                {composition.idTest});
    transaction.commit();
}

int typedWholeNumber(const QString& text)
{
    // The floor is taken before the sign is dropped, so 2.7 gives 2 but -2.5 gives 3.
    return roundHalfEven(std::abs(std::floor(leadingNumber(text))));
}

} // namespace zeb
