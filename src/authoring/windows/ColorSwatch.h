#pragma once

#include <QLabel>

namespace zeb {

/// A bordered patch that shows a colour, and lets the author pick another.
class ColorSwatch : public QLabel {
public:
    ColorSwatch();

    void showColor(const QColor& color);

    /// Opens the colour dialog on the colour shown. Returns the colour shown afterwards, which is the same
    /// when the dialog is cancelled.
    QColor PickOptionColor();

private:
    QColor m_color;
};

} // namespace zeb
