#pragma once

#include "presentation/Item.h"

namespace zeb {

/// A stored item with its answers in the order of their counters. Nothing when it is missing or damaged:
/// a table without its rows, a Null where a value is needed. A code that names no form gives an item without
/// a body, and a bank without display options gives those of a new bank. A file that cannot be read, held
/// by another program or failing on the disk, is thrown as its Failure.
std::optional<Item> LoadTZ(const Bank& bank, ItemId id);

bool isStoredItem(const Bank& bank, ItemId id);

/// The item's own display options, or else the bank's; nothing when it has neither.
std::optional<DisplayOptions> LoadTZOptions(const Bank& bank, ItemId id);

/// Left, top, width and height from four columns that begin at `first`; a Null is 0.
Block readBlock(const db::Row& row, int first);

} // namespace zeb
