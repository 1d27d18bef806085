#pragma once

#include "presentation/Shuffle.h"
#include "testing/Checking.h"

namespace zeb {

/// One presentation of an item: its elements in a new random order, and the answer as the testee builds it.
/// Elements are named by their indexes, as presentation/Elements.h counts them. Once it has been checked,
/// nothing changes it.
class Attempt {
public:
    Attempt(Item item, Random& random);

    const Item& item() const { return m_item; }
    const ShownOrder& shownOrder() const { return m_order; }
    const Answer& answer() const { return m_answer; }

    /// The numbered element of a matching item that waits for its partner.
    std::optional<int> SootvSelection() const { return m_selection; }

    /// Whether an element belongs to the numbered group of a matching item.
    bool isNumbered(int index) const;

    /// What an element of the numbered group is connected to.
    std::optional<int> partnerOf(int index) const;

    /// Nothing until it has been checked.
    std::optional<Verdict> verdict() const { return m_verdict; }

    void type(const QString& text);

    /// Ticks an option, numbers an ordering element, or selects and connects matching ones. A second click
    /// takes it back.
    void ClickElement(int index);

    /// Whether the testee has answered enough for a verdict. An open item takes anything once it is typed in.
    bool isComplete() const;

    Verdict check();

private:
    void number(int index);
    void clickNumbered(int index);
    void clickOther(int index);

    Item m_item;
    ShownOrder m_order;
    Answer m_answer;
    bool m_touched = false;
    std::optional<int> m_selection;
    std::optional<Verdict> m_verdict;
};

} // namespace zeb
