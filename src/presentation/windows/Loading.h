#pragma once

#include "presentation/Item.h"

class QWidget;

namespace zeb {

/// Tells the user when an item could not be loaded, or the bank has no display options for it.
void reportDamage(QWidget* parent, const Bank& bank, const std::optional<Item>& loaded);

/// LoadTZ for a window: makes the item and its node the current ones, and reports damage.
std::optional<Item> loadCurrentTZ(QWidget* parent, Bank& bank, ItemId id);

} // namespace zeb
