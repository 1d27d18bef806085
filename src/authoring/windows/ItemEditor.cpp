#include "authoring/windows/ItemEditor.h"

#include "authoring/ItemSaving.h"
#include "authoring/windows/CharacteristicsPanel.h"
#include "authoring/windows/ObjectPreview.h"
#include "authoring/windows/WizardControls.h"
#include "authoring/windows/YQ_ResizeTZ.h"
#include "authoring/windows/YQ_VstavkaOLE.h"
#include "testing/windows/Trial.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Command.h"
#include "ui/windows/Prompts.h"
#include "ui/windows/TextBox.h"

#include <QStackedLayout>

namespace zeb {
namespace {

using namespace ui;
using namespace wizard;

constexpr int kQuestLength = 255;

bool ConfirmCancelTZ(QWidget* parent)
{
    return confirm(parent, kTitle,
                   " Вы действительно не будете сохранять \r      вводимое Тестовое задание?   \r\r"
                   "Подтвердите Отмену дальнейших действий ");
}

bool confirmMissingObjects(QWidget* parent, const std::vector<ObjectId>& missing)
{
    QStringList names;
    for (const ObjectId id : missing)
        names << QString("OLE-{%1}").arg(id);
    return names.isEmpty() ||
           confirm(parent, kTitle,
                   "В задании есть объекты, удаленные из библиотеки: " + names.join(", ") +
                       ".\rНа их месте тестируемый ничего не увидит.\r\rВсе равно сохранить задание?");
}

} // namespace

ItemEditor::ItemEditor(QWidget* parent, const Form& form, Bank& bank, const Draft& draft)
    : Window(parent, form.windowName, kTitle), m_form(form), m_bank(bank), m_draft(draft),
      m_steps(new QStackedLayout), m_characteristics(new CharacteristicsPanel(draft, form.stepCount))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setBackColor(this, kWorkTeal);

    QPushButton* Cancel = cancelButton("Cancel");
    setLayout(column({row({formLabel("LblForma", form.caption), stretch(), Cancel}), {m_steps, 1}}));
    m_steps->addWidget(m_characteristics);

    onClick(Cancel, this, [this] { abandon(EditorExit::Abandoned); });
    onClick(m_characteristics->GoBack4, this, [this] { stepBack(); });
    onClick(m_characteristics->Go6, this, [this] { GoResizeTZ(); });
    onClick(m_characteristics->CmdExecute, this, [this] { tryOut(); });
    onClick(m_characteristics->CmdSave, this, [this] { save(); });
}

EditorExit ItemEditor::edit()
{
    showStep(0);
    fixSize(pixels(9600, 6600));
    exec();
    return m_exit;
}

QWidget* ItemEditor::addFirstStep(QWidget* fields, QPushButton* forward)
{
    WhatMadeTZ = named<TextBox>("WhatMadeTZ", kQuestLength);
    WhatMadeTZ->setText(m_draft.item.quest);
    WhatMadeTZ->setFixedHeight(pixels(690));

    QPushButton* GoBack2 = backButton("GoBack2");
    onClick(GoBack2, this, [this] { abandon(m_form.backExit); });

    QWidget* step =
        panel("Frm3step",
              stepLayout({fields, 1}, stepBar("Label5", stepText(3, m_form.stepCount), GoBack2, forward),
                         captionedFrame("Frame2", "Формулировка задания", row({WhatMadeTZ}))));
    // A click on a disabled arrow takes the focus out of a text box, which is when some editors enable it.
    step->setFocusPolicy(Qt::ClickFocus);
    addStep(step);
    return step;
}

void ItemEditor::addStep(QWidget* step)
{
    m_steps->insertWidget(m_steps->count() - 1, step);
}

void ItemEditor::stepForward()
{
    showStep(m_steps->currentIndex() + 1);
}

void ItemEditor::stepBack()
{
    // The body may change now, and only a body that has been laid out is tried or saved.
    showStep(m_steps->currentIndex() - 1);
    m_characteristics->setLaidOut(false);
}

void ItemEditor::showStep(int index)
{
    m_steps->setCurrentIndex(index);
    focusStep();
}

void ItemEditor::focusStep()
{
    m_steps->currentWidget()->setFocus();
}

ObjectId ItemEditor::pickObject()
{
    identObj = ShowOleLibrary(this, m_bank, identObj).value_or(0);
    // The library may have changed or deleted an object that is on show. A bank that can no longer be read
    // must not cost the author the choice: a view that cannot be read is left empty, and the editor reads it
    // again, and tells why it cannot, when it shows the choice. One view that cannot be read is enough to
    // wait for.
    bool readable = true;
    for (ObjectPreview* preview : findChildren<ObjectPreview*>()) {
        if (readable)
            readable = preview->reloadQuietly();
        else
            preview->forget();
    }
    return identObj;
}

TextBox* ItemEditor::contentBox(const QString& name)
{
    auto* box = named<TextBox>(name);
    box->setFont(serifFont(10.8));
    return box;
}

void ItemEditor::readControls()
{
    m_draft.item.body = body();
    m_draft.item.quest = WhatMadeTZ->text();
    m_characteristics->copyTo(m_draft);
}

void ItemEditor::GoResizeTZ()
{
    if (!mayLayOut())
        return;
    readControls();
    YQ_ResizeTZ::run(this, m_bank, m_draft.item, m_draft.design);
    m_characteristics->setLaidOut(m_draft.design.isComplete(m_draft.item.family()));
    activated();
}

void ItemEditor::tryOut()
{
    readControls();
    ExecuteWizardTZ(this, m_bank, m_draft.designedItem(), m_characteristics->isTimeLimited());
    activated();
}

void ItemEditor::save()
{
    readControls();
    if (!confirmMissingObjects(this, missingObjects(m_bank, m_draft.item)))
        return;
    saveDraft(m_bank, m_draft);
    leave(EditorExit::Saved);
}

void ItemEditor::reject()
{
    abandon(EditorExit::Abandoned);
}

void ItemEditor::abandon(EditorExit exit)
{
    if (ConfirmCancelTZ(this))
        leave(exit);
}

void ItemEditor::leave(EditorExit exit)
{
    m_exit = exit;
    accept();
}

} // namespace zeb
