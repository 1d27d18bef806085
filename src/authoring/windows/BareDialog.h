#pragma once

#include "ui/windows/Window.h"

namespace zeb {

/// A dialog without a title bar, which is left only through its own buttons.
class BareDialog : public ui::Window {
protected:
    BareDialog(QWidget* parent, const QString& name);

    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zeb
