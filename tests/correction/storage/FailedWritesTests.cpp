// What is stored while the disk fills: each of the n writes of a save fails in turn. A stored file is then the old
// one after a save that failed and the new one after a save that succeeded, never a mixture; nothing is left beside
// it, and the next save works.
#include "correction/profiles/LensCameraProfiles.h"
#include "correction/storage/CorrectionDataBase.h"
#include "correction/storage/SettingsFile.h"
#include "runtime/errors/Exception.h"
#include "support/FailingCalls.h"
#include "support/FrameworkScope.h"
#include "support/LensFixtures.h"
#include "support/MemoryRun.h"

#include <gmock/gmock.h>

using namespace Orvalo;
using namespace Testing;

namespace Project {
namespace {

// The save under test is first run unharmed to count its writes, then run once for each of them
// with that write failing. Both kinds of round use the same starting bytes, so the count from the
// first holds for the others.
class FailedWrites : public testing::Test {
protected:
    // Saves with the n-th write failing, for each n; `save` tells whether it succeeded.
    void ExpectOldOrNew(const CString& path, const std::string& old, const std::function<bool()>& save)
    {
        run.userData.Write(path, old);
        int writes = 0;
        {
            // Ordinals start at 1, so 0 fails no write and the object merely counts. The count is
            // read inside the block, and counting has ended before the file is read back.
            const FailingCalls counting(::GetModuleHandleW(nullptr), FailingCalls::kFileWrites, 0);
            EXPECT_TRUE(save());
            writes = counting.Made();
        }
        const std::string renewed = run.userData.Read(path);
        // Equal bytes would make old and new indistinguishable below, and a count of zero would
        // leave the loop with nothing to try.
        ASSERT_NE(renewed, old);
        ASSERT_GT(writes, 0);
        // A clean save sets the standard for the folder: a temporary file left by a failed one
        // would show as an extra entry.
        const std::vector<CString> listing = run.userData.List(Folder(path));

        for (int ordinal = 1; ordinal <= writes; ++ordinal) {
            SCOPED_TRACE(testing::Message() << "write " << ordinal << " of " << writes);
            // The round before may have left the new bytes, so the old ones are put back first.
            run.userData.Write(path, old);
            bool saved = false;
            {
                const FailingCalls failing(::GetModuleHandleW(nullptr), FailingCalls::kFileWrites, ordinal);
                saved = save();
                // Without this a round could pass although its write was never reached.
                EXPECT_TRUE(failing.Struck());
            }
            const std::string now = run.userData.Read(path);
            // The two checks work as a pair. If a failed save left half a file, this one would
            // pass, as the bytes are not the new ones, but the next would fail, as they are not
            // the old ones either.
            EXPECT_EQ(now == renewed, saved) << now.size() << " bytes";
            EXPECT_EQ(now == old, !saved) << now.size() << " bytes";
            EXPECT_EQ(run.userData.List(Folder(path)), listing);
        }
        EXPECT_TRUE(save());
        EXPECT_EQ(run.userData.Read(path), renewed);
    }

    // "Settings/Wide.qvs" gives "Settings". A path without a slash would come back whole, so
    // callers pass one that has a folder.
    static CString Folder(const CString& path)
    {
        const std::string text(path.GetUtf8Bytes());
        return CString::FromUtf8(text.substr(0, text.rfind('/')));
    }

    FrameworkScope framework;
    MemoryRun run;
};

TEST_F(FailedWrites, LeaveASettingsFileAsItWasOrAsItIsMeantToBe)
{
    PCorrectionSettings old;
    old.rotationAngle = 3;
    PCorrectionSettings renewed = old;
    renewed.rotationAngle = 5;
    renewed.profile = RecordAt({24, 4, 3}, -0.1f);
    SaveSettingsFile(run.userData.Write("Settings/Wide.qvs", ""), old);
    const std::string oldBytes = run.userData.Read("Settings/Wide.qvs");

    ExpectOldOrNew("Settings/Wide.qvs", oldBytes, [&] {
        // SaveSettingsFile reports failure by throwing, while the helper wants a bool. Exceptions
        // of types other than CException are let through and fail the test.
        try {
            SaveSettingsFile(run.userData.File("Settings/Wide.qvs"), renewed);
            return true;
        } catch (const CException&) {
            return false;
        }
    });
}

TEST_F(FailedWrites, LeaveAProfileFileAsItWasOrAsItIsMeantToBe)
{
    TLensCameraProfiles old, renewed;
    old.Insert(RecordAt({24, 4, 3}, -0.1f));
    renewed.Insert(RecordAt({24, 4, 3}, -0.1f));
    renewed.Insert(RecordAt({50, 4, 3}, 0.1f));
    const CFile file = run.userData.Write("Profiles/Zoom.qvp", "");
    ASSERT_TRUE(old.WriteFile(file));
    const std::string oldBytes = run.userData.Read("Profiles/Zoom.qvp");

    ExpectOldOrNew("Profiles/Zoom.qvp", oldBytes, [&] { return renewed.WriteFile(file); });
}

TEST_F(FailedWrites, CostNoLensDefaultThatWasStoredBefore)
{
    constexpr char kPath[] = "Corvane/Aplanis/1.0/EXIFDataBase/LocalAplanis.qvd";
    PCorrectionDataBase dataBase(run);
    const TExifPart wide = ImageAt({24, 4, 3});
    const TExifPart tele = ImageAt({70, 4, 3});
    // Resets the settings before looking up, so that an amount left by an earlier step cannot pass
    // for a stored one. Both lookups have to succeed; otherwise the answer is empty.
    const auto amountFor = [&](const TExifPart& image) -> std::optional<float> {
        run.settings.SetDefaults();
        if (!dataBase.FindForCamera(image, PCorrectionDataBase::Lookup::kSameShot) ||
            !dataBase.FindForCamera(image, PCorrectionDataBase::Lookup::kApplyClosest))
            return std::nullopt;
        return run.settings.distortAmount;
    };
    run.settings.distortAmount = 1;
    ASSERT_TRUE(dataBase.StoreForCamera(wide));
    const std::string old = run.userData.Read(kPath);

    int writes = 0;
    {
        const FailingCalls counting(::GetModuleHandleW(nullptr), FailingCalls::kFileWrites, 0);
        run.settings.distortAmount = 2;
        ASSERT_TRUE(dataBase.StoreForCamera(tele));
        writes = counting.Made();
    }
    ASSERT_GT(writes, 0);
    for (int ordinal = 1; ordinal <= writes; ++ordinal) {
        SCOPED_TRACE(testing::Message() << "write " << ordinal << " of " << writes);
        // Back to the file that holds the wide image alone, the state in which the writes were
        // counted.
        run.userData.Write(kPath, old);
        {
            const FailingCalls failing(::GetModuleHandleW(nullptr), FailingCalls::kFileWrites, ordinal);
            run.settings.distortAmount = 2;
            // The result is dropped on purpose: what counts is what the lookups find afterwards.
            static_cast<void>(dataBase.StoreForCamera(tele));
        }
        EXPECT_EQ(amountFor(wide), 1);
        const std::optional<float> stored = amountFor(tele);
        // The interrupted store may be lost or complete, but any amount other than 2 would be a
        // damaged entry.
        EXPECT_TRUE(!stored || *stored == 2);

        // 3 differs from the 1 and 2 used so far, so finding it proves that this later store took
        // effect.
        run.settings.distortAmount = 3;
        EXPECT_TRUE(dataBase.StoreForCamera(tele));
        EXPECT_EQ(amountFor(tele), 3);
        EXPECT_EQ(amountFor(wide), 1);
    }
}

} // namespace
} // namespace Project
