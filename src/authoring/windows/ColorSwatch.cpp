#include "authoring/windows/ColorSwatch.h"

#include "ui/windows/Controls.h"

#include <QColorDialog>

namespace zeb {

ColorSwatch::ColorSwatch()
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMinimumSize(48, 24);
}

void ColorSwatch::showColor(const QColor& color)
{
    m_color = color;
    ui::setBackColor(this, color);
    ui::setTextColor(this, Qt::darkGray);
}

QColor ColorSwatch::PickOptionColor()
{
    QColorDialog dialog(m_color, window());
    dialog.setObjectName("OpenLog");
    // Eight bits a channel, as a bank stores it: anything finer would never equal a stored colour.
    if (dialog.exec() == QDialog::Accepted)
        showColor(QColor(dialog.selectedColor().rgb()));
    return m_color;
}

} // namespace zeb
