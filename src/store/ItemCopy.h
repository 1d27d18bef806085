#pragma once

#include "store/Bank.h"

#include <span>

// Copies of items. Values are copied as they are stored, and each command is one transaction.

namespace zeb {

/// Copies an item within its bank, with "[копия]" after its name. The copy shows the same objects.
ItemId DuplicateTZ(Bank& bank, ItemId id);

/// Copies items, in the given order, under a node of another file of the same kind. Each copy gets objects
/// and display options of its own. A failure names the item and the reason.
void ImportMarkedTZ(const Bank& source, std::span<const ItemId> ids, Bank& receiver, NodeId node);

/// Whether the file has every column that ImportMarkedTZ writes, which one of an older version may not.
bool canReceiveItems(const Bank& receiver);

} // namespace zeb
