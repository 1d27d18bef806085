/*
 * Draws how a node's items are spread over difficulty, with one bar per hundredth and its height
 * as a share of all the node's items. The widget keeps a copy of the figures and repaints from it;
 * without one it shows an empty frame. Chart does the drawing in twips and converts to pixels only
 * when it calls the painter, so its layout is computed from the size at each repaint.
 */
#include "itemlist/windows/MeraHistogram.h"

#include "ui/Look.h"
#include "ui/Twips.h"

#include <QPainter>

namespace zeb {
namespace {

constexpr QColor kGray(128, 128, 128);

/// Draws in twips.
class Chart {
public:
    Chart(QPainter& painter, QSize size)
        : m_painter(painter), m_width(ui::twips(size.width())), m_height(ui::twips(size.height())),
          m_y0(m_height - 400)
    {
    }

    void drawAxes()
    {
        line(kGray, 100, m_y0, m_width - 100, m_y0);
        line(kGray, kX0, 100, kX0, m_height - 100);
        for (int i = 0; i <= kXTicks; ++i) {
            // Every second tick is longer and labelled: tick 2 reads "0,1" and tick 20 reads "
            // 1".
            const bool major = i % 2 == 0;
            line(QPen(Qt::black), xTick(i), m_y0, xTick(i), m_y0 + (major ? 100 : 50));
            if (major && i > 0)
                text(xTick(i) - 120, m_y0 + 100, i == kXTicks ? "  1" : "0," + QString::number(i / 2));
        }
        for (int j = 0; j <= kYTicks; ++j) {
            const bool major = j % 2 == 0;
            line(kGray, kX0 - (major ? 100 : 50), yTick(j), kX0, yTick(j));
            if (major && j > 0)
                text(kX0 - 400, yTick(j) - 150, QString::number(j / 2) + "0%");
        }
    }

    void drawBars(const MeraCounts& counts, int total, const QPen& pen)
    {
        const double base = m_y0 - 10;
        // The tick for 60% sets the scale, so 5 items of 20 rise to 25/60 of the way to it. Higher
        // shares go on above that tick, and max() stops them at the top edge.
        const double perPercent = (base - yTick(kYTicks)) / 60;
        const double perHundredth = (xTick(kXTicks) - kX0) / 100;
        for (const auto& [hundredths, count] : counts) {
            const double x = kX0 + perHundredth * hundredths;
            // Skips difficulties too far above 1 to fit. The division by total is reached only
            // with a counted item, so total must include the items in counts.
            if (x < m_width)
                line(pen, x, base, x, std::max(base - 100.0 * count / total * perPercent, 0.0));
        }
    }

private:
    static constexpr double kX0 = 500;
    static constexpr int kXTicks = 20; ///< up to the difficulty 1
    static constexpr int kYTicks = 12; ///< up to 60 %

    // Dividing by two more than the number of ticks leaves two free intervals beyond the last one;
    // yTick() does the same.
    double xTick(int i) const { return kX0 + (m_width - kX0) * i / (kXTicks + 2); }
    double yTick(int j) const { return m_y0 - m_y0 * j / (kYTicks + 2); }

    void line(const QPen& pen, double x1, double y1, double x2, double y2)
    {
        m_painter.setPen(pen);
        m_painter.drawLine(ui::pixels(x1), ui::pixels(y1), ui::pixels(x2), ui::pixels(y2));
    }

    void text(double left, double top, const QString& text)
    {
        m_painter.setPen(kGray);
        // drawText() places the baseline, so the ascent is added to make top the upper edge of the
        // text.
        m_painter.drawText(ui::pixels(left), ui::pixels(top) + m_painter.fontMetrics().ascent(), text);
    }

    QPainter& m_painter;
    double m_width;
    double m_height;
    double m_y0;
};

} // namespace

MeraHistogram::MeraHistogram()
{
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void MeraHistogram::DrawMeraHistogram(NodeCharacteristics node)
{
    m_node = std::move(node);
    update();
}

void MeraHistogram::clear()
{
    m_node.reset();
    update();
}

void MeraHistogram::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_node)
        return;
    QPainter painter(this);
    // Keeps the chart inside the frame, and the shift below puts its origin at the inner corner.
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    painter.setFont(ui::sansFont(8));

    Chart chart(painter, contentsRect().size());
    chart.drawAxes();
    // The wide green bars come first, so that a thin red one at the same difficulty stays visible
    // on top. The flat cap ends a bar at its value instead of half a pen width beyond.
    chart.drawBars(m_node->mera2, m_node->NodeTZCount, QPen(Qt::green, 3, Qt::SolidLine, Qt::FlatCap));
    chart.drawBars(m_node->mera3, m_node->NodeTZCount, QPen(Qt::red, 1));
}

} // namespace zeb
