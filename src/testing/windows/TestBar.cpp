/*
 * Builds the strip of controls and decides once, from the conditions, which of them the testee
 * sees at the start. Small helpers give each kind of control its size, font and tooltip, and the
 * constructor then sets them side by side in one bar. No click is connected here: the controls are
 * public members, to be connected by the user of the bar.
 */
#include "testing/windows/TestBar.h"

#include "presentation/windows/ItemHost.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

namespace zeb {
namespace {

using namespace ui;

constexpr int kControlHeight = 372; // twips

/// Hiding it then leaves its neighbours where the testee is used to finding them.
void keepPlace(QWidget* control)
{
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

// Unlike the other controls, these do not keep their place: a hidden calculator button gives its
// room to its neighbours.
QPushButton* pictureButton(int index, const QString& iconName, const QString& toolTip)
{
    QPushButton* result = button(indexed("Knopka", index), {}, toolTip);
    result->setIcon(icon(iconName));
    result->setFixedSize(pixels(kControlHeight, kControlHeight));
    return result;
}

QPushButton* commandButton(int index, const QString& caption, const QString& toolTip)
{
    QPushButton* result = button(indexed("CmdTest", index), caption, toolTip);
    result->setFont(sansFont(7.8, Bold));
    result->setFixedHeight(pixels(kControlHeight));
    keepPlace(result);
    return result;
}

QLabel* indicator(const QString& name, const QString& text, const QString& toolTip)
{
    QLabel* result = label(name, text);
    result->setFont(serifFont(12));
    result->setAlignment(Qt::AlignCenter);
    result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Measured in the font set above. Room for three more digits than the sample text lets the
    // reading grow without pushing the neighbours: "000" reserves the width of six digits.
    result->setMinimumWidth(result->fontMetrics().horizontalAdvance(text + "000"));
    setBackColor(result, Qt::white);
    setToolTipText(result, toolTip);
    keepPlace(result);
    return result;
}

} // namespace

// `next` reads "Готово" when no verdicts are shown, because `ready` is hidden then and the testee
// still needs a button of that name to hand in the answer.
TestBar::TestBar(const Conditions& conditions, bool hasCalculator)
    : help(pictureButton(0, "help", "Правила ввода ответов")),
      calculator(pictureButton(1, "calculator", "Калькулятор")),
      rearrange(commandButton(0, "Переставить", "Упорядочить в соответствии с проставленными номерами")),
      ready(commandButton(1, "Готово", "Анализ ответа на задание")),
      next(commandButton(2, conditions.RegimShowResult ? "Следующее" : "Готово",
                         "Переход к следующему заданию")),
      skip(commandButton(3, "Пропустить", "Пропустить задание")),
      interrupt(
          commandButton(4, "Прервать", "Прерывание тестирования без отображения и регистрации результатов")),
      LblNumberTZ(indicator("LblNumberTZ", "000", "Количество предъявленных заданий")),
      LblTime(indicator("LblTime", "00:00:00", "Продолжительность тестирования"))
{
    QLayout* indicators = tight(row({stretch(), LblNumberTZ, LblTime}), 2);
    PctDown = buttonBar("PctDown", row({help,
                                        calculator,
                                        {rearrange, 1},
                                        {ready, 1},
                                        {next, 1},
                                        {skip, 1},
                                        {interrupt, 1},
                                        {indicators, 2}}));
    // A click leaves the focus in the item, so that the testee can go on typing.
    for (QPushButton* command : {help, calculator, rearrange, interrupt})
        command->setFocusPolicy(Qt::TabFocus);
    // Visibility is set after the bar has taken the controls over: setVisible(true) on a widget
    // without a parent would open it as a window of its own.
    calculator->setVisible(hasCalculator);
    ready->setVisible(conditions.RegimShowResult);
    LblNumberTZ->setVisible(conditions.RegimShowCounter);
    LblTime->setVisible(conditions.RegimShowTimer);
}

} // namespace zeb
