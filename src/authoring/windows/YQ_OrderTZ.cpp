/*
 * Edits a list of elements whose order is the right answer. m_elements holds the truth: inserting,
 * deleting and dragging change it first, then showElements rebuilds the visible list, the fields
 * and the buttons from it. Typing goes the short way, since storeText writes into the selected
 * element without a redraw. That is why the forward arrow is checked again when the text box loses
 * the focus.
 */
#include "authoring/windows/YQ_OrderTZ.h"

#include "authoring/windows/EntryList.h"
#include "authoring/windows/ObjectPreview.h"
#include "authoring/windows/WizardControls.h"
#include "ui/windows/Command.h"
#include "ui/windows/TextBox.h"

namespace zeb {
namespace {

using namespace ui;
using namespace wizard;

// In the first form a new element is an empty text to be typed; in the second it is an object
// picked from the library.
constexpr int kTextsForm = 11;
constexpr int kObjectsForm = 12;

} // namespace

// The draft must hold an OrderItem, or std::get throws; editDraft opens this editor for
// Family::Order alone.
YQ_OrderTZ::YQ_OrderTZ(QWidget* parent, Bank& bank, const Draft& draft)
    : ItemEditor(parent, {"YQ_OrderTZ", "ТЗ на упорядочение", 5}, bank, draft),
      m_elements(std::get<OrderItem>(draft.item.body)),
      LblNumberInOrder(label("LblNumberInOrder", "№ элемента в правильном порядке")),
      ElementText(contentBox("ElementText")), ElementOle(new ObjectPreview("ElementOle", bank)),
      ElementList(new EntryList("ElementList")),
      CmdInsElement(smallButton("CmdInsElement", "Добавить",
                                "Добавляет элемент-текст в список после выделенного элемента списка")),
      CmdDelElement(smallButton("CmdDelElement", "Удалить")), Go5(forwardButton("Go5"))
{
    QBoxLayout* fields = row({{column({LblNumberInOrder, {ElementText, 1}, {ElementOle, 1}}), 3},
                              {column({{ElementList, 1}, row({CmdInsElement, CmdDelElement})}), 2}});
    addFirstStep(captionedFrame("Frame3", "Поле ввода содержания элемента группы", fields), Go5)
        ->setFocusProxy(CmdInsElement);
    ElementList->allowDragging();
    ElementText->installEventFilter(this);

    onClick(CmdInsElement, this, [this] { insertElement(); });
    onClick(CmdDelElement, this, [this] { DelOrderElement(); });
    onSignal(ElementList, &EntryList::deletionAsked, this, [this] { DelOrderElement(); });
    onSignal(ElementList, &EntryList::chosen, this, [this] { showSelected(); });
    onSignal(ElementList, &EntryList::dragged, this, [this](int from, int to) { moveElement(from, to); });
    onSignal(ElementText, &TextBox::textChanged, this, [this] { storeText(); });
    onClick(Go5, this, [this] { stepForward(); });
    showElements(0);
}

YQ_OrderTZ::~YQ_OrderTZ()
{
    // The text box is a child widget and outlives m_elements, which RefreshGo5 reads. Its last
    // loss of focus must not be handled here.
    ElementText->removeEventFilter(this);
}

bool YQ_OrderTZ::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and still goes on to the text box.
    if (watched == ElementText && event->type() == QEvent::FocusOut)
        RefreshGo5();
    return ItemEditor::eventFilter(watched, event);
}

void YQ_OrderTZ::showElements(int selected)
{
    QStringList entries;
    for (int place = 0; place < m_elements.size(); ++place)
        entries << OrdinalText(place + 1) + " Элемент " +
                       (m_elements.at(place).isObject ? "<Объект>" : "<Текст>");
    ElementList->showEntries(entries, selected);
    showSelected();
    RefreshGo5();
}

void YQ_OrderTZ::showSelected()
{
    const int place = ElementList->selected();
    // With nothing selected, an empty element of the form's own kind stands in, so that the
    // fitting field is shown, but empty.
    const Element element = place >= 0 ? m_elements.at(place) : Element{{}, tipTZ() == kObjectsForm};

    // The caption comes first, so that it names the element whose picture could not be read.
    if (place >= 0)
        LblNumberInOrder->setText(OrdinalText(place + 1) + " Элемент в правильном порядке ");
    // Without this, setText would call storeText. For an object with the reference "42" the box is
    // set to an empty text, which would then overwrite the reference.
    const QSignalBlocker notTyped(ElementText);
    ElementText->setText(element.isObject ? QString() : element.text);
    ElementText->setEnabled(place >= 0);
    ElementText->setVisible(!element.isObject);
    ElementOle->setVisible(element.isObject);
    ElementOle->BindOleData(element.isObject ? element.text : QString());
}

// Deleting needs an element, inserting needs room, and going on needs a complete list.
void YQ_OrderTZ::RefreshGo5()
{
    CmdDelElement->setEnabled(m_elements.size() > 0);
    CmdInsElement->setEnabled(!m_elements.isFull());
    Go5->setEnabled(m_elements.isComplete());
}

void YQ_OrderTZ::insertElement()
{
    Element element{{}, tipTZ() != kTextsForm};
    if (tipTZ() == kObjectsForm) {
        const ObjectId id = pickObject();
        // Nothing was picked: the list stays as it was, and the selection goes to its first
        // element.
        if (id <= 0)
            return showElements(0);
        element.text = QString::number(id);
    }
    // The list answers with the place of the new element, which becomes the selected one.
    showElements(m_elements.insert(element, ElementList->selected()));
}

void YQ_OrderTZ::DelOrderElement()
{
    const int place = ElementList->selected();
    // The list can ask for a deletion while nothing is selected.
    if (place < 0)
        return;
    m_elements.remove(place);
    // showSelected leaves the caption alone when no element is selected, so after the last
    // deletion the old number would remain.
    LblNumberInOrder->clear();
    // The element before the deleted one is selected: after place 2 it is 1, and after place 0 it
    // is 0 again, now the next element.
    showElements(std::max(place - 1, 0));
}

void YQ_OrderTZ::moveElement(int from, int to)
{
    if (from != to) { // a click has shown its element already, and must not ask the bank for it again
        m_elements.move(from, to);
        showElements(to);
    }
    // In the form with texts, a click or a drag leaves the author ready to type.
    if (tipTZ() == kTextsForm)
        ElementText->setFocus();
}

void YQ_OrderTZ::storeText()
{
    // With no element selected there is nowhere to put the text.
    if (const int place = ElementList->selected(); place >= 0)
        m_elements.setText(place, ElementText->text());
}

} // namespace zeb
