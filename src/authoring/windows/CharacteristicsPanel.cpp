/*
 * Builds the form for an item's difficulty, time limit and name from a draft, and writes the
 * entries back when copyTo() is called. Until then the draft is untouched, as the controls alone
 * hold what the author has entered. The trial and save buttons start disabled. ItemEditor enables
 * them through setLaidOut() once the design is complete, and disables them again when the author
 * steps back.
 */
#include "authoring/windows/CharacteristicsPanel.h"

#include "authoring/windows/WizardControls.h"
#include "ui/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace zeb {

using namespace ui;
using namespace wizard;

CharacteristicsPanel::CharacteristicsPanel(const Draft& draft, int stepCount)
    : GoBack4(backButton("GoBack4")),
      Go6(forwardButton("Go6", "Просмотр и изменение расположения элементов ТЗ на экране")),
      CmdExecute(largeButton("CmdExecute", "Выполнение", "Проверка на исполнение введенного ТЗ")),
      CmdSave(largeButton("CmdSave", "Сохранение", "Сохранение задания и переход к первому шагу Мастера"))
{
    setObjectName("Frm5step");
    QPalette grey;
    grey.setColor(QPalette::Button, QColor(0xe0, 0xe0, 0xe0));
    CmdExecute->setPalette(grey);

    QBoxLayout* frames = row({{difficultyFrame(draft), 1},
                              {timeFrame(draft.item), 1},
                              column({stretch(), CmdExecute, space(8), CmdSave, stretch()})});
    // The layout designer takes the last number, so with a stepCount of 6 this is step 5.
    setLayout(stepLayout({column({{frames, 5}, stretch()}), 1},
                         stepBar("Label2", stepText(stepCount - 1, stepCount), GoBack4, Go6),
                         nameFrame(draft.nameTZ)));
    setLaidOut(false);
}

QWidget* CharacteristicsPanel::difficultyFrame(const Draft& draft)
{
    // The matching editor's caption ends in a blank.
    const QString medium = draft.item.family() == Family::Sootv ? "средней трудности " : "средней трудности";
    OptionTZ = new QButtonGroup(this);
    QBoxLayout* options = column({});
    for (const QString& caption : {QString("легкое задание"), QString("трудное задание"), medium}) {
        // The count before the button is added gives the ids 0, 1, 2. They must match the values
        // of DifficultyClass, because copyTo() casts the checked id back to it.
        const int index = options->count();
        auto* option = named<QRadioButton>(indexed("OptionTZ", index), caption);
        OptionTZ->addButton(option, index);
        options->addWidget(option);
    }
    // button() returns null for an id that was not added, so the draft's difficulty must be one of
    // these three.
    OptionTZ->button(static_cast<int>(draft.difficulty))->setChecked(true);
    // When the editor focuses this step, the focus goes to the medium option, whichever one is
    // checked.
    setFocusProxy(OptionTZ->button(static_cast<int>(DifficultyClass::Medium)));
    return captionedFrame("Frame5", "Характеристика ТЗ", options);
}

QWidget* CharacteristicsPanel::timeFrame(const Item& item)
{
    const bool limited = item.timeLimit > 0;
    CheckLimitTime = named<QCheckBox>("CheckLimitTime", "Ограничено");
    CheckLimitTime->setChecked(limited);
    // Connected after setChecked(), which would otherwise run limitTime() while InputTimeTZ is
    // still null.
    connect(CheckLimitTime, &QCheckBox::toggled, this, &CharacteristicsPanel::limitTime);

    const auto minutesText = item.family() == Family::Sootv ? numberText : plainNumberText;
    // A limit of zero or less means none and is shown as 0.
    InputTimeTZ = named<QLineEdit>("InputTimeTZ", minutesText(limited ? item.timeLimit : 0));
    InputTimeTZ->setEnabled(limited);
    InputTimeTZ->setFixedWidth(pixels(1000));
    setToolTipText(InputTimeTZ, "Число с десятичной точкой");

    return captionedFrame("Frame7", "Время выполнения ТЗ",
                          column({stretch(), CheckLimitTime, stretch(),
                                  row({InputTimeTZ, label("Label4", "минут"), stretch()}), stretch(3)}));
}

QWidget* CharacteristicsPanel::nameFrame(const QString& name)
{
    AuthorNameTZ = named<QLineEdit>("AuthorNameTZ", name);
    // A name longer than the box shows its beginning, not its end.
    AuthorNameTZ->setCursorPosition(0);
    setToolTipText(AuthorNameTZ, "Можно не вводить");
    QWidget* result = captionedFrame("Frame4", "Авторское имя ТЗ", row({AuthorNameTZ}));
    setToolTipText(result, "Удобное для автора обозначение ТЗ");
    return result;
}

void CharacteristicsPanel::limitTime(bool limited)
{
    InputTimeTZ->setEnabled(limited);
    if (limited) {
        InputTimeTZ->setFocus();
        // The first key typed replaces the old number.
        InputTimeTZ->selectAll();
    } else {
        // copyTo() reads this text and not the check box, so the minutes must go when the limit
        // does. Ticking the box again starts from 0.
        InputTimeTZ->setText("0");
    }
}

void CharacteristicsPanel::copyTo(Draft& draft) const
{
    draft.difficulty = static_cast<DifficultyClass>(OptionTZ->checkedId());
    draft.item.timeLimit = typedTimeLimit(InputTimeTZ->text());
    draft.nameTZ = AuthorNameTZ->text();
}

bool CharacteristicsPanel::isTimeLimited() const
{
    // Tells the state of the box itself, whatever number has been typed.
    return CheckLimitTime->isChecked();
}

void CharacteristicsPanel::setLaidOut(bool laidOut)
{
    CmdExecute->setEnabled(laidOut);
    CmdSave->setEnabled(laidOut);
}

} // namespace zeb
