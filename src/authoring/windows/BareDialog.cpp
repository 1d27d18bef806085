/*
 * Draws its own border and ignores close requests from the window system, while a close() from the
 * program goes through.
 */
#include "authoring/windows/BareDialog.h"

#include "ui/Look.h"
#include "ui/windows/Controls.h"

#include <QCloseEvent>
#include <QPainter>

namespace zeb {

BareDialog::BareDialog(QWidget* parent, const QString& name) : Window(parent, name, {})
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui::setBackColor(this, ui::kDialogGrey);
}

void BareDialog::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous())
        event->ignore();
    else
        Window::closeEvent(event);
}

void BareDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(ui::kTitleBlue, 4));
    // The pen is centred on the edge, so only about two of its four pixels show.
    painter.drawRect(rect());
}

} // namespace zeb
