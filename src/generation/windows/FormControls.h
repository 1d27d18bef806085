#pragma once

#include "ui/windows/Controls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>

#include <array>
#include <functional>

// What the windows of test generation are put together from.

namespace zeb {

/// The control array `name`(0), (1), ... of option buttons, each with its index for an id.
QButtonGroup* optionButtons(QObject* owner, const QString& name, const QStringList& captions,
                            bool wrapping = false);

/// An option button whose caption wraps at the width that the layout gives it.
class WrappingOption : public QRadioButton {
public:
    explicit WrappingOption(const QString& caption);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    /// The room that the indicator and its gap take from the caption.
    int indicatorWidth() const;
    QString wrappedCaption(int width) const;
};

/// Selects the option button that stands for a stored code, which is its position from 1.
template <typename Code>
void selectCode(QButtonGroup* options, Code code)
{
    options->button(static_cast<int>(code) - 1)->setChecked(true);
}

template <typename Code>
Code selectedCode(const QButtonGroup* options)
{
    return static_cast<Code>(options->checkedId() + 1);
}

/// Not a QButtonGroup: Tab stops at only one button of a group, which may be a disabled one.
using CheckBoxes = QList<QAbstractButton*>;

/// The control array `name`(0), (1), ... of check boxes.
CheckBoxes checkBoxes(const QString& name, const QStringList& captions);

/// The states of an array of three check boxes.
using ThreeTicks = std::array<bool, 3>;
void tick(const CheckBoxes& boxes, const ThreeTicks& states);
ThreeTicks ticks(const CheckBoxes& boxes);

/// A frame with a blue caption, whose controls are black and in `textFont`.
QGroupBox* captionedFrame(const QString& name, const QString& caption, double captionPoints,
                          const QFont& textFont, QLayout* layout);

/// Lets a panel scroll where the screen is too small for it.
QWidget* scrolling(QWidget* panel);

/// A window's menu bar whose entries `name`(1), (2), ... are commands themselves.
QMenuBar* commandBar(QWidget* window, const QString& name, const QStringList& captions,
                     const std::function<void(int index)>& command);

/// For a control that has answered `focusOut` with a message. The click that took the focus is still on its
/// way, but its release is lost: it would leave a button pressed. This drops it.
void dropClickBehind(const QEvent& focusOut);

} // namespace zeb
