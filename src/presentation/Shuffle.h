#pragma once

#include "base/Random.h"
#include "presentation/Item.h"

namespace zeb {

/// For each place, where the element that is shown there stood before; a matching item's first group, then
/// its second, each counted from 0.
using ShownOrder = std::vector<int>;

/// Puts the options or elements into a random order, each group of a matching item by itself.
ShownOrder ShuffleElements(Item& item, Random& random);

/// Repeats a shuffle on the same item loaded anew. False, with nothing moved, when the order does not fit.
bool applyShownOrder(Item& item, const ShownOrder& order);

} // namespace zeb
