/*
 * Checks the arithmetic of the layout without any window. `defaultsOf` derives blocks from an item
 * and a scheme code, and `placesOf` spreads the elements over a grid that starts from such blocks;
 * both parse the code for the item's family and use the same work area. The expected numbers are
 * exact twips, so a change to a margin or gap shows up here. The last test feeds in damaged and
 * extreme stored blocks and asks just that everything stays in sight.
 */
#include "presentation/Layout.h"

#include "support/Testing.h"

#include <cmath>

// Stands in the global namespace beside QRectF, where GoogleTest finds it by argument-dependent
// lookup and uses it to print rectangles in failure messages.
inline void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << rect.left() << ", " << rect.top() << ", " << rect.width() << " x " << rect.height();
}

namespace zeb::test {
namespace {

using testing::ElementsAre;

// 9000 wide and 6000 high; the open item's default block ends at 5700, which is the height less
// the third value.
constexpr WorkArea kArea{9000, 6000, 300};

Item closedItem(int count)
{
    return {.tipTZ = 3, .body = ClosedItem{.options = std::vector<ClosedItem::Option>(count)}};
}

Item orderItem(int count)
{
    return {.tipTZ = 11, .body = OrderItem{std::vector<OrderItem::Member>(count)}};
}

/// One character for each element; a blank is a missing one.
Item sootvItem(const QString& first, const QString& second)
{
    SootvItem body;
    // `second` is read at the positions of `first`, so the two strings must be equally long; that
    // is why missing elements are written as blanks.
    for (int pair = 0; pair < first.size(); ++pair) {
        body.groups[0].push_back({{first[pair]}, pair});
        body.groups[1].push_back({{second[pair]}, pair});
    }
    return {.tipTZ = 21, .body = body};
}

LayoutRects defaultsOf(const Item& item, const QString& code)
{
    return defaultRects(item, parseShema(code, item.family()), kArea);
}

std::vector<Place> placesOf(const Item& item, const QString& code, const LayoutRects& rects)
{
    return placeElements(item, rects, parseShema(code, item.family()), kArea);
}

TEST(Layout, DefaultBlocksOfEachScheme)
{
    using Rects = LayoutRects;
    const Item sootv = sootvItem("абвг ", "12345");
    EXPECT_EQ(defaultsOf({.tipTZ = 1, .body = OpenItem()}, "00"), (Rects{{372, 0, 8256, 5700}}));
    // The option block runs from 744 to 4500. A second column starting at 5244 with the same width
    // of 3756 ends at 9000, the full width.
    EXPECT_EQ(defaultsOf(closedItem(5), "12"), (Rects{{372, 0, 8256, 2628}, {QRectF(744, 3000, 3756, 907)}}));
    EXPECT_EQ(defaultsOf(closedItem(5), "02"), (Rects{{372, 0, 3756, 6000}, {QRectF(4872, 0, 1692, 1907)}}));
    EXPECT_EQ(defaultsOf(orderItem(6), "32").elementRect[0], QRectF(920, 0, 3180, 1900));
    EXPECT_THAT(defaultsOf(sootv, "411").elementRect,
                ElementsAre(QRectF(720, 0, 3581, 1400), QRectF(5220, 0, 3581, 1100)));
    EXPECT_THAT(defaultsOf(sootv, "511").elementRect,
                ElementsAre(QRectF(920, 0, 8081, 650), QRectF(920, 3000, 8081, 500)));
}

TEST(Layout, OnlyAClosedItemsStoredBlocksAreRounded)
{
    for (auto [item, width] : {std::pair(closedItem(1), 388.0), {orderItem(1), 388.5}}) {
        // Stored blocks are fractions of the area. Half of 777 is 388.5, which stays so for an
        // ordering item and becomes 388 for a closed one.
        item.geometry.elementRect[0] = {0, 0, 0.5, 0.5};
        EXPECT_EQ(storedRects(item, {777, 6000}).elementRect[0].width(), width);
    }
}

TEST(Layout, GridsAreFilledByColumnsAndShrinkToFit)
{
    const auto closed = placesOf(closedItem(5), "12", {{}, {QRectF(744, 3000, 3756, 907)}});
    // Five options in two columns need three rows, so index 2 is still in the first column, two
    // steps of 1093 below 3000. Index 4 is the second of the next column, at 4093.
    EXPECT_EQ(closed[2], (Place{2, 0, {372, 5186}, {744, 5186, 3756, 907}}));
    EXPECT_EQ(closed[4], (Place{4, 0, {4872, 4093}, {5244, 4093, 3756, 907}}));
    // Three blocks of 4000 cannot fit in 9000, so the width drops to 2380. Two rows now suffice,
    // which makes index 2 the head of the second column, one step of 2380 + 744 = 3124 to the
    // right.
    EXPECT_EQ(placesOf(closedItem(5), "13", {{}, {QRectF(744, 3000, 4000, 907)}})[2].element,
              QRectF(744 + 3124, 3000, 2380, 907));

    const auto order = placesOf(orderItem(6), "32", {{}, {QRectF(0, 0, 3180, 1900)}});
    EXPECT_EQ(order[0], (Place{0, 0, {800, 100}, {1319, 100, 3181, 1766}}));
    EXPECT_EQ(order[5], (Place{5, 0, {4900, 3832}, {5419, 3832, 3181, 1766}}));
    // Positions are counted from 1: the leading 6 gives the first element the place of order[5].
    EXPECT_EQ(rearranged(order, {6, 1, 2, 3, 4, 5})[0].element, order[5].element);
    // The 1 appears twice and 0 is no position, so this is not a full order and the places come
    // back unchanged.
    EXPECT_EQ(rearranged(order, {1, 1, 2, 3, 4, 0}), order);

    // The first group takes the indices 0 to 4. In the second the blanks drop 6 and 9, and the
    // remaining three close up: two in the first column and one in the second, still under their
    // own indices.
    const auto sootv =
        placesOf(sootvItem("абвгд", "1 23 "), "412", {{}, {QRectF(), QRectF(5000, 0, 1000, 500)}});
    EXPECT_THAT(std::vector(sootv.begin() + 5, sootv.end()),
                ElementsAre(Place{5, 1, {4480, 0}, {5000, 0, 1000, 500}},
                            Place{7, 1, {4480, 600}, {5000, 600, 1000, 500}},
                            Place{8, 1, {6399, 0}, {6919, 0, 1000, 500}}));
}

TEST(Layout, ADamagedSchemeIsOneColumn)
{
    for (const QString code : {"", "1", "10", "1x", "93", "42", "я3"})
        EXPECT_EQ(parseShema(code, Family::Closed).columns[0], 1) << code;
    // Just the unusable 0 is replaced by 1; the valid digits around it are kept.
    EXPECT_EQ(shemaCode(parseShema(u"503", Family::Sootv), Family::Sootv), "513");
}

TEST(Layout, EveryElementStaysInSightWhateverIsStored)
{
    // An empty block, one that is not a number, negative sizes, and infinite ones, followed by two
    // ordinary blocks that leave too little room for the larger grids.
    const Block blocks[] = {{},
                            {NAN, 0, 1, 1},
                            {0, 0, -1, -1},
                            {1e30F, 0, INFINITY, 1},
                            {0.1F, 0.5F, 0.8F, 0.3F},
                            {0.5F, 0.1F, 0.3F, 0.2F}};
    const std::pair<Item, const char*> cases[] = {{closedItem(8), "11"},
                                                  {closedItem(25), "11"},
                                                  {orderItem(25), "11"},
                                                  {sootvItem("абв", "   "), "11"},
                                                  {closedItem(8), "13"},
                                                  {orderItem(25), "33"},
                                                  {sootvItem("абвгд", "абвгд"), "533"},
                                                  {sootvItem("абвгдежзиклм", "абвгдежзиклм"), "433"}};
    // Each case is copied, since its geometry is overwritten for every block.
    for (auto [item, code] : cases) {
        for (const Block& block : blocks) {
            item.geometry = {code, block, {block, block}};
            const auto places = placesOf(item, code, storedRects(item, kArea));
            // The 3 comes from pairs whose second half is missing. Twelve full pairs make 24
            // places and must match kMaxElements, so the items with 25 members lose their last
            // one.
            EXPECT_THAT(places.size(), testing::AnyOf(3, 8, 10, kMaxElements));
            for (const Place& place : places) {
                EXPECT_TRUE(QRectF(0, 0, 9000, 5900).contains(place.marker)) << code << ": " << place.index;
                // Allows 15 twips, one pixel, beyond the width of 9000 for rounding.
                EXPECT_LE(place.element.right(), 9015) << code << ": " << place.index;
            }
        }
    }
    // A default grid fills the width to the twip, and is left as it is.
    EXPECT_EQ(defaultsOf(sootvItem("абвгд", "абвгд"), "533").elementRect[1].width(), 2081);
}

} // namespace
} // namespace zeb::test
