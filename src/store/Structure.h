#pragma once

#include "store/Identity.h"

#include <map>

namespace zeb {

struct StructureNode {
    NodeId id;
    QString name;    ///< the root has the bank's name
    QString comment; ///< the root has the bank's field of application
    std::vector<StructureNode> children;
};

/// The tree of a bank's topics.
struct Structure {
    LevelNames levelNames;
    int depth = 0; ///< the number of levels up to the first one without a name
    StructureNode root;

    const StructureNode* find(NodeId id) const;

    /// The root, then each node followed by its descendants.
    std::vector<const StructureNode*> inTreeOrder() const;
};

enum class NodeOrder { ByName, FirstLevelByName, AsStored };

enum class NodeLevels {
    WithinDepth, ///< level 1 whatever the depth, levels 2 and 3 only within it
    All,
};

/// A row without its parent is left out.
Structure readStructure(const Bank& bank, NodeOrder order = NodeOrder::ByName,
                        NodeLevels levels = NodeLevels::WithinDepth);

/// Three neighbouring columns `id1`, `id2`, `id3`; a Null is 0.
NodeId readNodeId(const db::Row& row, int firstColumn);

/// How many items are filed under exactly each node.
std::map<NodeId, int> countItemsByNode(const Bank& bank);

} // namespace zeb
