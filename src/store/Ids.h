#pragma once

#include <compare>

namespace zeb {

using ItemId = int;   ///< `idTZ`; 0 is no item, or one that has not been saved yet
using TestId = int;   ///< `idTest`; 0 is no test
using ObjectId = int; ///< `idOle` in a bank, `idImage` in a test file

/// The bank's default display options are stored under this identifier, so no item is ever given it.
constexpr ItemId kDefaultOptionsId = 9999;

constexpr int kLevelCount = 3;

/// A node of the structure: the ids along its path, with 0 for each level below it. The root is all zeros.
struct NodeId {
    int id1 = 0;
    int id2 = 0;
    int id3 = 0;

    auto operator<=>(const NodeId&) const = default; // NOLINT(modernize-use-nullptr): the compiler's own 0

    /// 0 for the root.
    int level() const { return id3 != 0 ? 3 : id2 != 0 ? 2 : id1 != 0 ? 1 : 0; }

    /// The id at a level from 1 to 3.
    int at(int level) const { return level == 1 ? id1 : level == 2 ? id2 : id3; }

    /// The node at `level` on the way from the root to this one.
    NodeId ancestor(int level) const
    {
        return {level >= 1 ? id1 : 0, level >= 2 ? id2 : 0, level >= 3 ? id3 : 0};
    }

    NodeId parent() const { return ancestor(level() - 1); }

    NodeId child(int id) const
    {
        return level() == 0 ? NodeId{id, 0, 0} : level() == 1 ? NodeId{id1, id, 0} : NodeId{id1, id2, id};
    }

    /// Whether `other` is this node or lies below it.
    bool contains(NodeId other) const { return other.ancestor(level()) == *this; }
};

} // namespace zeb
