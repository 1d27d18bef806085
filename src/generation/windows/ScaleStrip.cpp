/*
 * Draws a scale as overlapping labels that start at the same left edge, and turns the dragging of
 * a right edge into requests to the owner. DrawOtmetkaBars keeps a copy of the grades, from which
 * followMouse takes the share where a drag starts. A drag changes neither that copy nor a bar;
 * both wait for the owner to call DrawOtmetkaBars again.
 */
#include "generation/windows/ScaleStrip.h"

#include "generation/ScaleEditing.h"
#include "ui/Look.h"
#include "ui/windows/Controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace zeb {
namespace {

using namespace ui;

// In pixels. The strip's width is a multiple of kTicks, so that the ticks stand evenly.
constexpr QRect kStrip(16, 28, 500, 30);
constexpr int kTicks = 50;
constexpr int kShortTick = 7;
constexpr int kLongTick = 13;
constexpr int kGripWidth = 5;

} // namespace

ScaleStrip::ScaleStrip(Drag drag) : m_drag(std::move(drag)), Picture1(named<QWidget>("Picture1", this))
{
    setFixedSize(kStrip.size() + 2 * QSize(kStrip.x(), kStrip.y()));
    setFont(sansFont(7.8));
    Picture1->setGeometry(kStrip);
    setBackColor(Picture1, Qt::white);

    // Every bar begins at 0, and the shorter ones lie in front.
    for (int row = 0; row < kMaxGrades; ++row) {
        QLabel* bar = label(indexed("Otmetka", row));
        bar->setParent(Picture1);
        // Each new bar goes beneath the earlier ones, which leaves row 0 on top. Shares must
        // therefore rise with the row, or a bar would hide the next.
        bar->lower();
        bar->setFont(monoFont(12, Bold));
        bar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bar->setIndent(kGripWidth);
        // Without tracking, moves arrive only while a button is down, and the cursor would not
        // change over a grip.
        bar->setMouseTracking(true);
        bar->installEventFilter(this);
        Otmetka << bar;
    }
}

void ScaleStrip::DrawOtmetkaBars(const Shkala& grades)
{
    m_grades = grades;
    const int count = static_cast<int>(grades.size());
    for (int row = 0; row < kMaxGrades; ++row) {
        QLabel* bar = Otmetka[row];
        bar->setVisible(row < count);
        if (row >= count)
            continue;
        bar->resize(qRound(kStrip.width() * std::clamp(grades[row].share, 0.0F, 1.0F)), kStrip.height());
        setLabelText(bar, grades[row].mark);
        setBackColor(bar, gradeColor(row, count));
        setTextColor(bar, Qt::white);
    }
}

void ScaleStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int below = kStrip.y() + kStrip.height();
    // 28 - 13 leaves 15 pixels, so the lower numbers run from 71 to 86, the full height of the
    // widget.
    const int numberHeight = kStrip.y() - kLongTick;
    for (int tick = 0; tick <= kTicks; ++tick) {
        const int x = kStrip.x() + tick * kStrip.width() / kTicks;
        const bool numbered = tick % 5 == 0;
        const int length = numbered ? kLongTick : kShortTick;
        painter.drawLine(x, kStrip.y() - length, x, below + length - 1);
        if (!numbered)
            continue;
        for (const int top : {0, below + kLongTick})
            painter.drawText(QRect(x - kStrip.x(), top, 2 * kStrip.x(), numberHeight), Qt::AlignCenter,
                             QString::number(100 * tick / kTicks));
    }
}

bool ScaleStrip::eventFilter(QObject* watched, QEvent* event)
{
    // Other events, such as painting, pass on to the label; mouse events end here.
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (!mouse)
        return false;
    followMouse(static_cast<int>(Otmetka.indexOf(watched)), *mouse);
    return true;
}

void ScaleStrip::followMouse(int row, const QMouseEvent& event)
{
    QLabel* bar = Otmetka[row];
    const double x = event.position().x();
    // The last bar has no grip, so the top of the scale cannot be dragged.
    const bool onGrip = row + 1 < std::ssize(m_grades) && x >= bar->width() - kGripWidth && x <= bar->width();

    // A release no longer lists its button, so it ends the drag here. The bar's left edge stays
    // put while its width changes, so x remains comparable: from a share of 0.4, a move of 50
    // pixels asks for 0.4 + 50 / 500 = 0.5. The result is not clamped and can leave the range 0 to
    // 1.
    if (!event.buttons().testFlag(Qt::LeftButton))
        m_grip.reset();
    else if (event.type() != QEvent::MouseMove && onGrip)
        m_grip = {x, m_grades[row].share};
    else if (m_grip)
        m_drag(row, m_grip->share + (x - m_grip->x) / kStrip.width());
    bar->setCursor(m_grip || onGrip ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

} // namespace zeb
