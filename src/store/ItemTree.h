#pragma once

#include "store/Structure.h"

namespace zeb {

/// What a tree tells about an item.
struct TreeItem {
    QString name;
    ItemId id = 0;
    int tipTZ = 0;
    std::optional<float> mera2;
    std::optional<float> mera3;
};

/// The structure with all its levels, and the items filed under exactly each node, by ascending identifier.
struct ItemTree {
    Structure structure;
    std::map<NodeId, std::vector<TreeItem>> items;
};

ItemTree readItemTree(const Bank& bank);

} // namespace zeb
