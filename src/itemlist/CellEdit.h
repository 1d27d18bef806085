#pragma once

#include "itemlist/ItemList.h"

namespace zeb {

bool isEditable(ListColumn column);

/// Turns what was typed into a value that the column takes, and stores it in the item's row. Returns the
/// item as it is now to be listed: unchanged when its row no longer exists.
ListedItem SaveCellEdit(Bank& bank, const ListedItem& item, ListColumn column, const QString& typed);

} // namespace zeb
