/*
 * Paints a layout scheme as a checkable button: one or two blocks on a background, with bars for
 * rows of text. paintEvent splits the picture by the scheme and the family, and paintRows fills a
 * block with its columns.
 */
#include "authoring/windows/SchemeSketch.h"

#include "ui/Look.h"
#include "ui/Twips.h"

#include <QPainter>

namespace zeb {
namespace {

constexpr int kFrameWidth = 3;
constexpr int kPadding = 6;
constexpr int kRowHeight = 12;
constexpr QColor kSketchBlue(0xb9, 0xd5, 0xf7);
constexpr QColor kBlockBlue(0x4a, 0x7f, 0xd0);

QRect shrunk(const QRect& rect, int by)
{
    return rect.adjusted(by, by, -by, -by);
}

void paintRows(QPainter& painter, const QRect& area, int columns, const QColor& color)
{
    // The column count divides the width, so it must be at least 1. An area 60 high from y = 0
    // gets 60 / 12 = 5 rows; its centre is 29, so they start at 29 - 4 * 12 / 2 = 5 and the last
    // lies at 53.
    constexpr int kIndent = 4;
    const int rows = area.height() / kRowHeight;
    const int top = area.center().y() - (rows - 1) * kRowHeight / 2;
    // Whole pixels only: 91 wide in two columns gives 45 each, and the odd pixel stays free at the
    // right.
    const int width = area.width() / columns;
    for (int column = 0; column < columns; ++column) {
        const int left = area.left() + column * width;
        if (column > 0)
            painter.fillRect(left, area.top(), 1, area.height(), color);
        for (int row = 0; row < rows; ++row)
            painter.fillRect(left + kIndent, top + row * kRowHeight, width - 2 * kIndent + 1, 2, color);
    }
}

} // namespace

SchemeSketch::SchemeSketch(Family family, const Shema& shema) : m_family(family), m_shema(shema)
{
    setCheckable(true);
    // Works among buttons with the same parent, so sketches to choose between must share one.
    setAutoExclusive(true);
    setCursor(Qt::PointingHandCursor);
    // Room for the frame is included whether or not the sketch is chosen, so choosing it does not
    // move the picture.
    setFixedSize(ui::pixels(2172, 1452) + 2 * QSize(kFrameWidth, kFrameWidth));
}

void SchemeSketch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect picture = shrunk(rect(), kFrameWidth);
    // The picture is painted over this fill, which leaves a red frame of kFrameWidth when chosen
    // and otherwise a blue line one pixel wide.
    painter.fillRect(isChecked() ? rect() : shrunk(picture, -1), isChecked() ? QColor(Qt::red) : kBlockBlue);
    // For Order the first column count decides only the background; the rows below take theirs
    // from columns[1].
    const bool plainList = m_family == Family::Order && m_shema.columns[0] == 1;
    painter.fillRect(picture, plainList ? QColor(Qt::white) : kSketchBlue);

    QRect first = shrunk(picture, kPadding);
    QRect second = first;
    if (m_family != Family::Order) {
        if (!m_shema.stacked) {
            // In a picture from x = 0 to 99 the centre is 49, so the first block ends at 46 and
            // the second starts at 52.
            first.setRight(picture.center().x() - kPadding / 2);
            second.setLeft(first.right() + kPadding);
        } else {
            first.setBottom(picture.center().y() - kPadding / 2);
            second.setTop(first.bottom() + kPadding);
        }
        painter.fillRect(first, kBlockBlue);
    }
    // In the other families that have a first block, it stays a plain area without rows.
    if (m_family == Family::Sootv)
        paintRows(painter, first, m_shema.columns[0], Qt::white);
    paintRows(painter, second, m_shema.columns[1], ui::kTitleBlue);
}

} // namespace zeb
