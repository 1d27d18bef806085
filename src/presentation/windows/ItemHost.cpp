#include "presentation/windows/ItemHost.h"

#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

#include <QScreen>

namespace zeb {

void coverScreen(QWidget& window)
{
    // Some window managers maximise no dialog, so it is an ordinary window that is still modal.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const QWidget* owner = window.parentWidget() ? window.parentWidget() : &window;
    window.setGeometry(owner->screen()->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
}

QWidget* buttonBar(const QString& name, QLayout* buttons)
{
    constexpr int kGap = 2;
    buttons->setSpacing(kGap);
    QWidget* bar = ui::panel(name, buttons);
    buttons->setContentsMargins(kGap, kGap, kGap, kGap);
    bar->setMinimumHeight(ui::pixels(420));
    ui::setBackColor(bar, ui::kTitleBlue);
    return bar;
}

} // namespace zeb
