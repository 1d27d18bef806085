#include "generation/windows/FormControls.h"

#include "ui/Look.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Menus.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QRadioButton>
#include <QScrollArea>

namespace zeb {

using namespace ui;

namespace {

/// Swallows the next press of a mouse button, if that comes before the event loop runs again.
class PressFilter : public QObject {
public:
    PressFilter() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        qApp->removeEventFilter(this);
        return true;
    }
};

} // namespace

QButtonGroup* optionButtons(QObject* owner, const QString& name, const QStringList& captions)
{
    auto* group = new QButtonGroup(owner);
    for (int i = 0; i < captions.size(); ++i)
        group->addButton(named<QRadioButton>(indexed(name, i), captions[i]), i);
    return group;
}

CheckBoxes checkBoxes(const QString& name, const QStringList& captions)
{
    CheckBoxes boxes;
    for (int i = 0; i < captions.size(); ++i)
        boxes << named<QCheckBox>(indexed(name, i), captions[i]);
    return boxes;
}

void tick(const CheckBoxes& boxes, const ThreeTicks& states)
{
    for (int i = 0; i < std::ssize(states); ++i)
        boxes[i]->setChecked(states[i]);
}

ThreeTicks ticks(const CheckBoxes& boxes)
{
    return {boxes[0]->isChecked(), boxes[1]->isChecked(), boxes[2]->isChecked()};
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
    auto* bar = new MenuBar;
    for (int index = 1; index <= captions.size(); ++index)
        addMenuEntry(bar, indexed(name, index), captions[index - 1], window, std::bind_front(command, index));
    return bar;
}

void dropClickBehind(const QEvent& focusOut)
{
    if (static_cast<const QFocusEvent&>(focusOut).reason() == Qt::MouseFocusReason)
        new PressFilter;
}

} // namespace zeb
