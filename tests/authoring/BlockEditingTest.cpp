/*
 * Checks the geometry of blocks in plain numbers, without a window. ResizeObjByMetka is given
 * handles and offsets, and CenterElements the schemes of several families, each from a table of
 * cases. The tests share one block and one work area, so the expected numbers can be worked out
 * from those two.
 */
#include "authoring/BlockEditing.h"

#include "support/Testing.h"

namespace zeb::test {
namespace {

constexpr WorkArea kArea{9000, 6000};
// Its right edge is at 3000 and its bottom at 1800, which leaves 1000 on the left, 6000 on the
// right and 4200 below.
constexpr QRectF kBlock(1000, 1000, 2000, 800);

using enum BlockKind;
using enum Handle;

TEST(Handles, MoveTheirOwnEdges)
{
    // Halves go to the even neighbour: the offset of 100.5 by 39.5 counts as 100 by 40. The rows
    // run clockwise from the top left corner to the left edge, and the last one moves the block
    // whole.
    const QRectF expected[kHandleCount] = {
        {1100, 1040, 1900, 760}, {1000, 1040, 2000, 760}, {1000, 1040, 2100, 760},
        {1000, 1000, 2100, 800}, {1000, 1000, 2100, 840}, {1000, 1000, 2000, 840},
        {1100, 1000, 1900, 840}, {1100, 1000, 1900, 800}, {1100, 1040, 2000, 800}};
    for (int handle = 0; handle < kHandleCount; ++handle) {
        EXPECT_EQ(ResizeObjByMetka(kBlock, Handle(handle), {100.5, 39.5}, Family::Closed, FirstGroup, kArea),
                  expected[handle])
            << handle;
    }
}

TEST(Handles, AreRefusedOrClampedAtTheLimits)
{
    // An empty `expected` means that the drag is refused. The left limit depends on the block: in
    // a closed item the first group may go to 1000 - 628 = 372 but not to 371, while the content
    // may go to 0. A drag past the top is clamped at 0 although the height still grows by all of
    // 1500, to 2300; with 5201 it would be 6001, more than the area has, and the drag is refused.
    const struct {
        Family family;
        BlockKind block;
        Handle handle;
        QPointF offset;
        std::optional<QRectF> expected;
    } cases[] = {
        {Family::Open, Content, Left, {-1001, 0}, {}},
        {Family::Closed, Content, Left, {-1000, 0}, QRectF(0, 1000, 3000, 800)},
        {Family::Closed, FirstGroup, Left, {-628, 0}, QRectF(372, 1000, 2628, 800)},
        {Family::Closed, FirstGroup, Left, {-629, 0}, {}},
        {Family::Sootv, SecondGroup, Centre, {-545, 0}, QRectF(455, 1000, 2000, 800)},
        {Family::Order, FirstGroup, Centre, {-546, 0}, {}},
        {Family::Open, Content, Top, {0, -1500}, QRectF(1000, 0, 2000, 2300)},
        {Family::Open, Content, Top, {0, -5201}, {}},
        {Family::Open, Content, Right, {6001, 0}, {}},
        {Family::Open, Content, BottomRight, {-5000, -5000}, QRectF(1000, 1000, 0, 0)},
        {Family::Closed, FirstGroup, BottomRight, {-5000, -5000}, QRectF(1000, 1000, 372, 372)},
        {Family::Order, FirstGroup, BottomRight, {-5000, -5000}, QRectF(1000, 1000, 350, 350)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResizeObjByMetka(kBlock, c.handle, c.offset, c.family, c.block, kArea), c.expected)
            << &c - cases;
}

TEST(Centring, UsesTheRoomThatTheSchemeGivesTheBlock)
{
    // Under "00" the content has the whole width: (9000 - 2000) / 2 = 3500. Under "01" its 1314 is
    // (5000 - 372 - 2000) / 2, the room that ends 372 before the first element.
    const LayoutRects drawn{kBlock, {QRectF(5000, 0, 1000, 500), QRectF(6000, 0, 1500, 500)}};
    const struct {
        Family family;
        const char* shema;
        BlockKind block;
        double left;
    } cases[] = {
        {Family::Open, "00", Content, 3500},       {Family::Closed, "11", Content, 3500},
        {Family::Closed, "01", Content, 1314},     {Family::Closed, "12", FirstGroup, 3314},
        {Family::Closed, "02", FirstGroup, 4814},  {Family::Closed, "09", FirstGroup, 3372},
        {Family::Sootv, "412", FirstGroup, 1880},  {Family::Sootv, "411", SecondGroup, 6130},
        {Family::Sootv, "512", SecondGroup, 2702}, {Family::Sootv, "491", FirstGroup, 372},
    };
    for (const auto& c : cases) {
        // Only the left edge may differ from what is drawn, so a change of the top or of the size
        // fails as well.
        QRectF expected = RememberObjRect(drawn, c.block, kArea);
        expected.moveLeft(c.left);
        const QRectF centred =
            CenterElements(drawn, c.block, c.family, parseShema(QString(c.shema), c.family), kArea);
        EXPECT_EQ(centred, expected) << c.shema << " gives " << centred.left();
    }
}

} // namespace
} // namespace zeb::test
