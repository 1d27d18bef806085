/*
 * Supplies the controls that forms share: arrays of option buttons and check boxes, captioned
 * frames, scrolling panels and menu bars. Buttons and boxes are numbered from 0, menu entries from
 * 1. WrappingOption breaks its caption with wrappedCaption both for measuring and for painting, so
 * the height it asks for fits the lines it draws. dropClickBehind creates a PressFilter, which
 * sees to its own removal.
 */
#include "generation/windows/FormControls.h"

#include "ui/Look.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Menus.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

namespace zeb {

using namespace ui;

namespace {

/// Swallows the next press of a mouse button, or the second press of a double click, if that comes before
/// the event loop runs again.
class PressFilter : public QObject {
public:
    PressFilter() : QObject(qApp)
    {
        // On the application object the filter sees a press before the widget under the mouse
        // does. deleteLater takes effect once control is back in the event loop, which ends the
        // wait if no press has come.
        qApp->installEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        // Removed at once, so that a second press before the deletion gets through.
        qApp->removeEventFilter(this);
        return true;
    }
};

} // namespace

WrappingOption::WrappingOption(const QString& caption) : QRadioButton(caption)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::RadioButton);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingOption::heightForWidth(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize caption = fontMetrics().size(0, wrappedCaption(width));
    return style()->sizeFromContents(QStyle::CT_RadioButton, &option, caption, this).height();
}

QSize WrappingOption::minimumSizeHint() const
{
    // No word is to be broken, so the narrowest width is the indicator plus the longest word, and
    // the height is that of the caption wrapped at this width.
    int widestWord = 0;
    for (const QString& word : text().split(u' ', Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, fontMetrics().horizontalAdvance(word));
    const int width = indicatorWidth() + widestWord;
    return {width, heightForWidth(width)};
}

void WrappingOption::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = wrappedCaption(width());
    painter.drawControl(QStyle::CE_RadioButton, option);
}

int WrappingOption::indicatorWidth() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_RadioButton, &option, {}, this).width();
}

QString WrappingOption::wrappedCaption(int width) const
{
    QTextLayout layout(text(), font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line needs its width before the next is created, as the width decides where the
        // next one starts. The lower limit of 1 covers a button no wider than its indicator.
        line.setLineWidth(std::max(1, width - indicatorWidth()));
        lines << text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(u'\n');
}

QButtonGroup* optionButtons(QObject* owner, const QString& name, const QStringList& captions, bool wrapping)
{
    auto* group = new QButtonGroup(owner);
    for (int i = 0; i < captions.size(); ++i) {
        QRadioButton* option = wrapping ? new WrappingOption(captions[i]) : new QRadioButton(captions[i]);
        option->setObjectName(indexed(name, i));
        // The id is the index from 0, which selectCode and selectedCode shift by one against the
        // stored code. The group does not own its buttons.
        group->addButton(option, i);
    }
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
    // The font and colour of the box would pass on to its controls, so each direct child gets its
    // own. The controls must therefore be in the layout before it is passed in.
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
    // Focus lost by Tab or by a change of window has no click behind it, and a filter could then
    // swallow an unrelated press.
    if (static_cast<const QFocusEvent&>(focusOut).reason() == Qt::MouseFocusReason)
        new PressFilter;
}

} // namespace zeb
