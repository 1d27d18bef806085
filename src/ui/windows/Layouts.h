#pragma once

#include <QBoxLayout>
#include <QGroupBox>

#include <variant>
#include <vector>

// Layouts written so that the code reads like the picture:
//
//     setLayout(column({{list, 1}, row({stretch(), ok, cancel})}));

namespace zeb::ui {

/// A widget, a nested layout or a gap, with its share of the spare room.
struct Cell {
    Cell(QWidget* widget, int share = 0) : content(widget), share(share) {}
    Cell(QLayout* layout, int share = 0) : content(layout), share(share) {}
    Cell(int gap, int share) : content(gap), share(share) {}

    std::variant<QWidget*, QLayout*, int> content;
    int share;
};

/// A gap that takes spare room.
inline Cell stretch(int share = 1)
{
    return {0, share};
}

/// A gap of so many pixels.
inline Cell space(int pixels)
{
    return {pixels, 0};
}

QBoxLayout* row(const std::vector<Cell>& cells);
QBoxLayout* column(const std::vector<Cell>& cells);

/// The layout without margins and, unless given, without spacing.
QBoxLayout* tight(QBoxLayout* layout, int spacing = 0);

/// A frame with a caption around a layout.
QGroupBox* frame(const QString& name, const QString& caption, QLayout* layout);

/// A plain widget around a layout.
QWidget* panel(const QString& name, QLayout* layout);

} // namespace zeb::ui
