/*
 * Builds the answer to one item while the testee types and clicks, and judges it once asked. type
 * and ClickElement change m_answer according to the item's family, and CheckOtvet reads that same
 * answer for isComplete and check. The verdict stored by check then makes both input methods
 * return at once.
 */
#include "testing/Attempt.h"

#include "presentation/Elements.h"

#include <algorithm>

namespace zeb {

// The parameter is moved from first, so the shuffle and the blank answer work on m_item and depend
// on the order in which the members are declared.
Attempt::Attempt(Item item, Random& random)
    : m_item(std::move(item)), m_order(ShuffleElements(m_item, random)), m_answer(blankAnswer(m_item))
{
}

void Attempt::type(const QString& text)
{
    if (m_verdict || m_item.family() != Family::Open)
        return;
    m_answer.typed = text;
    m_touched = true;
}

void Attempt::ClickElement(int index)
{
    if (m_verdict || m_item.family() == Family::Open)
        return;
    m_touched = true;
    if (m_item.family() == Family::Closed)
        m_answer.checked.at(index).flip();
    else if (m_item.family() == Family::Order)
        number(index);
    else if (isNumbered(index))
        clickNumbered(index);
    else
        clickOther(index);
}

bool Attempt::isComplete() const
{
    // An open answer is never Skipped, so without m_touched an untouched open item would count as
    // complete.
    return m_touched && CheckOtvet(m_item, m_answer) != Verdict::Skipped;
}

Verdict Attempt::check()
{
    m_selection.reset();
    m_verdict = CheckOtvet(m_item, m_answer);
    return *m_verdict;
}

/// A click on a numbered element takes back its number and every later one.
void Attempt::number(int index)
{
    std::vector<int>& numbers = m_answer.numbers;
    // With numbers 2, 1, 3, 0, a click on the first element leaves 0, 1, 0, 0, and the next new
    // number is 2. The numbers given thus stay without gaps.
    if (const int given = numbers.at(index); given != 0)
        std::ranges::replace_if(
            numbers, [given](int number) { return number >= given; }, 0);
    else
        numbers[index] = std::ranges::max(numbers) + 1;
}

void Attempt::clickNumbered(int index)
{
    const std::optional<int> partner = partnerOf(index);
    if (partner)
        m_answer.numbers[*partner] = 0;
    // Only an element without a partner can become the selection, so the number that clickOther
    // copies is not yet in use on the other side.
    m_selection = partner || m_selection == index ? std::nullopt : std::optional(index);
}

/// Whatever it was connected to, it is now connected to the selection, or to nothing.
void Attempt::clickOther(int index)
{
    m_answer.numbers.at(index) = m_selection ? m_answer.numbers[*m_selection] : 0;
    m_selection.reset();
}

bool Attempt::isNumbered(int index) const
{
    const auto* sootv = std::get_if<SootvItem>(&m_item.body);
    return sootv && numberedGroup(*sootv) == (index < std::ssize(sootv->groups[0]) ? 0 : 1);
}

std::optional<int> Attempt::partnerOf(int index) const
{
    for (int other = 0; other < std::ssize(m_answer.numbers); ++other) {
        if (other != index && m_answer.numbers[other] == m_answer.numbers.at(index))
            return other;
    }
    return std::nullopt;
}

} // namespace zeb
