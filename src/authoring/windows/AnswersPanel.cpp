/*
 * Shows an AnswerList in two lists and edits its correct part. A derived panel builds the frame
 * around list() and hands it to arrange(). The mark and unmark buttons change m_answers first and
 * then call showAnswers(), which fills both lists again and sets the forward button.
 */
#include "authoring/windows/AnswersPanel.h"

#include "authoring/windows/EntryList.h"
#include "authoring/windows/WizardControls.h"
#include "ui/windows/Command.h"

#include <QCheckBox>

namespace zeb {

using namespace ui;

AnswersPanel::AnswersPanel(const Item& item, const Names& names)
    : m_answers(item), m_names(names), m_closed(item.family() == Family::Closed),
      m_objects(optionsAreObjects(item.tipTZ)), m_list(new EntryList(names.list)),
      m_correctList(new EntryList(names.correctList)),
      m_all(named<QCheckBox>(names.all, "Необходимо назвать все")), m_back(wizard::backButton(names.back)),
      m_forward(wizard::forwardButton(names.forward))
{
    setObjectName(names.panel);
    // For an open item the box is ticked without a look at the body, where std::get<ClosedItem>
    // would throw.
    m_all->setChecked(!m_closed || std::get<ClosedItem>(item.body).all);
    showAnswers(-1);
}

bool AnswersPanel::demandsAll() const
{
    return m_all->isChecked();
}

void AnswersPanel::arrange(QWidget* answersFrame)
{
    QWidget* correct = correctFrame();
    setLayout(
        wizard::stepLayout({row({{answersFrame, 3}, {correct, 2}}), 1},
                           wizard::stepBar(m_names.stepLabel, wizard::stepText(4, 6), m_back, m_forward)));
    // Comes after setLayout, since a widget that is shown while it has no parent opens as a window
    // of its own.
    correct->setVisible(m_closed);
}

QWidget* AnswersPanel::correctFrame()
{
    QPushButton* mark = wizard::smallButton(m_names.mark, "Добавить",
                                            "Добавление выделенного варианта в список верных ответов ");
    onClick(mark, this, [this] {
        // If the option is not taken, the lists and the focus stay as they are.
        if (!m_answers.markCorrect(optionInHand()))
            return;
        showAnswers(m_list->selected());
        m_list->setFocus();
    });

    QPushButton* unmark = wizard::smallButton(m_names.unmark, "Удалить",
                                              "Удаление выделенного ответа из списка верных ответов ");
    onClick(unmark, this, [this] {
        // With nothing selected the index is -1, for which value() gives an empty text instead of
        // failing.
        m_answers.DelTrueOtv(m_answers.correct().value(m_correctList->selected()));
        showAnswers(m_list->selected());
    });

    return wizard::captionedFrame(m_names.correctFrame, m_names.correctCaption,
                                  column({{m_correctList, 1}, m_all, row({mark, unmark})}));
}

void AnswersPanel::showAnswers(int selected)
{
    // Works on a copy, so that the prefix appears in the lists but does not get into m_answers.
    const auto entries = [this](QStringList answers) {
        if (m_objects) {
            for (QString& reference : answers)
                reference.prepend("МТЗ №");
        }
        return answers;
    };
    m_list->showEntries(entries(m_answers.answers()), selected);
    m_correctList->showEntries(entries(m_answers.correct()));

    // Objects are checked only when the layout step is asked for.
    m_forward->setEnabled(m_objects || m_answers.isComplete());
}

} // namespace zeb
