/*
 * Checks how a collection of measured lens records answers for an image whose shot lies at,
 * between or beyond them. The tests fill a TLensCameraProfiles with fixture records, then ask
 * SelectForImage for a blended record, AddInterpolatedProfile to keep such a blend, or
 * RankByCloseness for the nearest records. Differing distortion values, focal lengths or centres
 * show which records took part in an answer.
 */
#include "correction/profiles/ModelChoice.h"

#include "support/LensFixtures.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace Project {
namespace {

TLensCameraProfiles ProfileOf(std::initializer_list<TCameraProfile> records)
{
    TLensCameraProfiles profiles;
    for (const TCameraProfile& record : records)
        profiles.Insert(record);
    return profiles;
}

// Its fringes grow with its distortion.
TCameraProfile FringedRecordAt(Shot shot, float k1)
{
    TCameraProfile record = RecordAt(shot, k1);
    // The fringes are a hundredth of the main model and differ in sign, so a blend that took red
    // for blue would fail.
    record.chromaticGreenModel = ModelWith(k1);
    record.chromaticRedGreenModel = ModelWith(k1 / 100);
    record.chromaticBlueGreenModel = ModelWith(-k1 / 100);
    return record;
}

TCameraProfile VignettedRecordAt(Shot shot, double a1)
{
    TCameraProfile record = RecordAt(shot, 0.1f);
    record.vignetteModel.emplace().a1 = a1;
    return record;
}

TEST(ModelChoice, BlendsBetweenMeasuredShotsAndNeverBeyond)
{
    // The record at 0 mm carries an outlying k1 of 9, which would show at once if a record without
    // a focal length took part in a blend.
    const TLensCameraProfiles profiles = ProfileOf(
        {FringedRecordAt({105, 4, 3}, 0.7f), FringedRecordAt({24, 4, 3}, -0.2f), FringedRecordAt({50, 4, 1}, 0.1f),
         FringedRecordAt({50, 4, 3}, 0.3f), FringedRecordAt({50, 8, 3}, 0.4f), FringedRecordAt({0, 4, 3}, 9)});
    // Focal length and distance blend linearly: for {35, 4, 2} the 50 mm records at 1 m and 3 m
    // give 0.2, and 35 lies 11/26 of the way from 24 to 50. Aperture picks a record instead, so 7
    // takes the one measured at 8. A zero distance or focal length takes the farthest or longest
    // record.
    const struct {
        Shot shot;
        float k1;
    } cases[] = {
        {{35, 4, 3}, -0.2f + 0.5f * 11 / 26},
        {{35, 4, 2}, -0.2f + 0.4f * 11 / 26},
        {{50.005f, 4, 1}, 0.1f},
        {{50, 4, 1.5f}, 0.15f},
        {{50, 7, 40}, 0.4f},
        {{50, 4, 0}, 0.3f},
        {{200, 4, 3}, 0.7f},
        {{10, 4, 3}, -0.2f},
        {{0, 0, 0}, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shot.focalLength << " mm, " << c.shot.distance << " m");
        const TCameraProfile chosen = profiles.SelectForImage(ImageAt(c.shot)).value();
        EXPECT_NEAR(K1Of(chosen.geometricModel), c.k1, 1e-6);
        EXPECT_NEAR(K1Of(chosen.chromaticGreenModel), c.k1, 1e-6);
        EXPECT_NEAR(K1Of(chosen.chromaticBlueGreenModel), -c.k1 / 100, 1e-8);
        EXPECT_TRUE(IsSameShot(chosen.GetMeasuredShot(), c.shot));
    }
}

TEST(ModelChoice, BlendsVignettesInApexAmongTheRecordsThatHaveOne)
{
    const TLensCameraProfiles profiles = ProfileOf(
        {VignettedRecordAt({50, 3, 3}, -0.9), RecordAt({50, 4, 3}, 0.1f), VignettedRecordAt({50, 6, 3}, -0.3)});
    // With no aperture value the image falls back on its f-number: f/4 is 2 * log2(4) = 4 in APEX,
    // a third of the way from 3 to 6, hence -0.9 + 0.6 / 3 = -0.7. The record at 4 has no vignette
    // and must not count as a match.
    TExifPart image = ImageAt({50, 0, 3});
    image.FNumber = 4;
    EXPECT_NEAR(profiles.SelectForImage(image).value().vignetteModel.value().a1, -0.7, 1e-6);
}

TEST(ModelChoice, AddsARecordForTheImageOnceAndRanksItFirst)
{
    TLensCameraProfiles profiles = ProfileOf({RecordAt({24, 4, 3}, -0.2f), RecordAt({50, 4, 3}, 0.1f)});
    const TExifPart image = ImageAt({35, 5, 2});
    EXPECT_TRUE(profiles.AddInterpolatedProfile(image));
    // The second call finds the shot already present and still answers true, so the count stays at
    // three.
    EXPECT_TRUE(profiles.AddInterpolatedProfile(image));
    EXPECT_EQ(profiles.GetProfiles().size(), 3u);
    EXPECT_EQ(profiles.RankByCloseness(image).closest->GetFocalLength(), 35);
}

TEST(ModelChoice, AddsNothingWithoutAGeometricModel)
{
    TCameraProfile fisheye = RecordAt({24, 4, 3}, 0);
    fisheye.geometricModel = ModelWith<TFisheyeCameraModel>(0.1f);
    const TExifPart image = ImageAt({35, 4, 3});

    // At 35 mm the blend would need both neighbours, and a fisheye cannot be mixed with a model of
    // another kind.
    EXPECT_FALSE(ProfileOf({fisheye, RecordAt({50, 4, 3}, 0.1f)}).AddInterpolatedProfile(image));
    EXPECT_FALSE(ProfileOf({RecordAt({50, 4, 3}, 0)}).AddInterpolatedProfile(image));
    EXPECT_FALSE(ProfileOf({}).AddInterpolatedProfile(image));
    EXPECT_EQ(ProfileOf({}).RankByCloseness(image).closest, nullptr);
}

TEST(ModelChoice, ListsTheNearestRecordsInTheCollectionsOrder)
{
    TLensCameraProfiles profiles;
    for (int focalLength = 40; focalLength > 0; --focalLength)
        profiles.Insert(RecordAt({float(focalLength), 4, 3}, 0.1f));

    // The thirty nearest to 33.2 are 11 to 40 mm. They come back by ascending focal length,
    // neither by closeness nor in the descending order of insertion.
    const auto [closest, nearest] = profiles.RankByCloseness(ImageAt({33.2f, 4, 3}), 30);
    EXPECT_EQ(closest->GetFocalLength(), 33);
    ASSERT_EQ(nearest.size(), 30u);
    for (size_t i = 0; i < nearest.size(); ++i)
        EXPECT_EQ(nearest[i]->GetFocalLength(), 11 + i);
    EXPECT_EQ(profiles.RankByCloseness(ImageAt({33, 4, 3})).nearest.size(), 40u);
}

TEST(ModelChoice, BreaksTheLastTieByOrderOfArrival)
{
    TLensCameraProfiles profiles;
    // All four records share one shot. The second 0.48 is an exact duplicate and is dropped, and
    // the first arrival wins among the remaining three.
    for (const float centerX : {0.52f, 0.48f, 0.5f, 0.48f}) {
        auto model = ModelWith(0.1f);
        model->centerX = centerX;
        TCameraProfile record = RecordAt({50, 4, 3}, 0);
        record.geometricModel = std::move(model);
        profiles.Insert(record);
    }
    EXPECT_EQ(profiles.GetProfiles().size(), 3u);
    EXPECT_EQ(profiles.RankByCloseness(ImageAt({35, 4, 3})).closest->geometricModel->centerX, 0.52f);
}

TEST(ModelChoice, SortsKeysThatChainWithinTheTolerance)
{
    // Neighbours have "the same" focal length and compare by aperture, which runs against the focal length.
    TLensCameraProfiles profiles;
    // 77 and 200 have no common factor, so i * 77 % 200 visits each step once, in scattered order.
    // A comparison with a tolerance is not transitive along such a chain, which a plain sort may
    // not be given.
    for (int i = 0; i < 200; ++i) {
        const auto step = static_cast<float>(i * 77 % 200);
        profiles.Insert(RecordAt({50 + 0.004f * step, 12 - 0.05f * step, 3}, 0.1f));
    }
    EXPECT_EQ(profiles.RankByCloseness(ImageAt({24, 1, 3}), 200).nearest.size(), 200u);
    EXPECT_TRUE(profiles.AddInterpolatedProfile(ImageAt({24, 1, 3})));
}

} // namespace
} // namespace Project
