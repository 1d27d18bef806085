/*
 * Turns a drawn layout and a drag or a centring request into a new rectangle for one block. Sizes
 * and offsets are in twips until geometryOf divides them by the work area. Edits start from the
 * rectangle that RememberObjRect returns. Apart from rectOf, which hands out a reference into the
 * caller's layout, the functions return new values and change nothing.
 */
#include "authoring/BlockEditing.h"

#include <algorithm>
#include <cmath>

namespace zeb {
namespace {

constexpr int kHandleReach = 50;

/// Where a handle stands along one side of its block, and so which edges it moves.
enum Along { Start, Middle, End };

struct Anchor {
    Along x;
    Along y;
};

Anchor anchorOf(Handle handle)
{
    // Indexed by the enumerator's value, so the rows must stay in the order of Handle.
    constexpr Anchor kAnchors[kHandleCount] = {{Start, Start}, {Middle, Start}, {End, Start},
                                               {End, Middle},  {End, End},      {Middle, End},
                                               {Start, End},   {Start, Middle}, {Middle, Middle}};
    return kAnchors[static_cast<int>(handle)];
}

int smallestSize(Family family, BlockKind block)
{
    // Content has no box or circle beside it, so it may shrink to nothing.
    if (block == BlockKind::Content)
        return 0;
    return family == Family::Closed ? kCheckSize : kCircleSize;
}

int halve(double twips)
{
    // Rounds first, then divides as integers, which drops the half: 101 gives 50.
    return roundHalfEven(twips) / 2;
}

int centredOffset(double room, double width)
{
    // A block wider than its room starts at the room's left edge instead of at a negative offset.
    return std::max(0, halve(room - width));
}

double centredContentLeft(double width, const LayoutRects& drawn, bool besideOptions, const WorkArea& area)
{
    // Beside options, the room ends where the first group's check boxes begin, one box width left
    // of its elements.
    return centredOffset(besideOptions ? drawn.elementRect[0].left() - kCheckSize : area.width, width);
}

double centredOptionsLeft(double width, const LayoutRects& drawn, const Shema& shema, const WorkArea& area)
{
    constexpr double w = kCheckSize;
    const double from = shema.stacked ? 0 : drawn.sodergRect.right();
    // Each column counts as the option plus two box widths. The final w keeps the check boxes
    // clear, so the result is never less than from + w.
    return from + centredOffset(w + area.width - from, (width + 2 * w) * shema.columns[0]) + w;
}

double centredGroupLeft(double width, int group, const Shema& shema, const WorkArea& area)
{
    constexpr double w = kCheckSize;
    const double room = shema.stacked ? area.width : halve(area.width);
    // Unstacked, each group is centred in its own half of the area; stacked, both use the full
    // width.
    const double from = shema.stacked ? 0 : room * group;
    return w + std::max(0.0, from + halve(room - ((width + 2.3 * w) * shema.columns[group] - w)));
}

} // namespace

QRectF& rectOf(LayoutRects& rects, BlockKind block)
{
    return block == BlockKind::Content ? rects.sodergRect
                                       : rects.elementRect[block == BlockKind::SecondGroup];
}

ItemGeometry geometryOf(const QString& shema, const LayoutRects& rects, const WorkArea& area)
{
    const auto block = [&](const QRectF& rect) {
        // Horizontal values are divided by the width and vertical ones by the height: a left of
        // 3000 in an area 12000 wide becomes 0.25.
        return Block{toSingle(rect.left() / area.width), toSingle(rect.top() / area.height),
                     toSingle(rect.width() / area.width), toSingle(rect.height() / area.height)};
    };
    return {shema, block(rects.sodergRect), {block(rects.elementRect[0]), block(rects.elementRect[1])}};
}

// The layout is taken by value because rectOf needs one that it may change.
QRectF RememberObjRect(LayoutRects drawn, BlockKind block, const WorkArea& area)
{
    QRectF rect = rectOf(drawn, block);
    if (block == BlockKind::Content)
        rect.setSize(rect.size().boundedTo({area.width, area.height}));
    return rect;
}

QPointF handleCorner(const QRectF& rect, Handle handle)
{
    const auto [x, y] = anchorOf(handle);
    // Start, Middle and End count as 0, 1 and 2 halves of a side. For a block with left 1000 and
    // width 400, the Right handle gets x = 1000 + 400 * 2 / 2 - 50 = 1350.
    return {rect.left() + rect.width() * int(x) / 2 - kHandleReach,
            rect.top() + rect.height() * int(y) / 2 - kHandleReach};
}

std::optional<QRectF> ResizeObjByMetka(const QRectF& rect, Handle handle, QPointF offset, Family family,
                                       BlockKind block, const WorkArea& area)
{
    const int dx = roundHalfEven(offset.x());
    const int dy = roundHalfEven(offset.y());
    const auto [x, y] = anchorOf(handle);
    // The centre handle moves the whole block. The others shift only the edges that they stand on:
    // Left dragged by 100 narrows the block by 100 and leaves its right edge in place.
    const QRectF wanted = handle == Handle::Centre ? rect.translated(dx, dy)
                                                   : rect.adjusted(x == Start ? dx : 0, y == Start ? dy : 0,
                                                                   x == End ? dx : 0, y == End ? dy : 0);

    const double least = smallestSize(family, block);
    // The left limit refuses the drag rather than clamping it. For content the limit is 0.
    if (wanted.left() < (family == Family::Closed ? least : toSingle(1.3 * least)))
        return std::nullopt;

    // The top is held at 0 and the size raised to the minimum before the right and bottom edges
    // are tested, so a block enlarged here can still be refused.
    const QRectF clamped(wanted.left(), std::max(wanted.top(), 0.0), std::max(wanted.width(), least),
                         std::max(wanted.height(), least));
    // In whole twips: a block that touches an edge has been through a fraction, and may pass it by a hair.
    if (roundHalfEven(clamped.right()) > area.width || roundHalfEven(clamped.bottom()) > area.height)
        return std::nullopt;
    return clamped;
}

QRectF CenterElements(const LayoutRects& drawn, BlockKind block, Family family, const Shema& shema,
                      const WorkArea& area)
{
    QRectF rect = RememberObjRect(drawn, block, area);
    // The elements of an ordering item are always centred.
    if (block == BlockKind::Content)
        rect.moveLeft(
            centredContentLeft(rect.width(), drawn, family == Family::Closed && !shema.stacked, area));
    else if (family == Family::Closed)
        rect.moveLeft(centredOptionsLeft(rect.width(), drawn, shema, area));
    else if (family == Family::Sootv)
        rect.moveLeft(centredGroupLeft(rect.width(), block == BlockKind::SecondGroup, shema, area));
    return rect;
}

} // namespace zeb
