#pragma once

#include "presentation/Item.h"
#include "presentation/Shema.h"

#include <QRectF>

// Where the parts of an item stand. Everything here is in twips within the work area.

namespace zeb {

/// The side of an option's check box, and the unit of the open and closed layouts.
constexpr int kCheckSize = 372;

/// The side of a number circle's frame, and the unit of the ordering and matching layouts.
constexpr int kCircleFrameSize = 400;

/// The diameter of the circle in that frame.
constexpr int kCircleSize = 350;

struct WorkArea {
    double width = 0;
    double height = 0;
    double promptHeight = 0; ///< of the line at its bottom in which an open item's answer is typed
};

/// The blocks from which everything else follows. Those that the item's family lacks are null.
struct LayoutRects {
    QRectF sodergRect;                 ///< the content
    std::array<QRectF, 2> elementRect; ///< the first option or element of each group

    bool operator==(const LayoutRects&) const = default;
};

/// The blocks that a scheme implies. Here and in storedRects, elements are made lower where the last row
/// would otherwise lie below the area, and narrower where the last column would reach past its right edge.
LayoutRects defaultRects(const Item& item, const Shema& shema, const WorkArea& area);

/// The blocks of the item's stored geometry. One that cannot be drawn is replaced by its default.
LayoutRects storedRects(const Item& item, const WorkArea& area);

/// The same blocks in a work area of another size.
LayoutRects rescaled(const LayoutRects& rects, const WorkArea& from, const WorkArea& to);

/// The place of one option or element.
struct Place {
    int index = 0;  ///< as Elements.h counts them
    int group = 0;  ///< 1 for a matching item's second group
    QPointF marker; ///< the top left corner of its check box or circle frame
    QRectF element; ///< its text or object

    bool operator==(const Place&) const = default;
};

/// The places of the options or elements by ascending index: grids that are filled column by column and
/// shrink to fit the area. The missing side of a pair and an index from kMaxElements on have none.
std::vector<Place> placeElements(const Item& item, const LayoutRects& rects, const Shema& shema,
                                 const WorkArea& area);

/// The places of an ordering item with each element at the place that its number, from 1, names. Unchanged
/// unless the numbers give every element a place of its own.
std::vector<Place> rearranged(const std::vector<Place>& places, const std::vector<int>& numbers);

} // namespace zeb
