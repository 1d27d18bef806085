/*
 * Builds the tree of a bank's nodes from the three level tables and counts the items filed under
 * each node. readLevel first collects the rows of each level under their parent's id, then
 * adoptChildren moves them into the tree from the root down. All levels have to be collected
 * before that descent starts, because it takes each node's children from the map once.
 */
#include "store/Structure.h"

#include "base/Collation.h"

#include <algorithm>

namespace zeb {
namespace {

using NodesByParent = std::map<NodeId, std::vector<StructureNode>>;

void readLevel(const Bank& bank, int level, NodesByParent& nodes)
{
    constexpr const char* kQueries[] = {"SELECT id1, 0, 0, name, comment FROM Level1 ORDER BY id1",
                                        "SELECT id1, id2, 0, name, comment FROM Level2 ORDER BY id2",
                                        "SELECT id1, id2, id3, name, comment FROM Level3 ORDER BY id3"};
    for (const db::Row& row : bank.database().query(kQueries[level - 1])) {
        const NodeId id = readNodeId(row, 0);
        // Keeps only a row of the expected level whose parent lies exactly one level higher, so
        // each group in the map belongs to one possible parent.
        if (id.level() == level && id.parent().level() == level - 1)
            nodes[id.parent()].push_back({id, bank.ReadField(row, 3), bank.ReadField(row, 4), {}});
    }
}

void adoptChildren(StructureNode& parent, NodesByParent& nodes, NodeOrder order)
{
    // extract() takes the group out of the map, so its vector is moved, not copied. Groups whose
    // parent is never reached stay behind and are dropped with the map, together with all that
    // hangs below them.
    auto children = nodes.extract(parent.id);
    if (!children)
        return;
    parent.children = std::move(children.mapped());
    // Without sorting, the children keep the order of their ids from the queries. FirstLevelByName
    // sorts only the children of the root.
    if (order == NodeOrder::ByName || (order == NodeOrder::FirstLevelByName && parent.id.level() == 0))
        sortByName(parent.children, &StructureNode::name);
    for (StructureNode& child : parent.children)
        adoptChildren(child, nodes, order);
}

void appendSubtree(const StructureNode& node, std::vector<const StructureNode*>& nodes)
{
    nodes.push_back(&node);
    for (const StructureNode& child : node.children)
        appendSubtree(child, nodes);
}

} // namespace

// Goes down one level per step, comparing whole ids of ancestors. The id of level 0 skips the loop
// and gives the root. The pointer leads into this Structure and ends with it or with a change to
// its nodes.
const StructureNode* Structure::find(NodeId id) const
{
    const StructureNode* node = &root;
    for (int level = 1; level <= id.level(); ++level) {
        const auto child = std::ranges::find(node->children, id.ancestor(level), &StructureNode::id);
        if (child == node->children.end())
            return nullptr;
        node = &*child;
    }
    return node;
}

std::vector<const StructureNode*> Structure::inTreeOrder() const
{
    std::vector<const StructureNode*> nodes;
    appendSubtree(root, nodes);
    return nodes;
}

Structure readStructure(const Bank& bank, NodeOrder order, NodeLevels levels)
{
    const Identity identity = readIdentity(bank);
    Structure structure{.levelNames = identity.levels, .root = {{}, identity.NTZname, identity.comment, {}}};
    // Stops at the first gap: the names "A", "", "C" give depth 1, and the third is not counted.
    // The bound is tested first, so the index stays in range.
    while (structure.depth < kLevelCount && !identity.levels[structure.depth].isEmpty())
        ++structure.depth;

    NodesByParent nodes;
    // Depth 0 still reads level 1, while `depth` itself remains 0.
    const int lastLevel = levels == NodeLevels::All ? kLevelCount : std::max(structure.depth, 1);
    for (int level = 1; level <= lastLevel; ++level)
        readLevel(bank, level, nodes);
    adoptChildren(structure.root, nodes, order);
    return structure;
}

NodeId readNodeId(const db::Row& row, int firstColumn)
{
    return {row.integer(firstColumn), row.integer(firstColumn + 1), row.integer(firstColumn + 2)};
}

// A node without items has no entry in the map. An item at (1, 2, 0) counts there and not at (1,
// 0, 0).
std::map<NodeId, int> countItemsByNode(const Bank& bank)
{
    // Counting here is quicker than SQLite's GROUP BY, which would sort the rows first.
    std::map<NodeId, int> counts;
    for (const db::Row& row : bank.database().query("SELECT id1, id2, id3 FROM TestZad"))
        ++counts[readNodeId(row, 0)];
    return counts;
}

} // namespace zeb
