#pragma once

#include "store/Bank.h"

// Changes to a bank's structure, each whole or not at all.
//
// A name is stored as typed. It is refused when it is blank, or when a node under the same parent has it
// already, whatever the letter case and the blanks at the ends.

namespace zeb {

/// Adds a node whose comment is its name. Nothing for a refused name.
std::optional<NodeId> AddLevelNode(Bank& bank, NodeId parent, const QString& name);

/// Renames a node, or for the root the bank. False for a refused name; a node counts as its own sibling.
bool SaveNodeLabel(Bank& bank, NodeId node, const QString& name);

/// The root's comment is the bank's field of application.
void saveNodeComment(Bank& bank, NodeId node, const QString& comment);

/// Whether an item is filed under the node or below it.
bool subtreeHasItems(const Bank& bank, NodeId node);

/// Deletes a node other than the root, with all nodes and items below it.
void DeleteLevelNode(Bank& bank, NodeId node);

} // namespace zeb
