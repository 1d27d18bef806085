/*
 * Draws a random order for an item's options or elements, and repeats a recorded one. The order is
 * one list of source positions that runs through the groups as forEachGroup visits them; drawing
 * and applying both use it and so read the list alike.
 */
#include "presentation/Shuffle.h"

#include "presentation/Elements.h"

#include <algorithm>
#include <numeric>

namespace zeb {
namespace {

/// Calls `visit` with each list of the item that is shuffled by itself.
void forEachGroup(Item& item, const auto& visit)
{
    if (auto* closed = std::get_if<ClosedItem>(&item.body))
        visit(closed->options);
    else if (auto* order = std::get_if<OrderItem>(&item.body))
        visit(order->members);
    else if (auto* sootv = std::get_if<SootvItem>(&item.body))
        std::ranges::for_each(sootv->groups, visit);
}

} // namespace

ShownOrder ShuffleElements(Item& item, Random& random)
{
    ShownOrder order;
    forEachGroup(item, [&](const auto& members) {
        const auto first = order.insert(order.end(), members.size(), 0);
        // Positions start from 0 again in each group: groups of 3 and 2 may give 2 0 1 1 0.
        std::iota(first, order.end(), 0);
        std::shuffle(first, order.end(), random);
    });
    applyShownOrder(item, order);
    return order;
}

bool applyShownOrder(Item& item, const ShownOrder& order)
{
    if (order.size() != elementsOf(item).size())
        return false;

    Item shown = item;
    bool fits = true;
    auto source = order.begin();
    forEachGroup(shown, [&](auto& members) {
        // The group is overwritten in place, so the sources are read from a copy: order 2 0 1
        // turns A B C into C A B.
        const auto stored = members;
        for (auto& member : members) {
            const int from = *source++;
            fits = fits && from >= 0 && from < std::ssize(stored);
            if (fits)
                member = stored[from];
        }
    });
    // The work was done on a copy, so a position out of range leaves the caller's item as it was.
    if (fits)
        item = std::move(shown);
    return fits;
}

} // namespace zeb
