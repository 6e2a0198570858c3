/*
 * Checks how lens profiles are written to, loaded from and downloaded into files. A fixture
 * supplies a set of two profiles to write and an empty set to load into, so a count of two after
 * loading means that the whole set arrived. Direct writes go to a file that already exists, while
 * downloads build their path from a name, which must be a plain file name.
 */
#include "correction/storage/DownloadedProfiles.h"

#include "support/AllocationCeiling.h"
#include "support/ErrorMatchers.h"
#include "support/FrameworkScope.h"
#include "support/LensFixtures.h"
#include "support/MemoryRun.h"

#include <gmock/gmock.h>

using namespace Orvalo;
using namespace Testing;

namespace Project {
namespace {

constexpr char kDownloaded[] = "Corvane/Develo/LensProfiles/1.0/Downloaded";

class ProfileFiles : public testing::Test {
protected:
    ProfileFiles()
    {
        profiles.Insert(RecordAt({24, 4, 3}, -0.1f));
        profiles.Insert(RecordAt({50, 4, 3}, 0.1f));
    }

    FrameworkScope framework;
    MemoryRun run;
    TLensCameraProfiles profiles;
    TLensCameraProfiles loaded;
};

TEST_F(ProfileFiles, AreReplacedWholeOrNotAtAll)
{
    // WriteFile replaces an existing file and does not create one: nothing has been stored under
    // this name yet, and the load that follows still finds nothing.
    EXPECT_FALSE(profiles.WriteFile(run.userData.File("Zoom.qvp")));
    EXPECT_FALSE(loaded.LoadFile(run.userData.PathOf("Zoom.qvp")));

    // The old content is far longer than the new, so any of it left behind the new text would show
    // when loading.
    const CFile file = run.userData.Write("Zoom.qvp", std::string(100'000, 'x'));
    EXPECT_TRUE(profiles.WriteFile(file));
    // A focus value that is not a number makes the write fail. The file then still loads with two
    // profiles, not three.
    profiles.Insert(RecordAt({105, 4, 3}, NAN));
    EXPECT_FALSE(profiles.WriteFile(file));
    EXPECT_TRUE(loaded.LoadFile(file.GetPath()));
    EXPECT_EQ(loaded.GetProfiles().size(), 2u);

    // An empty set can be written, but a file without profiles does not count as loaded.
    EXPECT_TRUE(TLensCameraProfiles().WriteFile(file));
    EXPECT_FALSE(loaded.LoadFile(file.GetPath()));
}

// A profile takes some kilobytes, so a file of far more is something else, and the run is not to spend its memory on
// it.
TEST_F(ProfileFiles, FarLargerThanAnyProfileArePassedOverUnread)
{
    // The padded file starts with valid profile text, so its size of over 17 MiB is the reason to
    // refuse it, not its content.
    const CFile padded = run.userData.Write("Padded.qvp", profiles.ToXmp() + std::string(size_t{17} << 20, ' '));
    const CFile sparse = run.userData.WriteZeros("Sparse.qvp", uint64_t{2} << 30);
    // Set up after the files are written, so that the large string built for the first is not
    // counted.
    const AllocationCeiling ceiling;
    EXPECT_FALSE(loaded.LoadFile(padded.GetPath()));
    EXPECT_FALSE(loaded.LoadFile(sparse.GetPath()));
    EXPECT_EQ(ceiling.Refused(), 0u);
    EXPECT_LT(ceiling.Granted(), size_t{1} << 20);
}

TEST_F(ProfileFiles, AreDownloadedUnderTheirOwnName)
{
    EXPECT_THAT([&] { SaveDownloadedProfile(run, "Zoom", profiles); }, RaisesSystemError(ERROR_DIRECTORY))
        << "the maker's folder is not there yet";
    // Called for its effect: the same save that failed above works from here on.
    run.GetSettingsFolder();

    // "Console" comes twice, so the second download has to replace the first. It also shows that a
    // name may begin like the device name CON.
    for (const CString name : {L"Zoom 24-105 f4.0 \u00E9", L"Console", L"$$$Zoom=x", L"Console"}) {
        const CString path = CString::FromUtf8(SaveDownloadedProfile(run, name, profiles));
        EXPECT_EQ(path, run.userData.PathOf(kDownloaded + ("/" + name) + ".qvp"));
        EXPECT_TRUE(loaded.LoadFile(path));
        EXPECT_EQ(loaded.GetProfiles().size(), 2u);
    }
}

TEST_F(ProfileFiles, AreNotDownloadedUnderANameThatLeadsElsewhere)
{
    // Creates the download folder with a subfolder in it, so "sub\down" would have a place to go.
    // The listing at the end still shows nothing but that subfolder.
    run.userData.Write(kDownloaded + CString("/sub/other"), "");
    const auto saving = [&](const CString& name) { return [&, name] { SaveDownloadedProfile(run, name, profiles); }; };
    for (const char* name :
         {"", "../up", "sub\\down", "C:here", "a:stream", "tab\t", "nul", "Com1.old", "CON .x", "a?"})
        EXPECT_THAT(saving(name), RaisesSystemError(ERROR_INVALID_NAME)) << name;
    // The explicit length of 6 keeps the null character after "a.exe", which a plain C string
    // would lose.
    EXPECT_THAT(saving(CString::FromUtf8({"a.exe\0", 6})), RaisesSystemError(ERROR_INVALID_NAME));
    EXPECT_THAT(run.userData.List(kDownloaded), testing::ElementsAre("sub"));
}

} // namespace
} // namespace Project
