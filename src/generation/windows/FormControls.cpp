#include "generation/windows/FormControls.h"

#include "ui/Look.h"
#include "ui/windows/Command.h"
#include "ui/windows/Layouts.h"

#include <QFocusEvent>
#include <QScrollArea>

namespace zeb {

using namespace ui;

void tick(QButtonGroup* boxes, const ThreeTicks& states)
{
    for (int i = 0; i < std::ssize(states); ++i)
        boxes->button(i)->setChecked(states[i]);
}

ThreeTicks ticks(const QButtonGroup* boxes)
{
    return {boxes->button(0)->isChecked(), boxes->button(1)->isChecked(), boxes->button(2)->isChecked()};
}

QGroupBox* captionedFrame(const QString& name, const QString& caption, double captionPoints,
                          const QFont& textFont, QLayout* layout)
{
    QGroupBox* box = frame(name, caption, layout);
    box->setFont(serifFont(captionPoints, Bold));
    setTextColor(box, kTitleBlue);
    for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setFont(textFont);
        setTextColor(control, Qt::black);
    }
    return box;
}

QWidget* scrolling(QWidget* panel)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(panel);
    return area;
}

QMenuBar* commandBar(QWidget* window, const QString& name, const QStringList& captions,
                     const std::function<void(int index)>& command)
{
    auto* bar = new QMenuBar(window);
    bar->setNativeMenuBar(false); // a desktop's own bar shows menus only
    setBackColor(bar, kDialogGrey);
    for (int index = 1; index <= captions.size(); ++index) {
        QAction* entry = action(bar, indexed(name, index), captions[index - 1]);
        bar->addAction(entry);
        onClick(entry, window, [command, index] { command(index); });
    }
    return bar;
}

bool leavesControl(const QEvent& event)
{
    if (event.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace zeb
