/*
 * Keeps the elements in a vector whose order is the correct one; an item's own numbers are read
 * once and written afresh.
 */
#include "authoring/OrderList.h"

#include <algorithm>

namespace zeb {

OrderList::OrderList(OrderItem item)
{
    // Equal numbers keep their stored order: 2, 5, 5 become places 0, 1, 2, and item() writes 1,
    // 2, 3.
    std::ranges::stable_sort(item.members, {}, &OrderItem::Member::inorder);
    for (const OrderItem::Member& member : item.members)
        m_elements.push_back(member.element);
}

bool OrderList::isComplete() const
{
    return size() > 2 &&
           std::ranges::none_of(m_elements, [](const Element& element) { return isBlank(element.text); });
}

int OrderList::insert(const Element& element, int selected)
{
    // With two or more elements, -1 gives place 0, the front.
    const int place = size() < 2 ? size() : selected + 1;
    m_elements.insert(m_elements.begin() + place, element);
    return place;
}

void OrderList::remove(int place)
{
    m_elements.erase(m_elements.begin() + place);
}

// `to` counts after the removal: moving 0 to 2 in A B C gives B C A.
void OrderList::move(int from, int to)
{
    const Element moved = at(from);
    remove(from);
    m_elements.insert(m_elements.begin() + to, moved);
}

OrderItem OrderList::item() const
{
    OrderItem item;
    for (int place = 0; place < size(); ++place)
        item.members.push_back({at(place), place + 1});
    return item;
}

} // namespace zeb
