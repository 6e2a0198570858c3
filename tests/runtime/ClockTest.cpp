/*
 * Checks rounding and time differences at their awkward edges.
 */
#include "runtime/Clock.h"
#include "runtime/Rounding.h"

#include <gtest/gtest.h>

using namespace Orvalo;

TEST(Clock, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(RoundHalfAwayFromZero(2.5), 3);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.4), -2);
    EXPECT_EQ(SecondsToMillisecondsInt(0.0005), 1);
}

TEST(Clock, MeasuresAcrossTheWrapOfTheCounter)
{
    // This is 100 ms before the 32-bit counter wraps; with the 150 ms after it, that makes 0.25 s.
    const double before = MillisecondsToSeconds(0xFFFFFFFF - 99);
    const double after = MillisecondsToSeconds(150);
    EXPECT_NEAR(SecondsBetween(before, after), 0.25, 1e-6);
    EXPECT_NEAR(SecondsBetween(after, before), -0.25, 1e-6);
}
