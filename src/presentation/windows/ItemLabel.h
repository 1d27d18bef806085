#pragma once

#include "store/DisplayOptions.h"

#include <QLabel>

namespace zeb {

/// A style's font in a size of the caller's choice.
QFont fontOf(const StyleGroup& style, int points);

/// A text of an item. It is plain, wraps within a word that is wider than the label, and can be set in a
/// smaller size than its style asks for, so that it does not run into its neighbours.
class ItemLabel : public QLabel {
public:
    static constexpr QPoint kPadding{3, 1};

    ItemLabel(const QString& name, QWidget* parent);

    /// The font, the colours and the border.
    void applyStyle(const StyleGroup& style);

    /// The largest size in points, up to the style's, at which the text fits the room and is still legible.
    /// A slightly smaller one is preferred to breaking a word.
    int fittingPoints(QSize room) const;
    void setPoints(int points);

    /// The height of the text at a width, but no more than the room's.
    int heightWithin(QSize room) const;

    /// Fits the size of the font, and the label's height, to the text within the room.
    void fitInto(const QRect& room);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int pointsForHeight(QSize room) const;
    int textHeight(const QFont& font, QSize room, QPainter* painter = nullptr) const;

    StyleGroup m_style;
};

} // namespace zeb
