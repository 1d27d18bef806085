/*
 * Gives dialogs their modality, size, place and handling of keys. The first show event queues
 * firstShown as a command, and the window closes with Rejected if that command fails. Enter and
 * Esc become clicks on the focused or a named button, so QDialog's own handling of them is not
 * reached.
 */
#include "ui/windows/Window.h"

#include "ui/windows/Command.h"
#include "ui/windows/Keys.h"
#include "ui/windows/Placement.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>

namespace zeb::ui {
namespace {

// Climbs to the topmost parent; null when that is not a QMainWindow.
const QMainWindow* mainWindowOf(const QWidget* widget)
{
    while (widget->parentWidget())
        widget = widget->parentWidget();
    return qobject_cast<const QMainWindow*>(widget);
}

} // namespace

Window::Window(QWidget* parent, const QString& name, const QString& caption) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal); // the user guide, which has no parent, stays usable
}

void Window::setDefaultButton(QPushButton* button)
{
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
}

void Window::fixSize(QSize minimum)
{
    // Applies the style and font first, since the layout's sizes depend on them. A layout must
    // have been set.
    ensurePolished();
    QSize size = minimum.expandedTo(layout()->totalMinimumSize());
    // The height is asked for only once the width is settled, as wrapped labels need more lines in
    // a narrower window.
    size.setHeight(std::max(size.height(), layout()->totalHeightForWidth(size.width())));
    setFixedSize(size);
    centreOnScreen(*this);
}

void Window::coverMainWindow(double statusBars)
{
    QRect area = screen()->availableGeometry();
    if (const QMainWindow* main = mainWindowOf(this)) {
        area = main->screen()->availableGeometry();
        // Our own title bar will be as high as the main window's; a maximised window has no side borders.
        constexpr int kBorder = 1;
        const int titleBar = main->geometry().top() - main->frameGeometry().top();
        const auto* statusBar = main->findChild<QStatusBar*>({}, Qt::FindDirectChildrenOnly);
        const int below = statusBar ? qRound(statusBars * statusBar->height()) : 0;
        // With a title bar of 28, a status bar of 20 and `statusBars` at 1.5, the height shrinks
        // by 28 + 30 = 58 and the width by 2. Without a status bar, or with 0 of them, 5 stands in
        // for the 30.
        area.adjust(0, 0, -2 * kBorder, -(titleBar + std::max(below, 5 * kBorder)));
    }
    resize(area.size());
    move(area.topLeft());
}

void Window::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Hiding the window and showing it again does not run firstShown a second time.
    if (std::exchange(m_shown, true))
        return;
    const auto activate = [this] {
        if (!runCommand(this, [this] { firstShown(); }))
            done(Rejected);
    };
    // Queued, so it runs from the event loop once this event has been dealt with; if the window is
    // destroyed before that, the call is dropped.
    QMetaObject::invokeMethod(this, activate, Qt::QueuedConnection);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    QPushButton* button = nullptr;
    if (event->key() == Qt::Key_Escape) {
        button = m_cancelButton;
    } else if (isEnter(*event)) {
        button = qobject_cast<QPushButton*>(focusWidget());
        if (!button)
            button = m_defaultButton;
    }
    // A disabled button still uses up the key, because click does nothing on it; a hidden one
    // leaves the event ignored.
    if (button && button->isVisible())
        button->click();
    else
        event->ignore();
}

} // namespace zeb::ui
