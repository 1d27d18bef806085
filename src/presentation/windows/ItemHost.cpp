#include "presentation/windows/ItemHost.h"

#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Placement.h"

namespace zeb {

void coverScreen(QWidget& window)
{
    // Some window managers keep a dialog from covering the screen, so it is an ordinary window that is still
    // modal.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::coverScreenFixed(window);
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
