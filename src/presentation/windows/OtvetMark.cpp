#include "presentation/windows/OtvetMark.h"

#include "ui/windows/Controls.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace zeb {
namespace {

// The figures are measured in sides of the check box.

void addLine(QPainterPath& path, QPointF from, QPointF to)
{
    path.moveTo(from);
    path.lineTo(to);
}

/// Counter-clockwise from an angle in radians to the leftmost point.
void addArc(QPainterPath& path, QPointF centre, QSizeF radii, double from)
{
    const QRectF ellipse(centre - QPointF(radii.width(), radii.height()), 2 * radii);
    path.arcMoveTo(ellipse, qRadiansToDegrees(from));
    path.arcTo(ellipse, qRadiansToDegrees(from), 180 - qRadiansToDegrees(from));
}

QPainterPath figureOf(QChar letter)
{
    QPainterPath path;
    if (letter == u'F') {
        addArc(path, {1.9, 1}, {1.1, 1.1}, 2);
        addLine(path, {0.5, 0}, {1.5 - 1 / 1.3, 1});
    } else if (letter == u'R') {
        addLine(path, {0.5, 0}, {1.4, 0.9});
        addLine(path, {0.5, 0.9}, {1.4, 0});
    } else {
        addArc(path, {0.3, 0.5}, {0.3 / 1.1, 0.3}, 0);
        addLine(path, {0.3, 0.75}, {0.5, 0.5});
        path.addEllipse({0.3, 1.05}, 0.03, 0.03);
        path.translate(-0.25, 0); // clear of the tick
    }
    return path;
}

} // namespace

OtvetMark::OtvetMark(int index, QWidget* parent) : QWidget(parent)
{
    setObjectName(ui::indexed("PctForMark", index));
    // It may lie over a picture.
    setAutoFillBackground(true);
    hide();
}

void OtvetMark::setOption(bool correct, bool ticked)
{
    m_letters = correct ? (ticked ? "F" : "FG") : (ticked ? "R" : "");
    setVisible(!m_letters.isEmpty());
    update();
}

void OtvetMark::placeBeside(const QRect& checkBox)
{
    const int width = checkBox.width() - 1;
    setGeometry(std::max(0, checkBox.left() - width), checkBox.top(), width, checkBox.height());
}

void OtvetMark::paintEvent(QPaintEvent*)
{
    // Only one side is free beside a check box, so with the question sign the figures are drawn narrower.
    const QRectF figures = m_letters.contains(u'G') ? QRectF(-0.25, 0, 1.7, 1.1) : QRectF(0.45, 0, 1, 1);
    constexpr double kPenWidth = 2.5;
    QTransform toPixels = QTransform::fromTranslate(kPenWidth / 2, kPenWidth / 2);
    toPixels.scale((width() - kPenWidth) / figures.width(), (height() - kPenWidth) / figures.height());
    toPixels.translate(-figures.left(), 0);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QChar letter : m_letters) {
        const QColor color = letter == u'F' ? Qt::green : Qt::red;
        painter.strokePath(toPixels.map(figureOf(letter)),
                           QPen(color, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

} // namespace zeb
