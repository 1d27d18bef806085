#pragma once

#include "store/Bank.h"

class QWidget;

// The two ways into the item wizard. Both are modal and leave the bank without a current item.

namespace zeb {

/// Lets the author enter one new item after another. Offers the current node for them, and makes the one
/// that is chosen the current node.
void enterNewItems(QWidget* parent, Bank& bank);

/// Opens a stored item in the editor of its family, and makes its node the current one. Returns whether it
/// was saved. An item that is missing, has no form or cannot be loaded is not opened.
bool editItem(QWidget* parent, Bank& bank, ItemId id);

} // namespace zeb
