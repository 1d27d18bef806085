/*
 * Works out where an item's parts stand, in two stages. First come the blocks, from the scheme
 * alone or with stored fractions laid over them; a group has a block for its first element only.
 * From that block a grid of equal cells is then spread out and shrunk where it exceeds the room.
 * The second stage also serves the first: elements are placed on trial, and their block is made
 * narrower or lower if some would lie out of sight.
 */
#include "presentation/Layout.h"

#include "presentation/Elements.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zeb {
namespace {

/// Stored geometry is worked out from these very roundings, so they are kept to the twip.
double quotient(double a, int b)
{
    // The division is between integers and drops the remainder: quotient(8186, 4) is 2046. So b
    // must not be 0.
    const int whole = roundHalfEven(a) / b;
    return whole;
}

// 7 elements in 3 columns need (7 + 2) / 3 = 3 rows. An empty group still gets one row, because
// callers divide by the result; columns must be at least 1.
int rowsOf(int count, int columns)
{
    return std::max(1, (count + columns - 1) / columns);
}

// Around the text of an ordering or matching element: from its circle's left edge to it, all the room
// beside it, and the gap below it.
const double kCircleLead = std::trunc(1.3 * kCircleFrameSize);
// In double arithmetic 2.3 * 400 falls just short of 920, so the truncation leaves 919.
const double kCircleRoom = std::trunc(2.3 * kCircleFrameSize);
constexpr int kCircleRowGap = kCircleFrameSize / 4;

QRectF singleRect(double left, double top, double width, double height)
{
    return {toSingle(left), toSingle(top), toSingle(width), toSingle(height)};
}

// Keeps one check box's width free on both sides and the prompt line's height at the bottom. The
// element blocks stay null.
LayoutRects LayoutOpenTZ(const WorkArea& area)
{
    constexpr double w = kCheckSize;
    return {{w, 0, area.width - 2 * w, area.height - area.promptHeight}, {}};
}

// An option is set in by the room for its check box, which is taken off its width again. Side by
// side in an area 12000 wide, one column begins at 6000 + 372 = 6372 and is 6372 - 744 = 5628
// wide, so it ends exactly at 12000.
LayoutRects LayoutCloseTZ(int count, const Shema& shema, const WorkArea& area)
{
    constexpr double w = kCheckSize;
    const int columns = shema.columns[0];
    const int rows = rowsOf(count, columns);
    const double halfWidth = quotient(area.width, 2);
    const double halfHeight = quotient(area.height, 2);
    const double rowGap = quotient(w, 4);
    if (shema.stacked) {
        return {{w, 0, area.width - 2 * w, halfHeight - w},
                {QRectF(2 * w, halfHeight, quotient(area.width, columns) - 2 * w,
                        quotient(halfHeight, rows) - rowGap)}};
    }
    return {{w, 0, halfWidth - 2 * w, area.height},
            {QRectF(halfWidth + w, 0, quotient(halfWidth + w, columns) - 2 * w,
                    quotient(area.height, rows) - rowGap)}};
}

// Only the width and height steer the grid later: PlaceOrderElements centres it and ignores this
// corner.
LayoutRects LayoutOrderTZ(int count, const Shema& shema, const WorkArea& area)
{
    constexpr double w = kCircleFrameSize;
    const int columns = shema.columns[0];
    return {{},
            {singleRect(2.3 * w, 0, quotient(area.width, columns) - 3.3 * w,
                        quotient(area.height, rowsOf(count, columns)) - kCircleRowGap)}};
}

// Rows are counted from the elements that are not empty, so missing sides can leave the others
// more height. The content's block stays null.
LayoutRects LayoutSootvTZ(const SootvItem& item, const Shema& shema, const WorkArea& area)
{
    constexpr double w = kCircleFrameSize;
    const double width = shema.stacked ? area.width : quotient(area.width, 2);
    const double height = shema.stacked ? quotient(area.height, 2) : area.height;
    LayoutRects rects;
    for (const int group : {0, 1}) {
        const int columns = shema.columns[group];
        const QPointF corner = shema.stacked ? QPointF(w, height * group) : QPointF(w / 2 + width * group, 0);
        rects.elementRect[group] = {
            corner.x() + kCircleLead, corner.y(), quotient(width, columns) - kCircleRoom,
            quotient(height, rowsOf(sootvCount(item, group), columns)) - kCircleRowGap};
    }
    return rects;
}

/// False for what no author can have drawn: a block far outside the area, inside out, or not a number.
bool isSound(const Block& block)
{
    // A comparison with NaN is false, so such a value fails without a test of its own. A width or
    // height of 0 passes here; storedRects turns it down for elements but not for the content.
    constexpr float kFar = 4;
    return std::abs(block.left) < 1 && std::abs(block.top) < 1 && block.width >= 0 && block.width < kFar &&
           block.height >= 0 && block.height < kFar;
}

QRectF scaled(const Block& block, const WorkArea& area, bool toWholeTwips)
{
    const QRectF rect = singleRect(block.left * area.width, block.top * area.height, block.width * area.width,
                                   block.height * area.height);
    if (!toWholeTwips)
        return rect;
    return QRect(roundHalfEven(rect.left()), roundHalfEven(rect.top()), roundHalfEven(rect.width()),
                 roundHalfEven(rect.height()));
}

/// The cells of one group.
struct Grid {
    int rows = 1;
    Place first;
    QSizeF cell;

    // The number is the slot in the grid, the index only a label that the place carries. With 3
    // rows, number 4 stands in column 1, row 1, both counted from 0.
    Place at(int number, int index) const
    {
        const int column = number / rows;
        const QPointF offset(cell.width() * column, cell.height() * (number % rows));
        return {index, first.group, first.marker + offset, first.element.translated(offset)};
    }
};

/// The size of each of `count` cells: as wanted, unless together they exceed the room.
double fitted(double wanted, int count, double room)
{
    const double size = toSingle(wanted);
    return count * size > room ? quotient(room, count) : size;
}

// The gap after the last cell may hang over the edge, hence the enlarged room. Side by side in an
// area 8000 high, four default options in one column are 1907 high; 4 * 2093 exceeds 8186, so a
// cell becomes 2046 and an option 1860.
Grid PlaceCloseOtvet(int count, const QRectF& first, int columns, const WorkArea& area)
{
    constexpr double w = kCheckSize;
    const int rows = rowsOf(count, columns);
    const QSizeF cell(fitted(first.width() + 2 * w, columns, area.width + w),
                      fitted(first.height() + w / 2, rows, area.height + w / 2));
    return {
        rows, {0, 0, first.topLeft() - QPointF(w, 0), {first.topLeft(), cell - QSizeF(2 * w, w / 2)}}, cell};
}

// Puts a quarter of the spare height above the grid. In an area 8000 high, four default elements
// in one column want 4 * 2000, more than 7600; a cell becomes 1900 and the grid begins at 400 / 4
// = 100.
Grid PlaceOrderElements(int count, const QRectF& first, int columns, const WorkArea& area)
{
    constexpr double w = kCircleFrameSize;
    const int rows = rowsOf(count, columns);
    const QSizeF cell(fitted(2.3 * w + first.width(), columns, area.width - 2 * w),
                      fitted(w / 4 + first.height(), rows, area.height - w));
    const QPointF corner(w + quotient(area.width - 2 * w - columns * cell.width(), 2),
                         quotient(area.height - rows * cell.height(), 4));
    const QRectF element(corner + QPointF(kCircleRoom, 0), cell - QSizeF(kCircleRoom, kCircleRowGap));
    return {rows, {0, 0, corner + QPointF(w, 0), element}, cell};
}

// The count must leave out empty sides, since placeElements hands out slots to the other elements
// only.
Grid PlaceSootvGroup(int group, int count, const QRectF& first, int columns, const WorkArea& area)
{
    const int rows = rowsOf(count, columns);
    const QSizeF cell(fitted(kCircleRoom + first.width(), columns, area.width + kCircleFrameSize),
                      fitted(first.height() + kCircleRowGap, rows, area.height));
    const QRectF element(first.topLeft(), cell - QSizeF(kCircleRoom, kCircleRowGap));
    return {rows, {0, group, first.topLeft() - QPointF(kCircleLead, 0), element}, cell};
}

int elementCount(const Item& item)
{
    return static_cast<int>(elementsOf(item).size());
}

LayoutRects impliedRects(const Item& item, const Shema& shema, const WorkArea& area)
{
    if (const auto* sootv = std::get_if<SootvItem>(&item.body))
        return LayoutSootvTZ(*sootv, shema, area);
    if (item.family() == Family::Order)
        return LayoutOrderTZ(elementCount(item), shema, area);
    if (item.family() == Family::Closed)
        return LayoutCloseTZ(elementCount(item), shema, area);
    return item.family() == Family::Open ? LayoutOpenTZ(area) : LayoutRects();
}

int placedIn(const std::vector<Place>& places, int group)
{
    return static_cast<int>(std::ranges::count(places, group, &Place::group));
}

/// The rows of a group's grid. Those of a matching item count what is not drawn from kMaxElements on.
int rowsOfGroup(const Item& item, const std::vector<Place>& places, int group, const Shema& shema)
{
    const auto* sootv = std::get_if<SootvItem>(&item.body);
    return rowsOf(sootv ? sootvCount(*sootv, group) : placedIn(places, group), shema.columns[group]);
}

/// A grid shrinks only when it is higher than the whole area, so one that begins half way down can push its
/// last rows out of sight. Its elements are made lower then.
LayoutRects withAllRowsInSight(LayoutRects rects, const Item& item, const Shema& shema, const WorkArea& area)
{
    // Must equal the gap that the placing function leaves below an element, or the height set here
    // would not come back out of the grid.
    const double rowGap = item.family() == Family::Closed ? kCheckSize / 2 : kCircleRowGap;
    const std::vector<Place> places = placeElements(item, rects, shema, area);
    for (const Place& place : places) {
        // A row counts as in sight if a check box's height of it, or the whole cell when that is
        // lower, fits above the bottom edge. A tall element may still be cut off.
        if (place.marker.y() + std::min<double>(kCheckSize, place.element.height() + rowGap) <= area.height)
            continue;
        QRectF& first = rects.elementRect[place.group];
        const int rows =
            std::min(rowsOfGroup(item, places, place.group, shema), placedIn(places, place.group));
        // The top stays, and the rows share what lies below it: from 4000 in an area 8000 high,
        // five rows of options get 800 - 186 = 614 each. Doing this again for the next hidden
        // element gives the same height.
        first.setHeight(quotient(area.height - first.top(), rows) - rowGap);
    }
    return rects;
}

/// Cells are made narrower only when together they are wider than the whole area, so a grid that begins
/// well inside it can reach past its right edge. Its elements are made narrower then.
LayoutRects withAllColumnsInSight(LayoutRects rects, const Item& item, const Shema& shema,
                                  const WorkArea& area)
{
    // An ordering grid is centred between margins, and a default grid may pass the edge by a twip.
    if (item.family() == Family::Order)
        return rects;
    constexpr double kSlack = 15;
    const double besideElement = item.family() == Family::Closed ? 2 * kCheckSize : kCircleRoom;
    const std::vector<Place> places = placeElements(item, rects, shema, area);
    for (const Place& place : places) {
        if (place.element.right() <= area.width + kSlack)
            continue;
        QRectF& first = rects.elementRect[place.group];
        const int placed = placedIn(places, place.group);
        const int rows = rowsOfGroup(item, places, place.group, shema);
        const int columns = (placed + rows - 1) / rows;
        // The last element needs no room after it, so besideElement is added before the division.
        // Two columns of options from 6372 in an area 12000 wide get cells of (12744 - 6372) / 2 =
        // 3186 and options of 2442; the second ends at 6372 + 3186 + 2442 = 12000.
        first.setWidth(
            std::max(0.0, quotient(area.width + besideElement - first.left(), columns) - besideElement));
    }
    return rects;
}

/// The grids as the blocks give them, but with every element in sight.
LayoutRects inSight(const LayoutRects& rects, const Item& item, const Shema& shema, const WorkArea& area)
{
    return withAllRowsInSight(withAllColumnsInSight(rects, item, shema, area), item, shema, area);
}

} // namespace

LayoutRects defaultRects(const Item& item, const Shema& shema, const WorkArea& area)
{
    return inSight(impliedRects(item, shema, area), item, shema, area);
}

// Begins with the blocks of the stored scheme and replaces them one by one, so a damaged block
// does not spoil the others. The check for sight comes last because it must see the final mix.
LayoutRects storedRects(const Item& item, const WorkArea& area)
{
    const Family family = item.family();
    const ItemGeometry& stored = item.geometry;
    const int groups = family == Family::Sootv ? 2 : family == Family::Closed || family == Family::Order;

    const Shema shema = parseShema(stored.shema, family);
    LayoutRects rects = impliedRects(item, shema, area);
    if (contentOf(item) && isSound(stored.sodergRect))
        rects.sodergRect = scaled(stored.sodergRect, area, family == Family::Closed);
    for (int group = 0; group < groups; ++group) {
        const Block& block = stored.elementRect[group];
        // A Null in the bank was read as 0, so an unset block fails here and the scheme's block
        // remains.
        if (isSound(block) && block.width > 0 && block.height > 0)
            rects.elementRect[group] = scaled(block, area, family == Family::Closed);
    }
    return inSight(rects, item, shema, area);
}

// Scales in proportion: from 12000 to 9000 wide, a left edge at 6372 moves to 4779. The result is
// not checked for sight again.
LayoutRects rescaled(const LayoutRects& rects, const WorkArea& from, const WorkArea& to)
{
    const double x = from.width > 0 ? to.width / from.width : 1;
    const double y = from.height > 0 ? to.height / from.height : 1;
    const auto scale = [&](const QRectF& rect) {
        return QRectF(rect.left() * x, rect.top() * y, rect.width() * x, rect.height() * y);
    };
    return {scale(rects.sodergRect), {scale(rects.elementRect[0]), scale(rects.elementRect[1])}};
}

std::vector<Place> placeElements(const Item& item, const LayoutRects& rects, const Shema& shema,
                                 const WorkArea& area)
{
    std::vector<Place> places;
    if (const auto* sootv = std::get_if<SootvItem>(&item.body)) {
        // The index counts every member, the number only those drawn, so a missing side leaves no
        // hole in the grid. With three pairs and the second side of the first group missing,
        // indexes 0 and 2 take slots 0 and 1, and the second group begins at index 3 in its own
        // slot 0.
        int index = 0;
        for (const int group : {0, 1}) {
            const Grid grid = PlaceSootvGroup(group, sootvCount(*sootv, group), rects.elementRect[group],
                                              shema.columns[group], area);
            int number = 0;
            for (const SootvItem::Member& member : sootv->groups[group]) {
                if (!member.element.isEmpty() && index < kMaxElements)
                    places.push_back(grid.at(number++, index));
                ++index;
            }
        }
        return places;
    }

    const int count = std::min(elementCount(item), kMaxElements);
    const auto place = item.family() == Family::Closed ? PlaceCloseOtvet : PlaceOrderElements;
    const Grid grid = place(count, rects.elementRect[0], shema.columns[0], area);
    for (int index = 0; index < count; ++index)
        places.push_back(grid.at(index, index));
    return places;
}

std::vector<Place> rearranged(const std::vector<Place>& places, const std::vector<int>& numbers)
{
    // A wrong count, a repeated number or a 0 fails the comparison with 1 to n, so after it each
    // number is a valid position. Numbers 2, 3, 1 send element 0 to the second place.
    std::vector<int> ascending(places.size());
    std::iota(ascending.begin(), ascending.end(), 1);
    if (!std::ranges::is_permutation(numbers, ascending))
        return places;

    std::vector<Place> moved;
    for (const Place& place : places) {
        moved.push_back(places[numbers[place.index] - 1]);
        // The copy still carries the index of the element that stood there before.
        moved.back().index = place.index;
    }
    return moved;
}

} // namespace zeb
