#pragma once

#include "store/Bank.h"

#include <span>

// The items under a node, as the structure editor lists them.

namespace zeb {

enum class NodeItemColumn { Name, Id, Form, TimeLimit, Difficulty };
constexpr int kNodeItemColumnCount = 5;

struct NodeItem {
    QString name;
    ItemId id = 0;
    int tipTZ = 0;
    std::optional<float> timelimit;
    bool baseTZ = false;
    bool verydifTZ = false;

    QString text(NodeItemColumn column) const;
};

struct NodeItems {
    std::vector<NodeItem> rows;
    int bankTotal = 0;

    /// The rows' share of the bank, in whole percent; nothing for a bank without items.
    std::optional<int> percent() const;
};

/// The items filed under the node or below it, sorted by a column's text. The root has every item.
NodeItems readNodeItems(const Bank& bank, NodeId node, NodeItemColumn sortColumn);

/// The short name of a form: Т stands for text and О for an object.
QString NameFormaTZ(int tipTZ);

/// Files items under a node, all or none. An item that is gone is skipped.
void MoveSelectedTZ(Bank& bank, std::span<const ItemId> items, NodeId node);

} // namespace zeb
