/*
 * Checks the file that keeps a user's default corrections for each camera, lens and shot.
 * StoreForCamera writes the current settings as a record, FindForCamera looks for the same shot or
 * applies the closest one to the settings, and DeleteForCamera removes a lens. The records sit
 * behind a short header that counts them. Many tests write the bytes themselves, cut, damaged or
 * half finished, and then require that lookups and later stores still work.
 */
#include "correction/storage/CorrectionDataBase.h"

#include "correction/profiles/LensCameraProfiles.h"
#include "runtime/io/FileContainer.h"
#include "support/Damage.h"
#include "support/FrameworkScope.h"
#include "support/LensFixtures.h"
#include "support/MemoryRun.h"
#include "support/Packed.h"

#include <gtest/gtest.h>

#include <array>

using namespace Orvalo;
using namespace Testing;

namespace Project {
namespace {

using Lookup = PCorrectionDataBase::Lookup;

constexpr char kPath[] = "Corvane/Aplanis/1.0/EXIFDataBase/LocalAplanis.qvd";

std::string Header(uint32_t count, uint32_t version = 13)
{
    // Three 32-bit values make twelve bytes, which is why the tests below cut and compare at
    // offset 12. The flag of the first record follows directly.
    return Packed(count, 0xDEADBEEF, version);
}

// The defaults in these tests are told apart by their distortion amount.
class LensDefaults : public testing::Test {
protected:
    // The assertion needs a function that returns void, and its failure leaves only this function,
    // not the test that called it.
    void Store(const TExifPart& image, float amount)
    {
        run.settings.distortAmount = amount;
        ASSERT_TRUE(dataBase.StoreForCamera(image));
    }

    std::optional<float> Apply(const TExifPart& image)
    {
        // The defaults are restored first, so the amount returned can only come from the record
        // found, not from the store before.
        run.settings.SetDefaults();
        if (!dataBase.FindForCamera(image, Lookup::kApplyClosest))
            return std::nullopt;
        return run.settings.distortAmount;
    }

    bool Has(const TExifPart& image) { return dataBase.FindForCamera(image, Lookup::kSameShot); }
    std::string Bytes() const { return run.userData.Read(kPath); }

    FrameworkScope framework;
    MemoryRun run;
    PCorrectionDataBase dataBase{run};
    const TExifPart wide = ImageAt({24, 4, 3});
    const TExifPart tele = ImageAt({70, 4, 3});
};

TEST_F(LensDefaults, AreStoredInTheDocumentedLayout)
{
    run.settings.distortCoefficient = {6, 7, 8, 9};
    run.settings.aberrationRedCyan = 10;
    run.settings.aberrationBlueYellow = 12;
    run.settings.vignetteAmount = 13;
    run.settings.autoVignette = true;
    run.settings.profilePath = "p";
    Store(wide, 5);

    const std::string profile = WriteChosenProfile({});
    const auto length = static_cast<uint32_t>(profile.size());
    // The first byte marks a live record. Each string carries its length twice before its text,
    // and the profile goes last as XMP text, even when there is none to keep.
    EXPECT_EQ(Bytes(), Header(1) + Packed(true, 7, 7) + "Corvane" + Packed(2, 2) + "C1" + Packed(11, 11) +
                           "Zoom 24-105" + Packed(24.f, 4.f, 3.f, 5.f, 6.f, 7.f, 8.f, 9.f, 10.f, 0.f, 12.f, 13.f, 50) +
                           Packed(true, false, true, true, 2, 1, 1, 'p', length, length) + profile);
}

TEST_F(LensDefaults, AreReplacedForTheSameShotAndFoundByCloseness)
{
    EXPECT_EQ(Apply(wide), std::nullopt);
    Store(wide, 1);
    Store(tele, 2);
    // 24.005 counts as the same focal length as 24, so this replaces the first default instead of
    // adding a shot.
    Store(ImageAt({24.005f, 4, 3}), 3);
    Store(ImageAt({24, 8, 3}), 4);

    // The count of four includes the replaced record, which stays in place with its flag cleared
    // to zero.
    EXPECT_EQ(Bytes().substr(0, 13), Header(4) + '\0');
    EXPECT_EQ(Apply(wide), 3);
    // Focal length decides first, as 30 is nearer to 24 than to 70, and then aperture, as 7 is
    // nearer to 8 than to 4.
    EXPECT_EQ(Apply(ImageAt({30, 7, 3})), 4);
    EXPECT_EQ(Apply(ImageAt({50, 4, 3})), 2);
    // An unknown focal length takes the longest, as in the choice among profile records.
    EXPECT_EQ(Apply(ImageAt({0, 4, 3})), 2);
    EXPECT_FALSE(Has(ImageAt({50, 4, 3})));
}

TEST_F(LensDefaults, GiveAnotherShotOnlyTheirProfileFileAndSwitches)
{
    run.settings.profilePath = "C:\\Zoom.qvp";
    run.settings.profile = RecordAt({24, 4, 3}, -0.1f);
    run.settings.fillType = FillType::kBlack;
    Store(wide, 5);

    EXPECT_EQ(Apply(wide), 5);
    EXPECT_EQ(K1Of(run.settings.profile.geometricModel), -0.1f);

    // These settings differ from the stored ones, so the checks can tell what the lookup writes,
    // what it clears and what it leaves alone.
    run.settings.fillType = FillType::kWhite;
    run.settings.rotationAngle = 2;
    run.settings.profilePath.clear();
    EXPECT_TRUE(dataBase.FindForCamera(tele, Lookup::kApplyClosest));
    // Because the default names a profile file, its amounts and its blended profile hold for its
    // own shot only. Defaults without a file do hand their amounts to other shots.
    EXPECT_EQ(run.settings.distortAmount, 0);
    EXPECT_FALSE(run.settings.profile.IsValid());
    EXPECT_EQ(run.settings.profilePath, "C:\\Zoom.qvp");
    EXPECT_EQ(run.settings.fillType, FillType::kBlack);
    EXPECT_EQ(run.settings.rotationAngle, 2);
}

TEST_F(LensDefaults, StoredWithoutAProfileGiveNone)
{
    Store(wide, 5);
    // A profile from earlier work must not survive the lookup and pass for part of the default.
    run.settings.profile = RecordAt({24, 4, 3}, -0.1f);
    ASSERT_TRUE(dataBase.FindForCamera(wide, Lookup::kApplyClosest));
    EXPECT_TRUE(run.settings.profile.IsSameProfile({}));
}

TEST_F(LensDefaults, AreDeletedForEveryShotOfJustTheOneLens)
{
    TExifPart otherLens = wide;
    // A trailing space makes another lens: names are compared exactly, without trimming.
    otherLens.Lens += ' ';
    Store(wide, 1);
    Store(otherLens, 2);
    Store(tele, 3);
    const size_t size = Bytes().size();

    EXPECT_TRUE(dataBase.DeleteForCamera(wide));
    EXPECT_EQ(Apply(tele), std::nullopt);
    EXPECT_EQ(Apply(otherLens), 2);
    // Deleting clears flags in place, so the file keeps its length and the records behind stay
    // where they were.
    EXPECT_EQ(Bytes().size(), size);
}

TEST_F(LensDefaults, SurviveTheFileBeingCutAtAnyByte)
{
    Store(wide, 1);
    const size_t firstEnd = Bytes().size();
    Store(tele, 2);
    const std::string whole = Bytes();
    const TExifPart normal = ImageAt({50, 4, 3});

    // The header may now count more records than the bytes hold. Whole records must survive, a cut
    // one must vanish, and the new one must be readable after them: the first from firstEnd on,
    // the second only in the uncut file.
    for (size_t size = 0; size <= whole.size(); ++size) {
        run.userData.Write(kPath, whole.substr(0, size));
        Store(normal, 3);
        ASSERT_TRUE(Has(normal)) << size;
        ASSERT_EQ(Has(wide), size >= firstEnd) << size;
        ASSERT_EQ(Has(tele), size == whole.size()) << size;
    }
}

TEST_F(LensDefaults, AShotThatIsNoNumberIsNeverTheClosest)
{
    Store(wide, 1);
    // The first of these has no usable focal length and is never chosen. The second lacks only its
    // aperture and can still win by focal length: from 30, 35 is nearer than 24.
    Store(ImageAt({NAN, 4, 3}), 2);
    Store(ImageAt({35, NAN, 3}), 3);
    EXPECT_EQ(Apply(ImageAt({24, 4, 3})), 1);
    EXPECT_EQ(Apply(ImageAt({30, 4, 3})), 3);
    EXPECT_EQ(Apply(ImageAt({100, 4, 3})), 3);
}

TEST_F(LensDefaults, TakeADamagedFileForWhatItHoldsAndStillStore)
{
    Store(wide, 1);
    Store(tele, 2);
    const std::string good = Bytes();
    const TExifPart normal = ImageAt({50, 4, 3});
    ForEachDamagedCopy(good, [&](const std::string& bytes) {
        run.userData.Write(kPath, bytes);
        // These two answers depend on the damage, so they are not checked. The calls only have to
        // return.
        Has(wide);
        Apply(tele);
        Store(normal, 3);
        EXPECT_TRUE(Has(normal));
        EXPECT_EQ(Apply(normal), 3);
        // This also deletes the shot just stored, which has the same lens. The next round writes
        // the whole file anew.
        EXPECT_TRUE(dataBase.DeleteForCamera(tele));
        EXPECT_FALSE(Has(tele));
    });
}

TEST_F(LensDefaults, RecoverFromAnInterruptedStore)
{
    Store(wide, 1);
    const std::string record = Bytes().substr(12);

    // As if a store had stopped before raising the count: forty bytes of a record lie behind the
    // one that is counted, and the next store must not be misled by them.
    run.userData.Write(kPath, Header(1) + record + record.substr(0, 40));
    Store(tele, 2);
    EXPECT_EQ(Apply(wide), 1);
    EXPECT_EQ(Apply(tele), 2);

    // Counted, but the default that it replaces was never cleared: the newer holds until the next store clears both.
    run.userData.Write(kPath, Header(1) + record);
    Store(wide, 2);
    const std::string newer = Bytes().substr(12 + record.size());
    run.userData.Write(kPath, Header(2) + record + newer);
    EXPECT_EQ(Apply(wide), 2);
    EXPECT_TRUE(Has(wide));
    Store(wide, 3);
    EXPECT_EQ(Apply(wide), 3);
    const std::string bytes = Bytes();
    EXPECT_EQ(bytes.substr(0, 12), Header(3));
    // Both older records are cleared and only the last is live.
    EXPECT_EQ((std::array{bytes[12], bytes[12 + record.size()], bytes[12 + record.size() + newer.size()]}),
              (std::array{'\0', '\0', '\1'}));
}

// A lens value that no dialog gives, as a damaged file may hold it. Such a record is no default, but the others stay,
// and a store for its shot replaces it.
TEST_F(LensDefaults, PassOverARecordWhoseLensValuesAreNoNumbers)
{
    const std::pair<const char*, void (*)(PCorrectionSettings&)> damages[] = {
        {"amount", [](PCorrectionSettings& s) { s.distortAmount = NAN; }},
        {"coefficient", [](PCorrectionSettings& s) { s.distortCoefficient[3] = INFINITY; }},
        {"fringe", [](PCorrectionSettings& s) { s.aberrationGreenMagenta = -INFINITY; }},
        {"vignette", [](PCorrectionSettings& s) { s.vignetteAmount = NAN; }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // The store itself accepts these values. It is the lookup that passes over the record.
        const auto storeDamaged = [&, damage = damage] {
            run.settings.distortAmount = 1;
            damage(run.settings);
            ASSERT_TRUE(dataBase.StoreForCamera(wide));
        };
        run.userData.Write(kPath, "");
        storeDamaged();
        // Apply also resets the settings, which matters here: the damaged value would otherwise go
        // into the next record, stored for the other shot.
        EXPECT_EQ(Apply(wide), std::nullopt);

        Store(tele, 2);
        storeDamaged();
        EXPECT_FALSE(Has(wide));
        EXPECT_EQ(Apply(wide), 2);
        Store(wide, 3);
        EXPECT_EQ(Apply(wide), 3);
        EXPECT_EQ(Apply(tele), 2);
    }
}

TEST_F(LensDefaults, KeepTheOldDefaultWhenTheNewOneCannotBeStored)
{
    Store(wide, 1);
    // The profile cannot be written as XMP with NAN in it. The store has to find that out before
    // it clears the old default.
    run.settings.profile = RecordAt({24, 4, 3}, NAN);
    EXPECT_FALSE(dataBase.StoreForCamera(wide));
    EXPECT_EQ(Apply(wide), 1);

    // The open container holds the file until the test ends, so neither call can open it for
    // writing. Both report this by their result.
    const CFileContainer heldByAnother(run.userData.File(kPath), FileMode::kReadWrite);
    EXPECT_FALSE(dataBase.StoreForCamera(wide));
    EXPECT_FALSE(dataBase.DeleteForCamera(wide));
}

TEST_F(LensDefaults, StartAfreshInAFileOfAnotherVersion)
{
    Store(wide, 1);
    run.userData.Write(kPath, Header(1, 12) + Bytes().substr(12));
    EXPECT_EQ(Apply(wide), std::nullopt);
    // Even a lookup resets such a file to an empty header of the current version, so the old
    // records are gone afterwards.
    EXPECT_EQ(Bytes(), Header(0));
}

} // namespace
} // namespace Project
