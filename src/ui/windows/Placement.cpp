#include "ui/windows/Placement.h"

#include <QScreen>
#include <QWidget>

namespace zeb::ui {

void centreOnScreen(QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget() : &window;
    QRect place = window.rect();
    place.moveCenter(owner->screen()->availableGeometry().center());
    window.setGeometry(place);
}

} // namespace zeb::ui
