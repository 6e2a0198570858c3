/*
 * Checks region arithmetic by the bounds, equality and point tests of the results, including
 * operations whose target is also an operand.
 */
#include "graphics/Region.h"

#include <gtest/gtest.h>

using namespace Orvalo;

TEST(Region, OfAnInvertedOrFlatRectangleIsEmpty)
{
    for (const CRect& rect : {CRect{}, CRect{10, 0, 5, 10}, CRect{0, 10, 10, 5}, CRect{3, 3, 3, 9}}) {
        EXPECT_TRUE(CRegion(rect).IsEmpty());
        // Starts from a region with area, so a flat or inverted rectangle must replace the old
        // content rather than be ignored.
        EXPECT_EQ(CRegion(0, 0, 4, 4).SetRect(rect).GetBounds(), CRect{});
    }
}

TEST(Region, CombinesAlsoInPlaceAndSaysWhetherAnythingIsLeft)
{
    const CRegion left(0, 0, 10, 10);
    const CRegion right(5, 0, 15, 10);
    EXPECT_EQ((left | right).GetBounds(), (CRect{0, 0, 15, 10}));
    EXPECT_EQ((left & right).GetBounds(), (CRect{5, 0, 10, 10}));
    EXPECT_EQ((left - right).GetBounds(), (CRect{0, 0, 5, 10}));

    CRegion result = right;
    // The target is also the operand. Exclusive or drops the shared columns 5 to 9, which is why
    // the intersection with just those columns then returns false.
    EXPECT_TRUE(left.XorInto(result, result));
    EXPECT_EQ(result, CRegion(0, 0, 5, 10) | CRegion(10, 0, 15, 10));
    EXPECT_FALSE(result.IntersectInto(CRegion(5, 0, 10, 10), result));
    EXPECT_TRUE(result.IsEmpty());
}

TEST(Region, CopiesAreIndependent)
{
    CRegion original(0, 0, 10, 10);
    const CRegion constructed = original;
    CRegion assigned;
    assigned = original;
    original.Offset({5, 7});

    EXPECT_EQ(original.GetBounds(), (CRect{5, 7, 15, 17}));
    EXPECT_EQ(constructed.GetBounds(), (CRect{0, 0, 10, 10}));
    EXPECT_EQ(assigned.GetBounds(), (CRect{0, 0, 10, 10}));
}

TEST(Region, ARectangleLessAnotherIsARing)
{
    CRegion ring;
    ring.SetRectMinusRect({0, 0, 10, 10}, {2, 2, 8, 8});
    EXPECT_EQ(ring.GetBounds(), (CRect{0, 0, 10, 10}));
    EXPECT_TRUE(ring.ContainsPoint({1, 5}));
    // The hole owns its left edge at 2, while the outer right edge at 10 is already outside.
    EXPECT_FALSE(ring.ContainsPoint({2, 5}));
    EXPECT_FALSE(ring.ContainsPoint({10, 5}));
}
