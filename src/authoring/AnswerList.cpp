/*
 * Holds the answers and the marked ones as two lists of strings, linked by text alone. The
 * constructor fills both from an item, the editing methods change them in memory, and openItem and
 * closedItem build a new item body from the result. Marks exist for closed items; an open item is
 * loaded with its answers only.
 */
#include "authoring/AnswerList.h"

namespace zeb {

using ui::Coded;

AnswerList::AnswerList(const Item& item)
    : m_closed(item.family() == Family::Closed), m_objects(optionsAreObjects(item.tipTZ))
{
    if (!m_closed) {
        m_answers = std::get<OpenItem>(item.body).etalons;
        return;
    }
    for (const auto& [element, isCorrect] : std::get<ClosedItem>(item.body).options) {
        // Trimmed, a reference such as " 17 " equals the plain "17" that addObject lists.
        m_answers << (m_objects ? trimBlanks(element.text) : element.text);
        if (isCorrect)
            m_correct << m_answers.last();
    }
}

bool AnswerList::isFull() const
{
    return m_closed && m_answers.size() >= kMaxElements;
}

std::optional<Coded> AnswerList::AddEtalonOtvet(const QString& typed)
{
    if (typed.isEmpty())
        return Coded::EmptyValue;
    const QString answer = SqueezeSpaces(typed);
    if (answer.isEmpty() || m_answers.contains(answer))
        return std::nullopt;
    // Tested after the search for duplicates, so retyping a listed answer into a full list is no
    // error.
    if (isFull())
        return Coded::TooManyOptions;
    m_answers << answer;
    return std::nullopt;
}

void AnswerList::addObject(ObjectId id)
{
    m_answers << QString::number(id);
}

void AnswerList::DelEtalonOtvet(qsizetype place)
{
    if (place >= 0 && place < m_answers.size())
        DelTrueOtv(m_answers.takeAt(place));
}

bool AnswerList::markCorrect(const QString& answer)
{
    if (!m_answers.contains(answer))
        return false;
    if (!m_correct.contains(answer))
        m_correct << answer;
    return true;
}

void AnswerList::DelTrueOtv(const QString& answer)
{
    m_correct.removeOne(answer);
}

bool AnswerList::isComplete() const
{
    // With four distinct options, one to three marks are complete; none or four are not.
    return m_closed ? !m_correct.isEmpty() && m_correct.size() < m_answers.size() : !m_answers.isEmpty();
}

std::vector<Coded> AnswerList::CheckOpenCloseTZ(bool hasContent) const
{
    std::vector<Coded> faults;
    if (!hasContent)
        faults.push_back(Coded::NoContent);
    if ((!m_closed && m_answers.isEmpty()) || (m_objects && m_correct.isEmpty()))
        faults.push_back(Coded::NoEtalon);
    // An empty closed list is caught here too, as 0 equals 0.
    if (m_closed && m_correct.size() == m_answers.size())
        faults.push_back(Coded::NoEtalon);
    return faults;
}

OpenItem AnswerList::openItem(const Element& content) const
{
    return {content, m_answers};
}

ClosedItem AnswerList::closedItem(const Element& content, bool all) const
{
    ClosedItem item{.content = content, .all = all};
    // Options keep the order of the list, whatever the order of marking.
    for (const QString& answer : m_answers)
        item.options.push_back({{answer, m_objects}, m_correct.contains(answer)});
    return item;
}

} // namespace zeb
