#include "ui/windows/Background.h"

#include "ui/Look.h"
#include "ui/Twips.h"

#include <QPainter>
#include <QWidget>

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
    QPainter painter(&widget);
    QLinearGradient blue(0, 0, 0, widget.height());
    blue.setColorAt(0, QColor(0, 0, 255));
    blue.setColorAt(1, QColor(0, 0, 50));
    painter.fillRect(widget.rect(), blue);

    const Title title = titleOf(mode, widget.size());
    painter.setFont(serifFont(title.points, BoldItalic));
    const int ascent = painter.fontMetrics().ascent();
    for (const int offset : {0, kShadowOffset}) {
        painter.setPen(offset == 0 ? QColor(Qt::black) : title.color);
        QPoint place = title.origin + QPoint(offset, offset);
        for (const QString& line : title.lines) {
            painter.drawText(pixels(place.x()), pixels(place.y()) + ascent, line);
            place.ry() += kBannerLineStep;
        }
    }
}

} // namespace zeb::ui
