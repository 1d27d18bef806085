/*
 * Edits items that have one content and a list of answers, where each of the two may be text or
 * library objects. The constructor picks the controls for both from the item's form, and the rest
 * asks ElementOle whether the content is an object. Go4 leads from the content to the answers,
 * whose own arrows lead back and on. mayLayOut checks the whole, and body builds the item from
 * what the controls hold.
 */
#include "authoring/windows/YQ_OpenClose.h"

#include "authoring/windows/ObjectAnswersPanel.h"
#include "authoring/windows/ObjectPreview.h"
#include "authoring/windows/TextAnswersPanel.h"
#include "authoring/windows/WizardControls.h"
#include "presentation/Elements.h"
#include "ui/windows/Command.h"
#include "ui/windows/Prompts.h"
#include "ui/windows/TextBox.h"

namespace zeb {

using namespace ui;
using namespace wizard;

YQ_OpenClose::YQ_OpenClose(QWidget* parent, Bank& bank, const Draft& draft)
    : ItemEditor(parent,
                 {"YQ_OpenClose",
                  draft.item.family() == Family::Closed ? "Закрытая форма ТЗ" : "Открытая форма ТЗ", 6,
                  EditorExit::SteppedBack},
                 bank, draft),
      Go4(forwardButton("Go4"))
{
    // For an object, this text is the object's number written as a string.
    const QString content = contentOf(draft.item).value().text;
    if (contentIsObject(tipTZ())) {
        m_contentObject = content;
        addObjectContent();
        // A new item has no object yet, so the way on stays shut until chooseContent; a stored one
        // may go on at once.
        Go4->setEnabled(!draft.isNew());
    } else {
        addTextContent(content);
    }

    // The kind of answers does not depend on the kind of content. The panel must exist before its
    // arrows are connected below.
    if (optionsAreObjects(tipTZ()))
        m_answers = new ObjectAnswersPanel(bank, draft.item, [this] { return ChooseOle(); });
    else
        m_answers = new TextAnswersPanel(draft.item);
    addStep(m_answers);

    onClick(Go4, this, [this] { stepForward(); });
    onClick(m_answers->backButton(), this, [this] {
        stepBack();
        if (ElementOle) // its picture may have been left unread while the answers were on show
            ElementOle->BindOleData(m_contentObject);
    });
    onClick(m_answers->forwardButton(), this, [this] { stepForward(); });
}

void YQ_OpenClose::addTextContent(const QString& text)
{
    ElementText = contentBox("ElementText");
    ElementText->setText(text);
    // The text was set before the signal was connected, so the first state has to be set by hand.
    Go4->setEnabled(!isBlank(text));
    connect(ElementText, &TextBox::textChanged, this,
            [this] { Go4->setEnabled(!isBlank(ElementText->text())); });
    addFirstStep(captionedFrame("Frame3", "Поле ввода текста задания", row({ElementText})), Go4)
        ->setFocusProxy(ElementText);
}

void YQ_OpenClose::addObjectContent()
{
    ElementOle = new ObjectPreview("ElementOle", bank());
    QPushButton* CmdInsObj =
        smallButton("CmdInsObj", "Вставка объекта", "Вставка объекта ( рисунок, формула и т.д.) ");
    onClick(CmdInsObj, this, [this] { chooseContent(); });
    addFirstStep(captionedFrame("Frame3", "Поле ввода объекта задания", column({CmdInsObj, {ElementOle, 1}})),
                 Go4)
        ->setFocusProxy(CmdInsObj);
    ElementOle->BindOleData(m_contentObject);
}

void YQ_OpenClose::chooseContent()
{
    // Without a choice the id is not above 0, and the earlier reference stays.
    if (const ObjectId id = ChooseOle(); id > 0)
        m_contentObject = QString::number(id);
    Go4->setEnabled(true);
    ElementOle->BindOleData(m_contentObject);
}

/// The library opens on the content's object.
ObjectId YQ_OpenClose::ChooseOle()
{
    identObj = leadingInteger(m_contentObject);
    return pickObject();
}

void YQ_OpenClose::activated()
{
    focusStep();
}

bool YQ_OpenClose::mayLayOut()
{
    // A content object whose picture could not be read is read again, not taken for a missing content.
    if (ElementOle)
        ElementOle->BindOleData(m_contentObject);
    // For an object the picture counts, not the reference: a number whose picture is empty is no
    // content.
    const bool hasContent = !(ElementOle ? ElementOle->picture().isEmpty() : ElementText->text().isEmpty());
    const std::vector<Coded> faults = m_answers->answers().CheckOpenCloseTZ(hasContent);
    // Every fault is shown in turn, so that the author learns of all of them at once.
    for (const Coded fault : faults)
        ShowErrS(this, fault);
    return faults.empty();
}

ItemEditor::Body YQ_OpenClose::body() const
{
    // The flag marks the text as an object's reference rather than words to show.
    const Element content = ElementOle ? Element{m_contentObject, true} : Element{ElementText->text()};
    if (familyOf(tipTZ()) == Family::Open)
        return m_answers->answers().openItem(content);
    return m_answers->answers().closedItem(content, m_answers->demandsAll());
}

} // namespace zeb
