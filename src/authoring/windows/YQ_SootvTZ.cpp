/*
 * Edits the pairs of a matching item, one selected pair at a time, with a text box or an object
 * preview for each side. The pair list holds the data and the controls mirror it: typing or
 * picking an object writes to the selected pair, and a change of selection loads that pair into
 * both sides. Adding, deleting and picking end by redrawing the list and then deciding again
 * whether the author may go on. Leaving the step tidies the pairs first, and a refusal keeps the
 * author here.
 */
#include "authoring/windows/YQ_SootvTZ.h"

#include "authoring/windows/EntryList.h"
#include "authoring/windows/ObjectPreview.h"
#include "authoring/windows/WizardControls.h"
#include "base/Failure.h"
#include "ui/Look.h"
#include "ui/windows/Command.h"
#include "ui/windows/Prompts.h"
#include "ui/windows/TextBox.h"

namespace zeb {

using namespace ui;
using namespace wizard;

YQ_SootvTZ::YQ_SootvTZ(QWidget* parent, Bank& bank, const Draft& draft)
    : ItemEditor(parent, {"YQ_SootvTZ", "ТЗ на соответствие", 5}, bank, draft), m_pairs(draft.item),
      ParaList(new EntryList("ParaList")), CmdDelPara(smallButton("CmdDelPara", "Удалить")),
      Go5(forwardButton("Go5"))
{
    QPushButton* CmdAddPara = smallButton("CmdAddPara", "Добавить");
    QBoxLayout* fields =
        row({{addSide(0), 2}, {column({CmdAddPara, {ParaList, 1}, CmdDelPara}), 1}, {addSide(1), 2}});
    addFirstStep(captionedFrame("Frame3", "Поле ввода содержания пары элементов ТЗ", fields), Go5)
        ->setFocusProxy(CmdAddPara);
    // The inputs exist by now, because addSide() set them while the row above was being built.
    setTabOrder(m_sides[0].input, m_sides[1].input);

    onClick(CmdAddPara, this, [this] { addPair(); });
    onClick(CmdDelPara, this, [this] { DelPara(); });
    onSignal(ParaList, &EntryList::deletionAsked, this, [this] { DelPara(); });
    onSignal(ParaList, &EntryList::chosen, this, [this] {
        showSelected();
        RefreshGo5();
    });
    onClick(Go5, this, [this] { leavePairs(); });
    showPairs(0);
    RefreshGo5();
}

QLayout* YQ_SootvTZ::addSide(int side)
{
    auto& [ElementText, ElementOle, input] = m_sides.at(side);
    // Each side is decided separately, so one item can have text on one side and objects on the
    // other.
    if (!groupIsObjects(tipTZ(), side)) {
        input = ElementText = contentBox(indexed("ElementText", side));
        onSignal(ElementText, &TextBox::textChanged, this, [this, side] {
            // With no pair selected there is nowhere to put the text.
            if (const int place = ParaList->selected(); place >= 0)
                m_pairs.setSide(place, side, m_sides.at(side).ElementText->text());
        });
        return column({ElementText});
    }

    QPushButton* CmdInsObject = smallButton(indexed("CmdInsObject", side), "Добавить объект");
    CmdInsObject->setFont(sansFont(9.6, Bold));
    onClick(CmdInsObject, this, [this, side] { chooseObject(side); });
    input = CmdInsObject;
    ElementOle = new ObjectPreview(indexed("ElementOle", side), bank());
    return column({CmdInsObject, {ElementOle, 1}});
}

void YQ_SootvTZ::activated()
{
    showPairs(0);
}

void YQ_SootvTZ::showPairs(int selected)
{
    QStringList entries;
    for (int place = 0; place < m_pairs.size(); ++place)
        entries << ParaOrdinal(place + 1) + " Пара Эл.";
    ParaList->showEntries(entries, selected);
    showSelected();
}

void YQ_SootvTZ::showSelected()
{
    const int place = ParaList->selected();
    // With no selection an empty pair is shown, which clears both sides while their inputs are
    // disabled.
    const PairList::Pair pair = place >= 0 ? m_pairs.at(place) : PairList::Pair{};
    // Neither side keeps the picture of the pair before when the other cannot be read, and a bank that
    // refused one side is not asked for the other.
    std::optional<Failure> failure;
    for (const int side : {0, 1}) {
        const auto& [ElementText, ElementOle, input] = m_sides.at(side);
        input->setEnabled(place >= 0);
        if (ElementOle && failure) {
            ElementOle->blank(pair.at(side));
        } else if (ElementOle) {
            try {
                ElementOle->BindOleData(pair.at(side));
            } catch (const Failure& unread) {
                failure = unread;
            }
        } else {
            // Without this, loading a pair would run the typing handler and write the text back
            // into the list.
            const QSignalBlocker notTyped(ElementText);
            ElementText->setText(pair.at(side));
        }
    }
    CmdDelPara->setEnabled(place >= 0);
    // Thrown last, so that both sides and the delete button already match the selection when the
    // error surfaces.
    if (failure)
        throw *failure;
}

void YQ_SootvTZ::RefreshGo5()
{
    Go5->setEnabled(m_pairs.isComplete());
}

void YQ_SootvTZ::addPair()
{
    if (const auto refusal = m_pairs.add())
        return ShowErrS(this, *refusal);
    showPairs(m_pairs.size() - 1);
    RefreshGo5();
    // Focus moves just for the first pair; later additions leave it where it is, so the author can
    // add several in a row.
    if (m_pairs.size() == 1)
        m_sides[0].input->setFocus();
}

void YQ_SootvTZ::DelPara()
{
    const int place = ParaList->selected();
    if (place < 0)
        return;
    m_pairs.DelPara(place);
    // Selects the pair before the deleted one: deleting place 3 selects 2, and deleting place 0
    // selects 0 again.
    showPairs(std::max(place - 1, 0));
    RefreshGo5();
}

void YQ_SootvTZ::chooseObject(int side)
{
    // The button is enabled only while a pair is selected, so the place is valid here.
    const int place = ParaList->selected();
    if (const ObjectId id = pickObject(); id > 0)
        m_pairs.setSide(place, side, QString::number(id));
    showPairs(place);
    RefreshGo5();
}

void YQ_SootvTZ::leavePairs()
{
    const std::optional<Coded> refusal = m_pairs.tidy();
    // Tidying may shorten the list, so the selection is held to its last place: with 4 selected
    // and three pairs left, it becomes 2.
    showPairs(std::min(ParaList->selected(), m_pairs.size() - 1));
    if (refusal)
        ShowErrS(this, *refusal);
    else
        stepForward();
}

} // namespace zeb
