#include "ui/windows/Placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zeb::ui {
namespace {

const QScreen& screenOfOwner(const QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget() : &window;
    return *owner->screen();
}

/// Once a window is on the screen, and so its frame is known, fits it into the screen's free area and keeps
/// that size. Maximised instead, it would keep a way to be resized.
class SizeLock : public QObject {
public:
    explicit SizeLock(QWidget& window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show && m_window.windowHandle()) {
            m_window.windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && m_window.windowHandle()->isExposed()) {
            const QRect area = screenOfOwner(m_window).availableGeometry();
            m_window.setFixedSize(area.size().shrunkBy(m_window.windowHandle()->frameMargins()));
            m_window.move(area.topLeft());
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

void centreOnScreen(QWidget& window)
{
    QRect place = window.rect();
    place.moveCenter(screenOfOwner(window).availableGeometry().center());
    window.setGeometry(place);
}

void coverScreenFixed(QWidget& window)
{
    // Fixed from the start, so that the window manager gives the frame no handle to resize it by.
    const QRect area = screenOfOwner(window).availableGeometry();
    window.setGeometry(area);
    window.setFixedSize(area.size());
    new SizeLock(window);
}

} // namespace zeb::ui
