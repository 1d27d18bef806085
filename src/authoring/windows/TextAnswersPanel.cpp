/*
 * The edit line leads and the list follows: typing selects the entry equal to the text, and
 * choosing an entry copies it back into the line. Adding and removing both take the line's text,
 * whether they come from a button or a key. Each changes m_answers first, then has showAnswers
 * redraw the list.
 */
#include "authoring/windows/TextAnswersPanel.h"

#include "authoring/windows/EntryList.h"
#include "authoring/windows/WizardControls.h"
#include "ui/windows/Command.h"
#include "ui/windows/Prompts.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zeb {

using namespace ui;
using namespace wizard;

TextAnswersPanel::TextAnswersPanel(const Item& item)
    : AnswersPanel(item, {"Frm4step", "Label1", "GoBack3", "Go5", "OtvetEtalonList", "Frame6",
                          "Список верных ответов в группе", "TrueOtv", "CmdAddREA", "CmdDelREA", "AllCall"}),
      OtvetEtalon(named<QLineEdit>("OtvetEtalon"))
{
    QPushButton* CmdAddEtalon =
        smallButton("CmdAddEtalon", "Добавить", "Запоминание Введенного эталонного ответа ( Enter )");
    QPushButton* CmdDelEtalon =
        smallButton("CmdDelEtalon", "Удалить", "Удаление выделенного цветом эталонного ответа ( F8 )");
    arrange(captionedFrame(
        "Frame1", item.family() == Family::Closed ? "Список ответов в группе" : "Список эталонных ответов",
        column({{tight(column({OtvetEtalon, list()}), 2), 1}, row({CmdAddEtalon, CmdDelEtalon})})));

    setFocusProxy(OtvetEtalon);
    list()->setFocusPolicy(Qt::ClickFocus); // first, or it would pass to the proxy
    list()->setFocusProxy(OtvetEtalon);

    onClick(CmdAddEtalon, this, [this] { addAnswer(); });
    onClick(CmdDelEtalon, this, [this] { removeAnswer(); });
    connect(list(), &EntryList::chosen, this, &TextAnswersPanel::takeSelected);
    // textEdited is sent for typing but not for setText, so filling the line in takeSelected does
    // not select a second time.
    connect(OtvetEtalon, &QLineEdit::textEdited, this, [this] { list()->select(placeOfLine()); });
}

QString TextAnswersPanel::optionInHand() const
{
    return OtvetEtalon->text();
}

int TextAnswersPanel::placeOfLine() const
{
    // The place of the first answer equal to the line's text, or -1.
    return static_cast<int>(m_answers.answers().indexOf(OtvetEtalon->text()));
}

/// Receives the keys that the edit line has no use for.
void TextAnswersPanel::keyPressEvent(QKeyEvent* event)
{
    // The step is held within the list. With three entries and place 2 selected, Down gives min(3,
    // 2) = 2; with nothing selected (-1), Up gives max(-2, 0) = 0.
    const auto selectNeighbour = [this](int step) {
        list()->select(std::min(std::max(list()->selected() + step, 0), list()->count() - 1));
        takeSelected();
    };
    // With the focus on a button or the list, the key becomes Key_unknown and is ignored, so the
    // parent still gets it.
    switch (focusWidget() == OtvetEtalon ? event->key() : Qt::Key_unknown) {
    case Qt::Key_Return:
    case Qt::Key_Enter: runCommand(this, [this] { addAnswer(); }); break;
    case Qt::Key_F8: runCommand(this, [this] { removeAnswer(); }); break;
    case Qt::Key_Up: selectNeighbour(-1); break;
    case Qt::Key_Down: selectNeighbour(1); break;
    default: event->ignore();
    }
}

void TextAnswersPanel::takeSelected()
{
    if (const int place = list()->selected(); place >= 0) {
        OtvetEtalon->setText(m_answers.answers().at(place));
        OtvetEtalon->selectAll();
    }
}

void TextAnswersPanel::addAnswer()
{
    // A refused answer stays in the line to be corrected.
    if (const auto refusal = m_answers.AddEtalonOtvet(OtvetEtalon->text())) {
        ShowErrS(this, *refusal);
    } else {
        OtvetEtalon->clear();
        showAnswers(-1);
        list()->scrollToBottom();
    }
    OtvetEtalon->setFocus();
}

void TextAnswersPanel::removeAnswer()
{
    // The text decides, not the selection: a line that equals no answer removes nothing.
    const int place = placeOfLine();
    if (place < 0)
        return;
    m_answers.DelEtalonOtvet(place);
    OtvetEtalon->clear();
    showAnswers(-1);
}

} // namespace zeb
