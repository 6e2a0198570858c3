/*
 * Tests the blending of two camera models by a weight that belongs to the second one. Depending on
 * the pair, the result takes the richer kind, or there is none. Either argument may be null.
 */
#include "correction/models/ModelInterpolation.h"

#include "support/LensFixtures.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace Project {
namespace {

TEST(ModelInterpolation, TakesTheRicherKindAndCountsMissingCoefficientsAsZero)
{
    const TGenericCameraModel generic;
    const auto radial = ModelWith(0.1f);
    const auto tangential = ModelWith<TTangentialDistortCameraModel>(0.3f);
    tangential->p1 = 0.002f;
    tangential->focalLengthX = 1.2f;
    tangential->scale = 2;
    tangential->residualMeanError = 5;

    EXPECT_EQ(InterpolateCameraModels(&generic, &generic, 0.5)->GetKind(), ModelKind::kGeneric);
    EXPECT_EQ(InterpolateCameraModels(&generic, radial.get(), 0.5)->GetKind(), ModelKind::kRadial);
    // The generic model counts as k1 = 0, so this is 0.75 * 0.1.
    EXPECT_FLOAT_EQ(K1Of(InterpolateCameraModels(radial.get(), &generic, 0.25)), 0.075f);

    const auto blend = InterpolateCameraModels(radial.get(), tangential.get(), 0.25);
    const auto& blended = dynamic_cast<const TTangentialDistortCameraModel&>(*blend);
    // 0.75 * 0.1 + 0.25 * 0.3 = 0.15. The radial model has no p1, which leaves 0.25 * 0.002.
    EXPECT_FLOAT_EQ(blended.k1, 0.15f);
    EXPECT_FLOAT_EQ(blended.p1, 0.0005f);
    EXPECT_FLOAT_EQ(blended.focalLengthX, 1.05f);
    EXPECT_FLOAT_EQ(blended.scale, 1.25f);
    // The error is not blended, which would have given 1.25.
    EXPECT_EQ(blended.residualMeanError, 0);
}

TEST(ModelInterpolation, BlendsAFisheyeOnlyWithAFisheye)
{
    const auto wide = ModelWith<TFisheyeCameraModel>(0.2f);
    const auto wider = ModelWith<TFisheyeCameraModel>(0.4f);

    EXPECT_FLOAT_EQ(dynamic_cast<TFisheyeCameraModel&>(*InterpolateCameraModels(wide.get(), wider.get(), 0.5)).k1,
                    0.3f);
    EXPECT_FALSE(InterpolateCameraModels(wide.get(), ModelWith(0.1f).get(), 0.5));
    // A lone model comes back unchanged, even though the weight of 0 favours the missing one.
    EXPECT_TRUE(
        wide->IsSameModel(dynamic_cast<TFisheyeCameraModel&>(*InterpolateCameraModels(nullptr, wide.get(), 0))));
    EXPECT_FALSE(InterpolateCameraModels(nullptr, nullptr, 0.5));
}

} // namespace
} // namespace Project
