#pragma once

#include <QKeyEvent>

namespace zeb::ui {

/// Either of the two Enter keys.
inline bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace zeb::ui
