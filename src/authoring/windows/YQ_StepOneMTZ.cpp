/*
 * Takes the author through the two opening steps of a new item: family and node first, then the
 * form within that family. The panels of all steps are built at once into one layout and a single
 * one is shown at a time, so moving between steps is hiding and showing. The chosen node is
 * written straight to the bank, while the form is added up from the checked buttons when the
 * author goes forward. The window then hides its panels, stays as the backdrop of the editor, and
 * shows a step again according to how the editor was left.
 */
#include "authoring/windows/YQ_StepOneMTZ.h"

#include "authoring/windows/WizardControls.h"
#include "store/windows/StructureView.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Background.h"
#include "ui/windows/Command.h"

#include <QButtonGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>

namespace zeb {

/// The second step of one family.
struct FormPanel {
    /// A frame of option buttons. The form code is the sum of the shares of those that are chosen.
    struct Question {
        QString caption;
        // Each option is its caption and its share, which also becomes the button's id.
        std::vector<std::pair<QString, int>> options;
    };

    QString name; ///< what the names of its controls end in
    QString caption;
    int stepCount;
    // Used just to number the name of the cancel button.
    int cancelIndex;
    // The least size of the panel in twips; it grows when its content needs more.
    QSize twips;
    std::vector<Question> questions;
};

namespace {

using namespace ui;
using namespace wizard;

// The order has to match the family buttons of step 1, since a panel is found by the button's
// index. In the closed form the shares of two questions add up: other content (4) with a text
// answer (0) gives 4, text content (3) with another kind of answer (2) gives 5.
std::vector<FormPanel> formPanels()
{
    const QString content = "Содержание ТЗ";
    const QString text = "Текст ( Ввести непосредственно )";
    const QString other = "Другое ( Файл, Рисунок, Формула, др. объект )";
    // clang-format off
    return {
        {"Open", "Открытая форма ТЗ", 6, 3, {5772, 4332},
         {{content, {{text, 1}, {other, 2}}}}},
        {"Close", "Закрытая форма", 6, 1, {7812, 4692},
         {{content, {{text, 3}, {other, 4}}},
          {"Содержание эталонного ответа", {{text, 0}, {other, 2}}}}},
        {"Order", "ТЗ на упорядочивание", 5, 4, {6972, 4335},
         {{content, {{"Элементы группы содержат только текст ( Ввести непосредственно )", 11},
                     {"Элементами группы являются однородные объекты (файл, рисунок, формула и др.)", 12}}}}},
        {"Sootv", "ТЗ на соответствие", 5, 5, {7212, 5052},
         {{content, {{"Элементы обеих групп содержат только текст ( Ввести непосредственно )", 21},
                     {"Элементами одной из групп являются  объекты ( файл, рисунок, формула и др. )", 23},
                     {"Элементами обеих групп являются  объекты (файл, рисунок, формула и др.)", 22}}}}},
    };
    // clang-format on
}

/// The first of a group is the chosen one.
QRadioButton* addOption(QButtonGroup* group, int id, const QString& name, const QString& caption)
{
    auto* option = named<QRadioButton>(name, caption);
    option->setFont(sansFont(7.8));
    // Has to come before the button joins the group, while an empty group still marks the first
    // option.
    option->setChecked(group->buttons().isEmpty());
    group->addButton(option, id);
    return option;
}

} // namespace

YQ_StepOneMTZ::YQ_StepOneMTZ(QWidget* parent, Bank& bank, EnterItem enterItem)
    : Window(parent, "YQ_StepOneMTZ", kTitle), m_enterItem(std::move(enterItem))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setLayout(column({}));
    // Step 1 must be added first, because it is later reached as the front panel.
    addStepOne(bank);
    for (const FormPanel& form : formPanels())
        addStepTwo(form);
    takeScreen();
    ShowStepOne();
}

void YQ_StepOneMTZ::addStepOne(Bank& bank)
{
    // Read before any control is made, so that a bank that cannot be read leaves none without an owner.
    const Structure structure = readStructure(bank, NodeOrder::FirstLevelByName);
    Typ = new QButtonGroup(this);
    QBoxLayout* families = column({});
    for (const char* caption :
         {"открытое", "закрытое", "на упорядочение", "на соответствие", "фасет", "фоновые ТЗ"}) {
        // The count grows with each button added, so the ids run from 0 in caption order.
        const int index = families->count();
        QRadioButton* option = addOption(Typ, index, indexed("Typ", index), caption);
        // A family without a panel cannot be chosen. With four panels, indexes 4 and 5 are
        // disabled, which keeps the lookup in ShowStepTwo() in range.
        option->setEnabled(index < std::ssize(formPanels()));
        families->addWidget(option);
    }

    auto* trvTest = new StructureView("trvTest", NodePictures::Alike);
    trvTest->setItemsExpandable(false);
    trvTest->showStructure(structure, bank.CurrentNodeIds);
    // The tree may end up on another node than the one asked for, so the bank takes over what is
    // really selected.
    bank.CurrentNodeIds = trvTest->selectedNode();
    // The handler holds the bank by reference, so the bank must outlive this window.
    connect(trvTest, &StructureView::nodeSelected, this,
            [&bank](NodeId node) { bank.CurrentNodeIds = node; });

    QPushButton* Cancel = backButton(indexed("Cancel", 0));
    QPushButton* Go2 = forwardButton("Go2");
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Go2, &QPushButton::clicked, this, &YQ_StepOneMTZ::ShowStepTwo);

    addPanel("Pct1", {9600, 6000},
             row({column({{captionedFrame("FrameForma", "Форма ТЗ", families), 1},
                          stepBar("Lbl2", "Шаг 1 ", Cancel, Go2)}),
                  {captionedFrame("FrameStructura", "Структура Накопителя ТЗ", row({trvTest})), 1}}));
    // Focus goes to the tree when the structure has levels, otherwise to the first family button.
    m_panels.front()->setFocusProxy(structure.depth > 0 ? static_cast<QWidget*>(trvTest) : Typ->button(0));
}

void YQ_StepOneMTZ::addStepTwo(const FormPanel& form)
{
    QPushButton* Cancel = cancelButton(indexed("Cancel", form.cancelIndex));
    QBoxLayout* page = column({row({formLabel("Lbl1" + form.name, form.caption), stretch(), Cancel})});

    std::vector<QButtonGroup*> answers;
    // Runs on across the questions to keep the names distinct: the closed form's second question
    // starts at 2.
    int index = 0;
    for (const FormPanel::Question& question : form.questions) {
        QButtonGroup* group = answers.emplace_back(new QButtonGroup(this));
        QBoxLayout* options = column({});
        for (const auto& [caption, share] : question.options)
            options->addWidget(addOption(group, share, indexed("Typ" + form.name, index++), caption));
        page->addWidget(captionedFrame({}, question.caption, options), 1);
    }

    QPushButton* back = backButton("Go1" + form.name);
    QPushButton* forward = forwardButton("Go3" + form.name);
    page->addLayout(stepBar("Lbl2" + form.name, stepText(2, form.stepCount), back, forward));
    addPanel("Pct" + form.name, form.twips, page);
    // The back panel is the one just added, so this has to follow addPanel().
    m_panels.back()->setFocusProxy(forward);

    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(back, &QPushButton::clicked, this, &YQ_StepOneMTZ::ShowStepOne);
    // The list is copied into the handler because it ends with this method; the groups belong to
    // the window. Each group starts with a checked option, so no checkedId() is the -1 of an empty
    // choice that would spoil the sum.
    onClick(forward, this, [this, answers] {
        int tipTZ = 0;
        for (const QButtonGroup* group : answers)
            tipTZ += group->checkedId();
        startItem(tipTZ);
    });
}

void YQ_StepOneMTZ::addPanel(const QString& name, QSize twips, QLayout* content)
{
    content->setContentsMargins(16, 16, 16, 16);
    QWidget* added = m_panels.emplace_back(panel(name, content));
    setBackColor(added, kWorkTeal);
    static_cast<QBoxLayout*>(layout())->addWidget(added, 0, Qt::AlignCenter);
    added->setMinimumSize(pixels(twips.width(), twips.height()).expandedTo(added->minimumSizeHint()));
}

/// The screen's width, and a little more than the height inside the main window.
void YQ_StepOneMTZ::takeScreen()
{
    const QWidget* owner = this;
    // Climbs to the outermost window, whose screen and height set the area.
    while (owner->parentWidget())
        owner = owner->parentWidget();
    QRect area = owner->screen()->availableGeometry();
    // With a main window 700 high and a menu bar of 20, the height is 1.08 * 680, rounded to 734,
    // unless the screen has less.
    if (const auto* main = qobject_cast<const QMainWindow*>(owner))
        area.setHeight(std::min(area.height(), qRound(1.08 * (main->height() - main->menuBar()->height()))));
    setGeometry(area);
}

void YQ_StepOneMTZ::paintEvent(QPaintEvent*)
{
    PaintFormBackground(*this, Background::Wizard);
}

void YQ_StepOneMTZ::ShowStepOne()
{
    showPanel(m_panels.front());
}

void YQ_StepOneMTZ::ShowStepTwo()
{
    // Panel 0 is step 1, hence the shift: the ordering family has id 2 and panel 3.
    showPanel(m_panels.at(Typ->checkedId() + 1));
}

void YQ_StepOneMTZ::showPanel(QWidget* shown)
{
    // The others are hidden before the new one is shown, so two panels never share the layout.
    for (QWidget* each : m_panels) {
        if (each != shown)
            each->hide();
    }
    if (shown) {
        shown->show();
        shown->setFocus();
    }
}

void YQ_StepOneMTZ::startItem(int tipTZ)
{
    showPanel(nullptr);
    // The panels hold the only ways out, so one comes back even when the editor fails.
    EditorExit exit = EditorExit::Abandoned;
    runCommand(this, [&] { exit = m_enterItem(this, tipTZ); });
    if (exit == EditorExit::Abandoned)
        ShowStepOne();
    else
        ShowStepTwo();
}

} // namespace zeb
