/*
 * Puts together the wizard's buttons, labels, frames and step layouts from the general controls,
 * so that fonts and sizes are set in one place. The builders rest on one another: a cancel button
 * is a large button, which is a small button with a larger minimum size. They keep no state; the
 * caller gets a new control or layout to place and connect.
 */
#include "authoring/windows/WizardControls.h"

#include "ui/Look.h"
#include "ui/Twips.h"

namespace zeb::wizard {
namespace {

using namespace ui;

QPushButton* arrowButton(const QString& name, const QString& iconName, const QString& toolTip)
{
    QPushButton* result = button(name, {}, toolTip);
    result->setIcon(icon(iconName));
    result->setIconSize({24, 24});
    // The button has no caption, so a screen reader needs the tool tip's text as its name.
    result->setAccessibleName(toolTip);
    result->setFixedSize(pixels(615, 612));
    return result;
}

} // namespace

QPushButton* backButton(const QString& name)
{
    return arrowButton(name, "arrow-left", "Возвращение на шаг назад");
}

QPushButton* forwardButton(const QString& name, const QString& toolTip)
{
    return arrowButton(name, "arrow-right", toolTip);
}

QPushButton* smallButton(const QString& name, const QString& caption, const QString& toolTip)
{
    QPushButton* result = button(name, caption, toolTip);
    result->setFont(sansFont(7.8, Bold));
    result->setMinimumHeight(pixels(372));
    return result;
}

QPushButton* largeButton(const QString& name, const QString& caption, const QString& toolTip)
{
    QPushButton* result = smallButton(name, caption, toolTip);
    // The larger value counts for width and height separately, so a long caption widens the
    // button. The hint is taken after smallButton has set the bold font, which it must measure.
    result->setMinimumSize(pixels(1575, 612).expandedTo(result->sizeHint()));
    return result;
}

QPushButton* cancelButton(const QString& name)
{
    return largeButton(name, "ОТМЕНА", "Выход из мастера");
}

QLabel* formLabel(const QString& name, const QString& text)
{
    QLabel* result = label(name, text);
    result->setFont(sansFont(9.6, Italic));
    return result;
}

QString stepText(int step, int stepCount)
{
    return QString("Шаг %1 из %2").arg(step).arg(stepCount);
}

QLayout* stepBar(const QString& labelName, const QString& text, QPushButton* back, QPushButton* forward)
{
    QLabel* step = label(labelName, text);
    step->setFont(sansFont(12, Bold));
    return column({stretch(), step, row({back, space(8), forward, stretch()})});
}

QGroupBox* captionedFrame(const QString& name, const QString& caption, QLayout* layout)
{
    QWidget* inside = panel({}, layout);
    // A child without a font of its own would inherit the caption's bold serif from the frame.
    inside->setFont(sansFont(10));
    QGroupBox* result = frame(name, caption, tight(column({inside})));
    result->setFont(serifFont(12, Bold));
    return result;
}

QLayout* stepLayout(const Cell& body, QLayout* bar, QWidget* beside)
{
    // Filled from the right, so that Tab reaches the arrows last.
    QBoxLayout* foot = row({beside ? Cell(beside, 1) : stretch(), space(32), bar});
    // The first cell now stands at the right edge: `beside` or the stretch, then the gap, then the
    // bar at the left.
    foot->setDirection(QBoxLayout::RightToLeft);
    return tight(column({body, foot}), 8);
}

} // namespace zeb::wizard
