/*
 * Checks the camera models against independent reference formulas written with complex numbers.
 * OffCenter and WithRadialTerms prepare a model, SetupForImage turns its relative frame into
 * pixels, and ExpectMapping compares the mapped probe points with the reference. Further tests
 * cover identity, the choice of focal length, validity and the comparison of models.
 */
#include "correction/models/CameraModel.h"

#include "support/LensFixtures.h"

#include <gtest/gtest.h>

#include <complex>

using namespace Orvalo;
using namespace Testing;

namespace Project {
namespace {

constexpr ImageFormat kImage{.width = 3000, .height = 2000};
// The last probe lies outside the image, where the mapping must hold as well.
constexpr CFloatPoint kProbes[] = {{0, 0}, {2999, 17}, {400, 1999}, {1700, 1050}, {-250, 2300}};

// The references work on complex numbers, in focal lengths from the centre.
using Plane = std::complex<double>;

template <typename Model>
Model OffCenter(Model model = {})
{
    // Assigning through the base replaces only the optical frame and keeps the model's other
    // members. For the 3000 x 2000 image the centre becomes (1440, 1060). Both focal lengths are
    // relative to the longer side, which gives 2400 and 2460.
    static_cast<OpticalFrame&>(model) = {0.48f, 0.53f, 0.8f, 0.82f};
    return model;
}

void ExpectMapping(auto map, auto reference)
{
    for (const CFloatPoint point : kProbes) {
        const Plane expected = reference(Plane((point.x - 1440) / 2400.0, (point.y - 1060) / 2460.0));
        EXPECT_NEAR(map(point).x, 1440 + 2400 * expected.real(), 1e-3) << point.x << ", " << point.y;
        EXPECT_NEAR(map(point).y, 1060 + 2460 * expected.imag(), 1e-3) << point.x << ", " << point.y;
    }
}

// With a scale of 0.9 and an amount of 0.1 on top of the given distortion.
void ExpectPerspectiveModel(TGenericCameraModel& model, auto distortion)
{
    model.SetScaleAndAmount(0.9f, 0.1f);
    model.SetupForImage(kImage);
    // The farthest corner is the top right one, 3000 - 1440 = 1560 across and 1060 up. std::norm
    // is the squared length, so the manual factor grows from 0.9 at the centre to 0.9 + 0.1 = 1 at
    // this corner.
    const double corner = std::norm(Plane(1560 / 2400.0, 1060 / 2460.0));

    // MapPoint adds the distortion unscaled, while MapPointProfileOnly drops the amount and
    // applies the 0.9 to the distortion too.
    ExpectMapping([&](CFloatPoint p) { return model.MapPoint(p); },
                  [&](Plane z) { return z * (0.9 + 0.1 * std::norm(z) / corner) + distortion(z); });
    ExpectMapping([&](CFloatPoint p) { return model.MapPointProfileOnly(p); },
                  [&](Plane z) { return 0.9 * (z + distortion(z)); });
}

template <typename Model>
Model WithRadialTerms()
{
    Model model = OffCenter<Model>();
    model.k1 = -0.12f;
    model.k2 = 0.05f;
    model.k3 = -0.01f;
    return model;
}

Plane RadialDistortion(Plane z)
{
    const double r = std::abs(z);
    return z * (-0.12 * std::pow(r, 2) + 0.05 * std::pow(r, 4) - 0.01 * std::pow(r, 6));
}

TEST(CameraModel, GenericOnlyScalesAndBulges)
{
    auto model = OffCenter<TGenericCameraModel>();
    ExpectPerspectiveModel(model, [](Plane) { return Plane(); });
}

TEST(CameraModel, RadialFollowsItsPolynomial)
{
    auto model = WithRadialTerms<TRadialDistortCameraModel>();
    ExpectPerspectiveModel(model, RadialDistortion);
}

TEST(CameraModel, TangentialAddsDecentering)
{
    auto model = WithRadialTerms<TTangentialDistortCameraModel>();
    model.p1 = 0.004f;
    model.p2 = -0.007f;
    // The real part is p2 and the imaginary part p1. The real part of the sum below is then p2
    // (r^2 + 2x^2) + 2 p1 xy, and the imaginary part is the same with the roles of x and y
    // swapped.
    const Plane p(-0.007, 0.004);
    ExpectPerspectiveModel(model,
                           [&](Plane z) { return RadialDistortion(z) + 2 * std::norm(z) * p + z * z * std::conj(p); });
}

TEST(CameraModel, FisheyeFollowsTheRayAngle)
{
    auto model = OffCenter<TFisheyeCameraModel>();
    model.k1 = -0.04f;
    model.k2 = 0.01f;
    model.SetScaleAndAmount(0.9f, 0.1f);
    model.SetupForImage(kImage);

    // The ray angle needs a single focal length, so the reference takes the geometric mean of the
    // two, about 2430 pixels.
    const double focalLength = std::sqrt(2400.0 * 2460);
    const double cornerAngle = std::atan2(std::hypot(1560, 1060), focalLength);
    ExpectMapping([&](CFloatPoint p) { return model.MapPoint(p); },
                  [&](Plane z) {
                      const Plane pixels(2400 * z.real(), 2460 * z.imag());
                      const double angle = std::atan2(std::abs(pixels), focalLength);
                      // The linear factor is 0.9 - 1 = -0.1 and the cubic one is the amount, so
                      // the two cancel at the corner angle.
                      const double manual = -0.1 * angle / cornerAngle + 0.1 * std::pow(angle / cornerAngle, 3);
                      return std::polar(angle - 0.04 * std::pow(angle, 3) + 0.01 * std::pow(angle, 5) + manual,
                                        std::arg(pixels));
                  });
    // The profile-only mapping of a fisheye leaves out k1 and k2.
    ExpectMapping([&](CFloatPoint p) { return model.MapPointProfileOnly(p); }, [](Plane z) { return 0.9 * z; });

    // SetupForImage has converted the centre to pixels, so it can serve as a point. The radius is
    // zero there, a case that no probe covers.
    const CFloatPoint center{model.centerX, model.centerY};
    EXPECT_EQ(model.MapPoint(center), center);
}

TEST(CameraModel, BarrelDistortionPullsTheCornerIn)
{
    const auto model = ModelWith(-0.1f);
    model->SetupForImage(kImage);
    // With the default centre and focal length, r^2 = (1500^2 + 1000^2) / 3000^2 = 0.3611. The
    // corner moves by 0.1 * 0.3611 of its offset, which is 54.17 and 36.11 pixels.
    EXPECT_NEAR(model->MapPoint({0, 0}).x, 54.17, 0.005);
    EXPECT_NEAR(model->MapPoint({0, 0}).y, 36.11, 0.005);
}

TEST(CameraModel, WithoutCoefficientsMovesNothingAtAll)
{
    auto model = OffCenter<TTangentialDistortCameraModel>();
    // With such an uneven centre, a trip to relative coordinates and back could round. The exact
    // comparison below demands that points come back unchanged.
    model.centerX = 0.1234567f;
    EXPECT_TRUE(model.IsIdentity());
    model.SetupForImage(kImage);
    for (const CFloatPoint point : kProbes)
        EXPECT_EQ(model.MapPoint(point), point);
}

TEST(CameraModel, TakesFocalLengthsFromTheShotOrTheProfile)
{
    const struct {
        float x, y, shot;
        bool keep;
        float pixelsX, pixelsY;
    } cases[] = {
        {1, 1.5f, 0, false, 3000, 4500},
        {1, 1.5f, 2, false, 6000, 9000},
        {1, 1.5f, 2, true, 3000, 4500},
        {1, 0, 2, true, 6000, 6000},
    };
    for (const auto& c : cases) {
        OpticalFrame frame{.focalLengthX = c.x, .focalLengthY = c.y};
        // The longer side, 3000, is the unit. A shot value of 2 gives 6000 for x, and y keeps the
        // profile's ratio of 1.5, hence 9000. The keep flag retains the profile's lengths, but not
        // if y is 0.
        frame.ConvertToPixels({2000, 3000, c.shot, c.keep});
        EXPECT_EQ(frame.focalLengthX, c.pixelsX);
        EXPECT_EQ(frame.focalLengthY, c.pixelsY);
    }
}

TEST(CameraModel, TellsValidFromUsable)
{
    const struct {
        OpticalFrame frame;
        bool valid, usable;
    } cases[] = {
        {{0, 1, 1, 1}, true, true},        {{0.5f, 0.5f, 0, 0}, true, false},   {{1.01f, 0.5f, 1, 1}, false, false},
        {{0.5f, NAN, 1, 1}, false, false}, {{0.5f, 0.5f, 1, -1}, false, false},
    };
    for (const auto& c : cases) {
        TGenericCameraModel model;
        static_cast<OpticalFrame&>(model) = c.frame;
        EXPECT_EQ(model.HasValidParameters(), c.valid);
        EXPECT_EQ(model.IsUsable(), c.usable);
    }
}

TEST(CameraModel, SameGeometryIgnoresCoefficientsButNotKinds)
{
    EXPECT_TRUE(ModelWith(0.1f)->IsSameGeometry(*ModelWith(0.2f)));
    EXPECT_FALSE(ModelWith(0.1f)->IsSameModel(*ModelWith(0.2f)));
    EXPECT_TRUE(ModelWith(0.1f)->IsSameModel(*ModelWith(0.1f)));
    EXPECT_FALSE(ModelWith(0.1f)->IsSameGeometry(*ModelWith<TTangentialDistortCameraModel>(0.1f)));
    // Both models are radial here, so it is the frame that differs.
    EXPECT_FALSE(ModelWith(0)->IsSameGeometry(OffCenter<TRadialDistortCameraModel>()));
}

} // namespace
} // namespace Project
