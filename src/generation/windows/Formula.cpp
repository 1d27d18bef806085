/*
 * Typesets the rating formulas as outlines and paints them on a card. text() makes a Piece from
 * characters, and withIndex, series, fraction and operator+ join pieces into larger ones that keep
 * to the same origin and baseline. rating picks the formula for the algorithm, and FormulaCard
 * keeps only the finished outline. As y grows downwards, whatever stands above the baseline has
 * negative coordinates.
 */
#include "generation/windows/Formula.h"

#include "ui/Look.h"
#include "ui/windows/Controls.h"

#include <QFrame>
#include <QPainter>
#include <QPainterPath>

namespace zeb {
namespace {

using namespace ui;

// Sizes in pixels, for letters of kLetterPoints.
constexpr double kLetterPoints = 17;
constexpr double kAxis = 5.7; ///< of fraction bars and large signs, above the baseline
constexpr double kThinSpace = 3;
constexpr double kRule = 1;
constexpr double kScriptScale = 0.62;
constexpr double kSignScale = 1.6;

/// A piece of a formula: its outline, beginning at x = 0 on the baseline y = 0.
struct Piece {
    QPainterPath outline;
    double width = 0;

    double top() const { return outline.boundingRect().top(); }
    double bottom() const { return outline.boundingRect().bottom(); }

    // The width only grows, so a piece put over or under another does not shorten the whole.
    void put(const Piece& piece, double x, double y)
    {
        outline.addPath(piece.outline.translated(x, y));
        width = std::max(width, x + piece.width);
    }
};

Piece scaled(const Piece& piece, double factor)
{
    // Scaling is about the origin, so the left edge and the baseline stay where they are.
    return {QTransform::fromScale(factor, factor).map(piece.outline), piece.width * factor};
}

/// Latin letters are variables, and so in italics.
Piece text(QStringView characters)
{
    Piece piece;
    // Characters are added one by one, because the font can change from one to the next.
    for (const QChar c : characters) {
        const QFont font = serifFont(kLetterPoints, c.isLetter() ? Italic : Regular);
        piece.outline.addText(piece.width, 0, font, c);
        piece.width += QFontMetricsF(font).horizontalAdvance(c);
    }
    return piece;
}

Piece operator+(Piece left, const Piece& right)
{
    left.put(right, left.width, 0);
    return left;
}

Piece withIndex(QStringView letter, QStringView index, QStringView raised = {})
{
    Piece piece = text(letter);
    // Taken before the first put, which widens the piece: both scripts must start right after the
    // letter, one above the other.
    const double x = piece.width;
    piece.put(scaled(text(index), kScriptScale), x, 5);
    piece.put(scaled(text(raised), kScriptScale), x, -9);
    return piece;
}

/// A sum or a product over `counter` from 1 to `last`.
Piece series(QStringView signText, const QString& counter, const Piece& last)
{
    const Piece sign = scaled(text(signText), kSignScale);
    const Piece below = scaled(text(counter + "=1"), kScriptScale);
    const Piece above = scaled(last, kScriptScale);
    const double width = std::max({sign.width, below.width, above.width});
    // Half the height of the sign. With its top at -kAxis - reach, the sign extends equally far
    // above and below the axis, and the limits follow a thin space beyond its ends.
    const double reach = (sign.bottom() - sign.top()) / 2;

    Piece piece;
    piece.put(sign, (width - sign.width) / 2, -kAxis - reach - sign.top());
    piece.put(above, (width - above.width) / 2, -kAxis - reach - kThinSpace - above.bottom());
    piece.put(below, (width - below.width) / 2, -kAxis + reach + kThinSpace - below.top());
    piece.width += kThinSpace;
    return piece;
}

Piece fraction(const Piece& numerator, const Piece& denominator)
{
    const double width = std::max(numerator.width, denominator.width) + 2 * kThinSpace;
    Piece piece{.width = width};
    // Rounding puts the bar on whole pixels: -5.7 - 0.5 gives -6.2, so it fills y from -6 to -5.
    // The numerator then ends at -11.7 and the denominator begins at 0.3.
    piece.outline.addRect(0, std::round(-kAxis - kRule / 2), width, kRule);
    piece.put(numerator, (width - numerator.width) / 2, -kAxis - 2 * kThinSpace - numerator.bottom());
    piece.put(denominator, (width - denominator.width) / 2, -kAxis + 2 * kThinSpace - denominator.top());
    return piece;
}

Piece rating(RezultAlg algorithm)
{
    const auto sumTo = [](const Piece& last) { return series(u"∑", "i", last); };
    const Piece all = text(u"N");
    const Piece others = withIndex(u"N", u"o");
    const Piece result = withIndex(u"r", u"i");
    const Piece measure = withIndex(u"m", u"i", u"(S)");
    const Piece times = text(u" · ");

    switch (algorithm) {
    case RezultAlg::Plain: return fraction(sumTo(all) + result, all);
    case RezultAlg::WithBaseItems:
        return series(u"∏", "k", withIndex(u"N", u"b")) + withIndex(u"r", u"k") + times +
               fraction(sumTo(others) + result, others);
    case RezultAlg::WithDifficulty:
        return fraction(sumTo(all) + result + times + measure, sumTo(all) + measure);
    }
    // Reached only by a value that none of the cases names; the card then shows just "R = ".
    return {};
}

class FormulaCard : public QFrame {
public:
    explicit FormulaCard(const Piece& formula) : m_outline(formula.outline)
    {
        // Under the default odd-even rule, places where two outlines overlap would stay white.
        m_outline.setFillRule(Qt::WindingFill);
        setFrameShape(StyledPanel);
        setBackColor(this, Qt::white);
        // Adds about 12 pixels on either side. The 44 pixels of height leave room because the bar,
        // not the outline, is centred vertically.
        setMinimumSize(m_outline.boundingRect().size().toSize() + QSize(24, 44));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The bars of neighbouring cards lie on one line, and on whole pixels.
        painter.translate(qRound((width() - m_outline.boundingRect().width()) / 2),
                          qRound(height() / 2.0 + kAxis));
        painter.fillPath(m_outline, Qt::black);
    }

private:
    QPainterPath m_outline;
};

} // namespace

QWidget* ratingFormula(const QString& name, RezultAlg algorithm)
{
    return named<FormulaCard>(name, text(u"R = ") + rating(algorithm));
}

} // namespace zeb
