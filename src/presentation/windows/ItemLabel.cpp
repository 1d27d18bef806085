/*
 * Measures and draws an item's text with one routine, textHeight, so that the measured lines are
 * the painted ones. Fitting first looks for the largest size at which the wrapped text is low
 * enough, then tries a smaller one that keeps the widest word whole. The style keeps the size that
 * was asked for and the widget's font the one that was chosen, so each fit starts from the style
 * again and can grow back.
 */
#include "presentation/windows/ItemLabel.h"

#include "ui/Look.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <qdrawutil.h>

namespace zeb {
namespace {

constexpr int kSmallestPoints = 7;
constexpr int kLargestPoints = 400;

/// More than a screen holds in the smallest font. Laying out the rest of a text would only take time.
constexpr int kMostCharacters = 50'000;

// A line may break after a hyphen, so "well-known" is measured as "well-" and "known". Line breaks
// and runs of spaces count as one space.
qreal widestWord(QString text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& word : text.replace(u'-', "- ").simplified().split(u' '))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

QFont fontOf(const StyleGroup& style, int points)
{
    QFont font = ui::font(style.fontName, points);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikethru);
    return font;
}

ItemLabel::ItemLabel(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    hide();
}

void ItemLabel::applyStyle(const StyleGroup& style)
{
    m_style = style;
    // A font needs a size of at least one point.
    m_style.fontSize = std::clamp(style.fontSize, 1, kLargestPoints);
    setPoints(m_style.fontSize);

    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, style.foreColor);
    colors.setColor(QPalette::Window, style.backColor);
    setPalette(colors);
    setAutoFillBackground(style.opaque);
    setFrameShape(style.contour ? Box : NoFrame);
}

// The word's width is scaled in proportion to the size. At 20 points, a word of 250 pixels on a
// line of 200 gives 16 less 0.25, so 15, which is accepted because it is not below 13, two thirds
// of the style's 20. A word of 400 pixels would need 9, so the size stays 20 and the word is
// broken.
int ItemLabel::fittingPoints(QSize room) const
{
    const int largest = pointsForHeight(room);
    const qreal word = widestWord(text().left(kMostCharacters), fontOf(m_style, largest));
    const int line = std::max(1, room.width() - 2 * kPadding.x());
    if (word <= line)
        return largest;
    const int unbroken = qFloor(largest * line / word - 0.25); // hinting keeps widths from scaling exactly
    return unbroken >= std::max(kSmallestPoints, m_style.fontSize * 2 / 3) ? unbroken : largest;
}

int ItemLabel::pointsForHeight(QSize room) const
{
    const auto fits = [&](int points) { return textHeight(fontOf(m_style, points), room) <= room.height(); };
    if (m_style.fontSize <= kSmallestPoints || fits(m_style.fontSize))
        return m_style.fontSize;

    int fitting = kSmallestPoints;
    // Halves the range between a size that is accepted and one known to be too large: from 7 and
    // 20 it tries 13, then 16 or 10. The smallest size is never tested, so it is the result even
    // when the text does not fit.
    for (int tooLarge = m_style.fontSize; tooLarge - fitting > 1;) {
        const int middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void ItemLabel::setPoints(int points)
{
    setFont(fontOf(m_style, points));
}

// Measures in the current font, so the size has to be set first.
int ItemLabel::heightWithin(QSize room) const
{
    return std::min(textHeight(font(), room), room.height());
}

void ItemLabel::fitInto(const QRect& room)
{
    setPoints(fittingPoints(room.size()));
    setGeometry(room.left(), room.top(), room.width(), heightWithin(room.size()));
}

void ItemLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The base class is not asked to paint: it would break the lines in its own way, and the
    // measured height would no longer match.
    textHeight(font(), size(), &painter);
    if (frameShape() != NoFrame)
        qDrawPlainRect(&painter, rect(), Qt::black);
}

/// Breaks the text into lines until they pass the room's bottom, and draws them if there is a painter.
int ItemLabel::textHeight(const QFont& font, QSize room, QPainter* painter) const
{
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A text layout is a single paragraph and does not break at a newline, but it does at a line
    // separator.
    QTextLayout layout(text().left(kMostCharacters).replace(u'\n', QChar::LineSeparator), font);
    layout.setTextOption(option);

    int height = 2 * kPadding.y();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, room.width() - 2 * kPadding.x()));
        // The height already counts the padding at both ends, so one of them is taken off: the
        // first line starts at 1.
        line.setPosition(QPoint(kPadding.x(), height - kPadding.y()));
        height += qCeil(line.height());
        // One line too many is enough to know that the text does not fit. That line is still drawn
        // and is cut off at the label's edge.
        if (height > room.height())
            break;
    }
    layout.endLayout();

    if (painter)
        layout.draw(painter, {});
    return height;
}

} // namespace zeb
