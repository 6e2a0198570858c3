/*
 * Checks the arithmetic for lines and grids drawn over a picture: the angle that a line asks for,
 * the sum of rotations and the grid's spacing and offsets. The functions are called directly with
 * values at and beyond their limits.
 */
#include "dialog/tools/Strokes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace Project {
namespace {

// A line of the given length and direction, counter-clockwise from the right, with y growing downwards.
Orvalo::CFloatPoint EndOfLine(float length, float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {length * std::cos(radians), -length * std::sin(radians)};
}

TEST(StraightenLine, TurnsTheImageByTheLinesDepartureFromTheNearerAxis)
{
    // 95 degrees is 5 past the vertical, and 85 is 5 short of it. The nearer axis changes at 45,
    // so 44 gives 44 but 46 gives -44.
    const struct {
        float degrees;
        float change;
    } cases[] = {
        {10, 10}, {-10, -10}, {95, 5}, {85, -5}, {180 + 10, 10}, {-90 - 3, -3}, {44, 44}, {46, -44},
    };
    for (const auto& c : cases) {
        const auto angle = GetStraightenAngle({0, 0}, EndOfLine(100, c.degrees));
        ASSERT_TRUE(angle) << c.degrees << " degrees";
        EXPECT_NEAR(*angle, c.change, 1e-3) << c.degrees << " degrees";
    }
}

TEST(StraightenLine, IsIgnoredWhenTooShortToTell)
{
    // 3 across and 3 up is about 4.24 long, yet ignored, while 4 along one axis counts: the
    // straight distance is not the measure.
    EXPECT_FALSE(GetStraightenAngle({10, 10}, {13, 7}));
    EXPECT_TRUE(GetStraightenAngle({10, 10}, {14, 10}));
    EXPECT_TRUE(GetStraightenAngle({10, 10}, {10, 6}));
}

TEST(Rotation, StaysWithinAFullTurn)
{
    // An infinite or undefined rotation counts as 0, so only the change remains: -5 becomes 355.
    const struct {
        float rotation, change, sum;
    } cases[] = {
        {355, 10, 5},
        {0, -3, 357},
        {10, 20, 30},
        {1e30f, 0, std::fmod(1e30f, 360.0f)},
        {std::numeric_limits<float>::infinity(), 5, 5},
        {std::numeric_limits<float>::quiet_NaN(), -5, 355},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AddRotation(c.rotation, c.change), c.sum) << c.rotation << " + " << c.change;
}

TEST(Grid, FallsBackOnTheDefaultSpacingAndWrapsItsOffsets)
{
    EXPECT_EQ(GetUsableGridSize(0), 64);
    EXPECT_EQ(GetUsableGridSize(-5), 64);
    EXPECT_EQ(GetUsableGridSize(257), 64);
    EXPECT_EQ(GetUsableGridSize(1), 1);
    EXPECT_EQ(GetUsableGridSize(256), 256);

    // -70 + 2 * 64 = 58, where a bare remainder would be -6. INT32_MIN is a multiple of 64, and
    // has no positive counterpart to negate it to.
    EXPECT_EQ(WrapGridOffset(-70, 64), 58);
    EXPECT_EQ(WrapGridOffset(50, 64), 50);
    EXPECT_EQ(WrapGridOffset(128, 64), 0);
    EXPECT_EQ(WrapGridOffset(INT32_MIN, 64), 0);
}

} // namespace
} // namespace Project
