#pragma once

#include "presentation/Layout.h"

// What the designer's handles and its centring do to an item's blocks, in twips within the work area. A group
// is edited through its first element, from which the others are laid out.

namespace zeb {

enum class BlockKind { Content, FirstGroup, SecondGroup };

/// In the order of the controls `metka(0)` to `metka(8)`.
enum class Handle { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, Centre };
constexpr int kHandleCount = 9;

QRectF& rectOf(LayoutRects& rects, BlockKind block);

/// The blocks as fractions of the work area.
ItemGeometry geometryOf(const QString& shema, const LayoutRects& rects, const WorkArea& area);

/// The rectangle from which an edit of a drawn block starts: of the content, no more than the area's size.
QRectF RememberObjRect(LayoutRects drawn, BlockKind block, const WorkArea& area);

/// The top left corner of a handle on a block.
QPointF handleCorner(const QRectF& rect, Handle handle);

/// The block after its handle was dragged by `offset`. Nothing when that would take it out of the area, or
/// leave no room for the check boxes or circles on its left.
std::optional<QRectF> ResizeObjByMetka(const QRectF& rect, Handle handle, QPointF offset, Family family,
                                       BlockKind block, const WorkArea& area);

/// The block moved sideways to the middle of the room that the scheme gives it, with its whole group.
QRectF CenterElements(const LayoutRects& drawn, BlockKind block, Family family, const Shema& shema,
                      const WorkArea& area);

} // namespace zeb
