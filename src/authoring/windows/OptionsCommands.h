#pragma once

#include "store/DisplayOptions.h"

class QWidget;

namespace zeb {

/// Loads an item's display options, or else the bank's defaults. When they are missing or damaged, the author
/// is told and `options` stay as they are. A bank that cannot be read throws, so that no window shows other
/// options as the bank's.
void reloadOptions(QWidget* parent, const Bank& bank, ItemId id, DisplayOptions& options);

/// The command that saves an item's display options or, under kDefaultOptionsId and once the author has
/// agreed, the bank's defaults. Nothing is written for an item without an identifier: its options are the
/// caller's to keep. Returns false when the author declined, or was told that the bank has no defaults.
bool SaveTZOptions(QWidget* parent, Bank& bank, ItemId id, const DisplayOptions& options);

} // namespace zeb
