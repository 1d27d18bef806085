#pragma once

#include <QWidget>

namespace zeb {

class ItemView;

/// The dots under an item in the designer: the inner points of a grid of 70 by 50 cells.
class DotGrid : public QWidget {
public:
    /// Lies in the view's work area, and follows its size.
    explicit DotGrid(ItemView& view);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zeb
