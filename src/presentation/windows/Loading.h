#pragma once

#include "presentation/Item.h"

class QWidget;

namespace zeb {

/// LoadTZ for a window: makes the item and its node the current ones, and tells the user when the item
/// cannot be loaded or the bank has no display options for it.
std::optional<Item> loadCurrentTZ(QWidget* parent, Bank& bank, ItemId id);

} // namespace zeb
