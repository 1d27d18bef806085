/*
 * Paints single-pixel dots in the work area, lets the mouse through and takes its parent's size at
 * each layout.
 */
#include "authoring/windows/DotGrid.h"

#include "presentation/windows/ItemView.h"

#include <QPainter>

namespace zeb {

DotGrid::DotGrid(ItemView& view) : QWidget(&view.pctCloseOpen())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
    connect(&view, &ItemView::laidOut, this, [this] { resize(parentWidget()->size()); });
}

void DotGrid::paintEvent(QPaintEvent*)
{
    constexpr int kColumns = 70;
    constexpr int kRows = 50;
    QPainter painter(this);
    for (int column = 1; column < kColumns; ++column) {
        // Multiplying before dividing keeps rounding from adding up. At a width of 700 the dots
        // stand at 10, 20 and so on to 690.
        for (int row = 1; row < kRows; ++row)
            painter.fillRect(column * width() / kColumns, row * height() / kRows, 1, 1, Qt::black);
    }
}

} // namespace zeb
