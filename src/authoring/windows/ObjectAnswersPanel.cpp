/*
 * Keeps three things in step for answers that are library objects: the stored answers, the list of
 * them and the preview of the selected one. Inserting and deleting change m_answers first, then
 * call showAnswers, and end in showSelected, which hands the selected answer's text to the
 * preview.
 */
#include "authoring/windows/ObjectAnswersPanel.h"

#include "authoring/windows/EntryList.h"
#include "authoring/windows/ObjectPreview.h"
#include "authoring/windows/WizardControls.h"
#include "ui/windows/Command.h"
#include "ui/windows/Prompts.h"

namespace zeb {

using namespace ui;
using namespace wizard;

ObjectAnswersPanel::ObjectAnswersPanel(const Bank& bank, const Item& item,
                                       std::function<ObjectId()> chooseObject)
    : AnswersPanel(item, {"Frm4stepObj", "Label3", "GoBack3obj", "Go5obj", "otvetEtalonObj", "Frame9",
                          "список верных ответов", "TrueOtvobj", "CmdAddobj", "CmdDelObj", "AllCallobj"}),
      m_chooseObject(std::move(chooseObject)), Prosmotr(new ObjectPreview("Prosmotr", bank))
{
    QPushButton* CmdInsertObj =
        smallButton("CmdInsertObj", "Ответ (вставка объекта)", "Вставка объекта ( рисунок, формула и т.д.) ");
    arrange(captionedFrame("Frame8", "Список элементов из группы ответов",
                           column({CmdInsertObj, {row({{list(), 1}, {Prosmotr, 2}}), 1}})));
    setFocusProxy(CmdInsertObj);

    onClick(CmdInsertObj, this, [this] { addOption(); });
    onSignal(list(), &EntryList::chosen, this, [this] { showSelected(); });
    onSignal(list(), &EntryList::deletionAsked, this, [this] { removeOption(); });
}

QString ObjectAnswersPanel::optionInHand() const
{
    // value() gives an empty string for an index outside the answers, so having nothing selected
    // needs no check here.
    return m_answers.answers().value(list()->selected());
}

void ObjectAnswersPanel::addOption()
{
    if (m_answers.isFull())
        return ShowErrS(this, Coded::TooManyOptions);
    if (const ObjectId id = m_chooseObject(); id > 0) {
        m_answers.addObject(id);
        // The count is taken before showAnswers runs: with three rows it passes 3, the zero-based
        // index of a fourth.
        showAnswers(list()->count());
    }
    // Runs without a choice too, because BindOleData reads an object again if the preview is still
    // marked as unread.
    showSelected();
}

void ObjectAnswersPanel::removeOption()
{
    m_answers.DelEtalonOtvet(list()->selected());
    showAnswers(-1);
    showSelected();
}

void ObjectAnswersPanel::showSelected()
{
    Prosmotr->BindOleData(optionInHand());
}

} // namespace zeb
