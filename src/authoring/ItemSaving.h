#pragma once

#include "authoring/Draft.h"

namespace zeb {

/// Stores a new item, or replaces a stored one, whole or not at all, and returns its identifier. A stored
/// item keeps its number; its statistics start afresh. The objects that it shows are marked as used.
ItemId saveDraft(Bank& bank, const Draft& draft);

/// The objects that an item refers to and the library does not hold, in ascending order. Until the item is
/// saved its objects count as unused, so the library's clean-up takes them too.
std::vector<ObjectId> missingObjects(const Bank& bank, const Item& item);

} // namespace zeb
