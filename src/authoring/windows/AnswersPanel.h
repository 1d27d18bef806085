#pragma once

#include "authoring/AnswerList.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace zeb {

class EntryList;

/// The fourth step of an open or closed item: its answers, and beside them the correct ones of a closed item.
class AnswersPanel : public QWidget {
public:
    const AnswerList& answers() const { return m_answers; }

    /// Whether the testee must tick every correct option.
    bool demandsAll() const;

    QPushButton* backButton() const { return m_back; }
    QPushButton* forwardButton() const { return m_forward; }

protected:
    struct Names {
        QString panel, stepLabel, back, forward, list;
        QString correctFrame, correctCaption, correctList, mark, unmark, all;
    };

    AnswersPanel(const Item& item, const Names& names);

    /// Lays the panel out. `answersFrame` holds list().
    void arrange(QWidget* answersFrame);

    /// The option that "Добавить" marks as correct.
    virtual QString optionInHand() const = 0;

    /// Shows both lists as they are now, with the answer at that place selected.
    void showAnswers(int selected);

    EntryList* list() const { return m_list; }

    AnswerList m_answers;

private:
    QWidget* correctFrame();

    const Names m_names;
    const bool m_closed;
    const bool m_objects;
    EntryList* m_list;
    EntryList* m_correctList;
    QCheckBox* m_all;
    QPushButton* m_back;
    QPushButton* m_forward;
};

} // namespace zeb
