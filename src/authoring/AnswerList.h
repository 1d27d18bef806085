#pragma once

#include "presentation/Item.h"
#include "ui/CodedMessages.h"

namespace zeb {

/// The reference answers of an open item, or the options of a closed one, while they are edited. An answer
/// is its text or its object's reference, and answers are compared exactly.
class AnswerList {
public:
    /// Of an open or closed item.
    explicit AnswerList(const Item& item);

    const QStringList& answers() const { return m_answers; }

    /// The correct options, in the order in which they were marked.
    const QStringList& correct() const { return m_correct; }

    /// A closed item takes no more options than can be drawn.
    bool isFull() const;

    /// Adds a typed answer with its blanks squeezed, or returns why not. One that is listed already, or is
    /// all blanks, is passed over.
    std::optional<ui::Coded> AddEtalonOtvet(const QString& typed);

    /// The same object may be listed more than once.
    void addObject(ObjectId id);

    /// Removes the answer at that place, if there is one, with its mark.
    void DelEtalonOtvet(qsizetype place);

    /// Returns false for a text that is no option.
    bool markCorrect(const QString& answer);
    void DelTrueOtv(const QString& answer);

    /// An open item has an answer; a closed one has a correct option and a wrong one.
    bool isComplete() const;

    /// What keeps the item from being laid out, in the order in which the author is told.
    std::vector<ui::Coded> CheckOpenCloseTZ(bool hasContent) const;

    OpenItem openItem(const Element& content) const;
    ClosedItem closedItem(const Element& content, bool all) const;

private:
    bool m_closed;
    bool m_objects;
    QStringList m_answers;
    QStringList m_correct;
};

} // namespace zeb
