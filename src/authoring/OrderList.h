#pragma once

#include "presentation/Item.h"

namespace zeb {

/// The elements of an ordering item while they are edited, in their correct order. Places count from 0.
class OrderList {
public:
    /// Stored places with gaps or repeats are closed up, so that no element is lost.
    explicit OrderList(OrderItem item);

    int size() const { return static_cast<int>(m_elements.size()); }
    const Element& at(int place) const { return m_elements.at(place); }
    bool isFull() const { return size() >= kMaxElements; }

    /// At least three elements, none of them blank.
    bool isComplete() const;

    /// Puts the element after the selected one (-1 for none), or after the only one. Returns its place.
    int insert(const Element& element, int selected);

    void setText(int place, const QString& text) { m_elements.at(place).text = text; }
    void remove(int place);

    /// The elements in between close up.
    void move(int from, int to);

    OrderItem item() const;

private:
    std::vector<Element> m_elements;
};

} // namespace zeb
