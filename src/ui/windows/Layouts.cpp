/*
 * Builds Qt box layouts from lists of cells. row and column differ only in the direction they give
 * to box, and frame and panel wrap a finished layout in a named widget.
 */
#include "ui/windows/Layouts.h"

#include "ui/windows/Controls.h"

namespace zeb::ui {
namespace {

QBoxLayout* box(QBoxLayout::Direction direction, const std::vector<Cell>& cells)
{
    // Has no parent yet: the widget or outer layout that receives it becomes its owner.
    auto* layout = new QBoxLayout(direction);
    for (const Cell& cell : cells) {
        // get_if yields null for a type that is not held, so the last two branches see only gaps.
        // There {0, 1} becomes a stretch and {8, 0} a space of 8 pixels.
        if (const auto* widget = std::get_if<QWidget*>(&cell.content))
            layout->addWidget(*widget, cell.share);
        else if (const auto* nested = std::get_if<QLayout*>(&cell.content))
            layout->addLayout(*nested, cell.share);
        else if (cell.share > 0)
            layout->addStretch(cell.share);
        else
            layout->addSpacing(std::get<int>(cell.content));
    }
    return layout;
}

} // namespace

QBoxLayout* row(const std::vector<Cell>& cells)
{
    return box(QBoxLayout::LeftToRight, cells);
}

QBoxLayout* column(const std::vector<Cell>& cells)
{
    return box(QBoxLayout::TopToBottom, cells);
}

QBoxLayout* tight(QBoxLayout* layout, int spacing)
{
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

QGroupBox* frame(const QString& name, const QString& caption, QLayout* layout)
{
    auto* box = named<QGroupBox>(name, literalCaption(caption));
    box->setLayout(layout);
    return box;
}

QWidget* panel(const QString& name, QLayout* layout)
{
    auto* widget = named<QWidget>(name);
    widget->setLayout(layout);
    return widget;
}

} // namespace zeb::ui
