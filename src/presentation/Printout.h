#pragma once

#include "store/Bank.h"

// The texts of what is printed.

namespace zeb {

constexpr int kListColumns = 80;

/// The bank's structure in its stored order, with a table of the items under each node, and their total.
/// Items filed at the root are in no table.
QStringList NTZListLines(const Bank& bank);

/// "№12 - the item's name - the bank's name"
QString sheetCaption(const Bank& bank, ItemId id);

} // namespace zeb
