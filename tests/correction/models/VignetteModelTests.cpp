/*
 * Checks vignette gains computed from a radial light fall-off, and the manual strength that
 * brightens or darkens on top. Each test fills in a model, sets it up for the image and evaluates
 * single points.
 */
#include "correction/models/VignetteModel.h"

#include <gtest/gtest.h>

namespace Project {
namespace {

constexpr ImageFormat kImage{.width = 3000, .height = 2000};

TEST(VignetteModel, UndoesTheFallOffInEncodedLight)
{
    TVignetteModel model;
    model.a1 = -0.6;
    model.a2 = 0.3;
    model.a3 = -0.2;
    model.SetupForImage(kImage);

    // The first term that the series lacks is 0.077 r^10, which the power reduces to 0.035 r^10.
    for (const double r : {0.0, 0.2, 0.3, 0.4}) {
        const double light = 1 - 0.6 * std::pow(r, 2) + 0.3 * std::pow(r, 4) - 0.2 * std::pow(r, 6);
        // The direction (0.8, -0.6) has length 1, so the point lies 3000 r pixels from the centre.
        const float gain = model.EvalVignetteGain({float(1500 + 3000 * 0.8 * r), float(1000 - 3000 * 0.6 * r)});
        EXPECT_NEAR(gain, std::pow(light, -1 / 2.2), 0.04 * std::pow(r, 10) + 2e-7) << r;
    }
}

TEST(VignetteModel, ManualFactorGrowsTowardsTheFarthestCorner)
{
    TVignetteModel model;
    model.centerX = 0.6f;
    model.strength = 3;
    model.falloff = 3;
    model.SetupForImage(kImage);

    EXPECT_FLOAT_EQ(model.EvalVignetteGain({0, 0}), 1);
    EXPECT_FLOAT_EQ(model.EvalVignetteGainBrighten({0, 0}), 4);
    EXPECT_FLOAT_EQ(model.EvalVignetteGainDarken({0, 0}), 0.25f);
    // The centre is at (1800, 1000), so this point is halfway to the corner. The exponent is twice
    // the falloff: 3 * 0.5^6 = 3 / 64.
    EXPECT_FLOAT_EQ(model.EvalVignetteGainBrighten({900, 500}), 1 + 3 / 64.0f);
    EXPECT_FLOAT_EQ(model.EvalVignetteGainDarken({1800, 1000}), 1);
}

TEST(VignetteModel, GivesNoGainWhereTheSeriesTurnsNegative)
{
    TVignetteModel model;
    model.a3 = 1;
    model.SetupForImage(kImage);
    // Here r = 7500 / 3000 = 2.5, and 1 - r^6 is about -243. A fractional power of that would be
    // NaN.
    EXPECT_EQ(model.EvalVignetteGain({9000, 1000}), 0);
}

} // namespace
} // namespace Project
