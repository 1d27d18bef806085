#pragma once

#include "authoring/Draft.h"

namespace zeb {

/// Stores a new item, or replaces a stored one, whole or not at all, and returns its identifier. A stored
/// item keeps its number; its statistics start afresh. The objects that it shows are marked as used.
ItemId saveDraft(Bank& bank, const Draft& draft);

} // namespace zeb
