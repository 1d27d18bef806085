#include "ui/windows/Background.h"

#include "ui/Look.h"
#include "ui/Twips.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

namespace zeb::ui {
namespace {

// In twips.
constexpr int kShadowOffset = 50;
constexpr int kTitleMargin = 10;
constexpr int kBannerLineStep = 700;

struct Title {
    QStringList lines;
    double points;
    QColor color;
    QPoint origin; ///< the top left corner of the first line's shadow, in twips
};

/// The painting is laid out over the whole window: the bands over its outer height, the banner by its
/// outer size, both from the top of its inner area, which begins below a menu bar. The widget may be a
/// part of that area.
struct Canvas {
    QSize outer;  ///< in pixels
    QPoint inner; ///< the inner area's top left corner, in the widget's pixels
};

Canvas canvasOf(const QWidget& widget)
{
    const QWidget* window = widget.window();
    QPoint inner = -widget.mapTo(window, QPoint());
    if (const auto* main = qobject_cast<const QMainWindow*>(window); main && main->menuWidget())
        inner.ry() += main->menuWidget()->height();
    const QSize frame = window->frameGeometry().size();
    return {frame.expandedTo(window->size()), inner};
}

Title titleOf(Background mode, QSize size)
{
    const QPoint corner(kTitleMargin, kTitleMargin);
    switch (mode) {
    case Background::Wizard: return {{"Мастер Тестового Задания"}, 19.8, Qt::white, corner};
    case Background::Results: return {{"Результаты тестирования"}, 28.8, Qt::red, corner};
    case Background::Banner: break;
    }
    return {{"Конструктор Тестов ", "Орвента ", "Тестирования "},
            36,
            Qt::white,
            {twips(size.width()) / 9, twips(size.height()) / 5}};
}

} // namespace

void PaintFormBackground(QWidget& widget, Background mode)
{
    const Canvas canvas = canvasOf(widget);
    QPainter painter(&widget);
    // The blue falls by 205 over the outer height, so that the bottom of the inner area stays a little
    // lighter.
    QLinearGradient blue(0, canvas.inner.y(), 0, canvas.inner.y() + canvas.outer.height());
    blue.setColorAt(0, QColor(0, 0, 255));
    blue.setColorAt(1, QColor(0, 0, 50));
    painter.fillRect(widget.rect(), blue);

    const Title title = titleOf(mode, canvas.outer);
    painter.setFont(serifFont(title.points, BoldItalic));
    const int ascent = painter.fontMetrics().ascent();
    for (const int offset : {0, kShadowOffset}) {
        painter.setPen(offset == 0 ? QColor(Qt::black) : title.color);
        QPoint place = title.origin + QPoint(offset, offset);
        for (const QString& line : title.lines) {
            painter.drawText(canvas.inner + QPoint(pixels(place.x()), pixels(place.y()) + ascent), line);
            place.ry() += kBannerLineStep;
        }
    }
}

} // namespace zeb::ui
