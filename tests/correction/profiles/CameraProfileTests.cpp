/*
 * Checks how a lens profile validates its models, fits them to an image, names its shot and
 * compares itself with others. A profile keeps its geometric and chromatic models by owning
 * pointer and the vignette as an optional value, in units relative to the image; the Setup methods
 * turn them into models in pixels for one image format. Models made by the fixtures are moved into
 * records, so a test reads what it needs from one before it hands it over.
 */
#include "correction/profiles/CameraProfile.h"

#include "support/FrameworkScope.h"
#include "support/LensFixtures.h"

#include <gtest/gtest.h>

using namespace Orvalo;
using namespace Testing;

namespace Project {
namespace {

OwnedCameraModel ModelOfKind(char kind)
{
    // Any other letter, such as the dash in the cases below, stands for an absent model and gives
    // an empty pointer.
    switch (kind) {
    case 'g':
        return std::make_unique<TGenericCameraModel>();
    case 'r':
        return ModelWith(0.1f);
    case 't':
        return ModelWith<TTangentialDistortCameraModel>(0.1f);
    case 'f':
        return ModelWith<TFisheyeCameraModel>(0.1f);
    }
    return {};
}

TEST(CameraProfile, IsValidWhenTheKindsOfItsModelsFitTogether)
{
    // Geometric, green, red, blue.
    const std::pair<std::string, bool> cases[] = {
        {"r---", true},  {"rrtr", true},  {"ttrr", true},  {"ffrt", true},  {"rt--", true},
        {"----", false}, {"g---", false}, {"rtrr", false}, {"frrr", false}, {"fffr", false},
    };
    for (const auto& [kinds, valid] : cases) {
        TCameraProfile record;
        record.geometricModel = ModelOfKind(kinds[0]);
        record.chromaticGreenModel = ModelOfKind(kinds[1]);
        record.chromaticRedGreenModel = ModelOfKind(kinds[2]);
        record.chromaticBlueGreenModel = ModelOfKind(kinds[3]);
        EXPECT_EQ(record.IsValid(), valid) << kinds;
    }
}

TEST(CameraProfile, GivesAPortraitImageTheTransposedModels)
{
    auto lopsided = ModelWith<TTangentialDistortCameraModel>(-0.1f);
    static_cast<OpticalFrame&>(*lopsided) = {0.4f, 0.55f, 0.9f, 1.1f};
    lopsided->p1 = 0.01f;
    TCameraProfile record = RecordAt({}, 0);
    // Copies just the frame of the model, without its coefficients. It has to come before the move
    // below, which empties the pointer.
    static_cast<OpticalFrame&>(record.vignetteModel.emplace()) = *lopsided;
    record.vignetteModel->a1 = -0.3;
    record.geometricModel = std::move(lopsided);

    const auto landscape = record.SetupGeometricModel({3000, 2000}, ModelSource::kProfile, 1, 0);
    const auto portrait = record.SetupGeometricModel({2000, 3000}, ModelSource::kProfile, 1, 0);
    // The centre is relative: 0.4 * 3000 = 1200. In the portrait image the axes change places, so
    // the same 1200 turns up as the vertical centre.
    EXPECT_FLOAT_EQ(landscape->centerX, 1200);
    EXPECT_FLOAT_EQ(portrait->MapPoint({300, 2800}).x, landscape->MapPoint({2800, 300}).y);
    EXPECT_FLOAT_EQ(portrait->MapPoint({300, 2800}).y, landscape->MapPoint({2800, 300}).x);
    EXPECT_FLOAT_EQ(record.SetupVignetteModel({2000, 3000}, ModelSource::kProfile, 0, 1).centerY, 1200);

    // For a landscape image a square profile gives the transposed models, so the centre is 0.55 *
    // 3000 = 1650.
    record.SetImageSize(2000, 2000);
    EXPECT_FLOAT_EQ(record.SetupGeometricModel({3000, 2000}, ModelSource::kProfile, 1, 0)->centerX, 1650);
}

TEST(CameraProfile, StandsANeutralModelInForOneItCannotUse)
{
    auto withoutFocalLengths = ModelWith(-0.1f);
    withoutFocalLengths->focalLengthX = 0;
    TCameraProfile record;
    record.geometricModel = std::move(withoutFocalLengths);
    // The last value is a focal length for the image. It makes up for the model's zero, and
    // without it the neutral generic model is used.
    const ImageFormat known{3000, 2000, 1.5f};

    EXPECT_EQ(record.SetupGeometricModel(known, ModelSource::kProfile, 1, 0)->GetKind(), ModelKind::kRadial);
    EXPECT_EQ(record.SetupGeometricModel({3000, 2000}, ModelSource::kProfile, 1, 0)->GetKind(), ModelKind::kGeneric);
    EXPECT_EQ(record.SetupRedModel(known)->MapPointProfileOnly({5, 7}), (CFloatPoint{5, 7}));
    // The corner lies at radius 1, where the manual terms give 1 + 0.1 = 1.1, so 1500 - 1500 * 1.1
    // = -150.
    EXPECT_NEAR(record.SetupGeometricModel(known, ModelSource::kManualOnly, 1, 0.1f)->MapPoint({0, 0}).x, -150, 1e-3);
    EXPECT_FLOAT_EQ(record.SetupVignetteModel(known, ModelSource::kProfile, 3, 2).EvalVignetteGainBrighten({0, 0}), 4);
}

TEST(CameraProfile, LabelsItsShot)
{
    const FrameworkScope framework;
    TCameraProfile record = RecordAt({24, 4, 1000}, 0.1f);
    // Apertures are stored as exponents: 4 is f/4 and 1 is f/1.4, the square root of 2. The
    // distance is shown as at most 100 metres, and as dashes when it is too small.
    EXPECT_EQ(record.GetPopupLabel(), "24mm, f/4, 100m");

    TCameraProfile fisheye = RecordAt({10.5f, 1, 0.005f}, 0);
    fisheye.geometricModel = ModelOfKind('f');
    fisheye.DeveloProfile = true;
    // Goes through a copy, which must keep the kind of the owned model for the label to mention
    // the fisheye.
    record = fisheye;
    EXPECT_EQ(record.GetPopupLabel(), "10.5mm, f/1.4, --m, fisheye/raw");
}

TEST(CameraProfile, SameProfileNeedsExactlyTheSameFocusDistance)
{
    // nextafter gives the very next float, the smallest difference there can be. The focal length
    // may differ by 0.005, and the distortion does not count.
    const TCameraProfile record = RecordAt({24, 4, 0.5f}, 0.1f);
    const TCameraProfile neighbour = RecordAt({24, 4, std::nextafter(0.5f, 1.0f)}, 0.1f);
    EXPECT_TRUE(record.IsSameProfile(RecordAt({24.005f, 4, 0.5f}, 0.2f)));
    EXPECT_FALSE(record.IsSameProfile(neighbour));
    EXPECT_TRUE(record.IsEquivalentTo(neighbour));
}

} // namespace
} // namespace Project
