#pragma once

#include "store/DisplayOptions.h"

// A bank keeps a row of display options for an item only while they differ from its defaults.

namespace zeb {

enum class AgainstDefaults { Same, Different, NoDefaults };

/// A default row that lacks some of its values differs from any options.
AgainstDefaults compareWithDefaults(const Bank& bank, const DisplayOptions& options);

/// Stores the options of a saved item or, under kDefaultOptionsId, the defaults; all or nothing.
void storeOptions(Bank& bank, ItemId id, const DisplayOptions& options);

/// Deletes an item's row unless one of its values differs from the default row's.
void dropRedundantOptions(Bank& bank, ItemId id);

} // namespace zeb
