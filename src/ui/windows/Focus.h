#pragma once

#include <QFocusEvent>

namespace zeb::ui {

/// Whether the event is the focus going to another control. A pop-up menu or another window only borrows it.
inline bool leavesControl(const QEvent& event)
{
    if (event.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace zeb::ui
