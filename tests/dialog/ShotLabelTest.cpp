/*
 * Checks the label texts that describe a shot, its camera and its lens, with dashes in place of
 * what is unknown.
 */
#include "dialog/ShotLabel.h"

#include <gtest/gtest.h>

#include <limits>

namespace Project {
namespace {

TEST(ShotLabel, ShowsWhatTheMetadataKnowsAndDashesForTheRest)
{
    // Lengths are rounded to one decimal, so 50.25 gives 50.3. Distances stop at 100, so 250 shows
    // as 100m, and 0.01 is still shown while 0.005 becomes dashes. Zero, negative and NaN values
    // count as unknown.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double focalLength, fNumber, distance;
        const char* text;
    } cases[] = {
        {24, 4, 12, "Camera Settings: 24mm, f/4, 12m"},       {50.25, 2.8, 3.5, "Camera Settings: 50.3mm, f/2.8, 3.5m"},
        {35, 8, 250, "Camera Settings: 35mm, f/8, 100m"},     {35, 8, 0.005, "Camera Settings: 35mm, f/8, --m"},
        {35, 8, 0.01, "Camera Settings: 35mm, f/8, 0.01m"},   {0, 0, 0, "Camera Settings: --mm, f/--, --m"},
        {-1, kNaN, kNaN, "Camera Settings: --mm, f/--, --m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeShot(c.focalLength, c.fNumber, c.distance).GetUtf8Bytes(), c.text) << c.distance;
}

TEST(ShotLabel, NamesTheCameraAndTheLensOrDashes)
{
    // An empty model is replaced by dashes while the maker stays.
    EXPECT_EQ(DescribeCamera("T1", "Corvane").GetUtf8Bytes(), "Camera Model: T1 (Corvane)");
    EXPECT_EQ(DescribeCamera("", "Corvane").GetUtf8Bytes(), "Camera Model: -- (Corvane)");
    EXPECT_EQ(DescribeLens("20-60mm").GetUtf8Bytes(), "Lens Model: 20-60mm");
    EXPECT_EQ(DescribeLens("").GetUtf8Bytes(), "Lens Model: --");
}

} // namespace
} // namespace Project
