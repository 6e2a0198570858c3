/*
 * Runs the generic lens formulas on a minimal number type and compares the results with the
 * models' own methods. Each model is set up for an image first, then hands out its terms, which
 * the formulas apply to a point near the corner. This keeps the formulas free of anything that
 * Lane does not offer.
 */
#include "correction/models/CameraModel.h"
#include "correction/models/VignetteModel.h"
#include "support/LensFixtures.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace Project {
namespace {

// The least that the formulas ask of a number type. It cannot be compared, so a branch would not compile.
struct Lane {
    // The implicit conversion lets constants mix with lanes and turns the float results below back
    // into lanes. Every step is thereby rounded to single precision.
    Lane(double from) : value(static_cast<float>(from)) {}

    friend Lane operator+(Lane a, Lane b) { return a.value + b.value; }
    friend Lane operator-(Lane a, Lane b) { return a.value - b.value; }
    friend Lane operator*(Lane a, Lane b) { return a.value * b.value; }
    friend Lane operator/(Lane a, Lane b) { return a.value / b.value; }
    friend Lane sqrt(Lane a) { return std::sqrt(a.value); }
    friend Lane atan(Lane a) { return std::atan(a.value); }
    friend Lane pow(Lane a, Lane b) { return std::pow(a.value, b.value); }
    // Limits have to go through max, as there is no comparison operator.
    friend Lane max(Lane a, Lane b) { return std::max(a.value, b.value); }

    float value;
};

TEST(LensFormulas, HoldInSinglePrecisionLanes)
{
    constexpr ImageFormat kImage{.width = 6000, .height = 4000};
    const Position<Lane> point{5990, 12};

    const std::unique_ptr<TGenericCameraModel> models[] = {
        ModelWith(-0.1f), ModelWith<TTangentialDistortCameraModel>(-0.1f), ModelWith<TFisheyeCameraModel>(-0.1f)};
    for (const auto& model : models) {
        model->SetupForImage(kImage);
        // The kind of terms is known only at run time, so visit compiles Map for each alternative.
        const auto mapped = std::visit([&](const auto& terms) { return Map(terms, point); }, model->GetMapping());
        // Floats near 6000 are about 0.0005 apart, so this allows some four steps of rounding.
        EXPECT_NEAR(mapped.x.value, model->MapPoint({5990, 12}).x, 0.002);
        EXPECT_NEAR(mapped.y.value, model->MapPoint({5990, 12}).y, 0.002);
    }

    TVignetteModel vignette;
    vignette.a1 = -0.5;
    vignette.strength = 1;
    vignette.SetupForImage(kImage);
    const VignetteTerms terms = vignette.GetTerms();
    EXPECT_NEAR(DarkeningGain(terms, RayThrough(terms.frame, point).radiusSquared).value,
                vignette.EvalVignetteGainDarken({5990, 12}), 1e-6);
}

} // namespace
} // namespace Project
