#pragma once

#include "store/Bank.h"

#include <map>

namespace zeb {

/// So many items out of so many.
struct ItemShare {
    int count = 0;
    int whole = 0;

    /// Rounded down, and 0 of nothing.
    int percent() const;

    /// "35% (7/20)"
    QString text() const;
};

/// How many items have each difficulty, in whole hundredths. Null counts as 0.
using MeraCounts = std::map<int, int>;

/// Of the items at a node and below it.
struct NodeCharacteristics {
    int NodeTZCount = 0;
    ItemShare ofBank;
    ItemShare ofParent;
    MeraCounts mera2;
    MeraCounts mera3;
};

/// For any node but the root.
NodeCharacteristics readCharacteristics(const Bank& bank, NodeId node);

} // namespace zeb
