/*
 * Pins down half-open rectangles and how empty ones combine.
 */
#include "runtime/Geometry.h"

#include <gtest/gtest.h>

namespace Orvalo {

TEST(Rect, RightAndBottomEdgesLieOutside)
{
    const CRect rect{0, 0, 10, 10};
    EXPECT_TRUE(rect.Contains(CPoint{9, 9}));
    EXPECT_FALSE(rect.Contains(CPoint{10, 9}));
    EXPECT_FALSE(rect.Intersects({10, 0, 20, 10}));
    EXPECT_EQ(rect.Intersection({8, -5, 20, 3}), (CRect{8, 0, 10, 3}));
}

TEST(Rect, AnEmptyOneAddsNothingToAUnion)
{
    const CRect rect{5, 5, 10, 10};
    // Left equals right, so the rectangle is empty despite its height of 100.
    const CRect empty{100, 100, 100, 200};
    EXPECT_EQ(rect.Union(empty), rect);
    EXPECT_EQ(empty.Union(rect), rect);
    EXPECT_EQ(rect.Union({-1, 6, 7, 12}), (CRect{-1, 5, 10, 12}));
    // Both are empty, so the result is the zero rectangle, not either operand.
    EXPECT_EQ(empty.Union({3, 4, 3, 9}), CRect{});
}

} // namespace Orvalo
