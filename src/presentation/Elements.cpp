/*
 * Reads the parts of an item whatever its type, and prepares an empty answer of matching shape.
 * Elements and answer entries follow the same order, so an index into one serves for the other.
 */
#include "presentation/Elements.h"

#include <algorithm>

namespace zeb {

std::optional<Element> contentOf(const Item& item)
{
    if (const auto* open = std::get_if<OpenItem>(&item.body))
        return open->content;
    if (const auto* closed = std::get_if<ClosedItem>(&item.body))
        return closed->content;
    return std::nullopt;
}

std::vector<Element> elementsOf(const Item& item)
{
    std::vector<Element> elements;
    // Generic, because the options and members are of different types. Empty elements are kept, so
    // that positions do not shift.
    const auto add = [&](const auto& members) {
        for (const auto& member : members)
            elements.push_back(member.element);
    };
    if (const auto* closed = std::get_if<ClosedItem>(&item.body))
        add(closed->options);
    else if (const auto* order = std::get_if<OrderItem>(&item.body))
        add(order->members);
    else if (const auto* sootv = std::get_if<SootvItem>(&item.body))
        std::ranges::for_each(sootv->groups, add);
    return elements;
}

int sootvCount(const SootvItem& item, int group)
{
    return static_cast<int>(std::ranges::count_if(
        item.groups[group], [](const SootvItem::Member& member) { return !member.element.isEmpty(); }));
}

int numberedGroup(const SootvItem& item)
{
    // The group with fewer filled members is numbered, and group 0 when they are equal: 5 against
    // 3 gives group 1.
    return sootvCount(item, 0) > sootvCount(item, 1) ? 1 : 0;
}

Answer blankAnswer(const Item& item)
{
    Answer answer;
    if (const auto* closed = std::get_if<ClosedItem>(&item.body)) {
        answer.checked.resize(closed->options.size());
    } else if (const auto* order = std::get_if<OrderItem>(&item.body)) {
        answer.numbers.resize(order->members.size());
    } else if (const auto* sootv = std::get_if<SootvItem>(&item.body)) {
        const int numbered = numberedGroup(*sootv);
        // Empty members get 0 and use up no number: filled, empty, filled gives 1 0 2.
        int counter = 0;
        for (const int group : {0, 1}) {
            for (const SootvItem::Member& member : sootv->groups[group])
                answer.numbers.push_back(group == numbered && !member.element.isEmpty() ? ++counter : 0);
        }
    }
    return answer;
}

} // namespace zeb
