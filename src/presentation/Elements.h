#pragma once

#include "presentation/Item.h"

// The parts of an item, whatever its family. An element's index is its place among the options or members;
// in a matching item of n pairs the first group has the indexes 0 to n - 1 and the second begins at n.

namespace zeb {

/// Nothing for an ordering or matching item.
std::optional<Element> contentOf(const Item& item);

/// The options or elements by index, the missing sides of pairs included. None for an open item.
std::vector<Element> elementsOf(const Item& item);

/// How many elements of a group are not empty.
int sootvCount(const SootvItem& item, int group);

/// The group that is shown numbered: the smaller one, the first on a tie.
int numberedGroup(const SootvItem& item);

/// What the item shows before it is answered: nothing but the numbers of the numbered group.
Answer blankAnswer(const Item& item);

} // namespace zeb
