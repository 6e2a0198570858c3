// Which profile a run without the dialog takes, and how it fits that to the shot. The pixels tell.
#include "end_to_end/fixture/FilterTest.h"
#include "end_to_end/fixture/Reference.h"
#include "standin/DescriptorText.h"
#include "support/AllocationCeiling.h"
#include "support/WindowsMade.h"

namespace Testing {
namespace {

using namespace std::literals;

// Installs profiles that differ in known numbers, runs the filter without its dialog and tells
// from the pixels which profile was used and how it was adapted. ShotAt builds such a profile
// entry, with the same focal length for both axes and for the vignette. CorrectsAs makes the run
// and compares it with the expected lens, or with no lens for nullopt. File names matter in
// several tests, because among matching profiles the first by name would win.
Shot ShotAt(double millimetres, double k1, double focal, double falloff = -0.2)
{
    return {.geometry = {.k1 = k1, .focalX = focal, .focalY = focal},
            .vignette = LensModel{.k1 = falloff, .focalX = focal, .focalY = focal},
            .millimetres = millimetres};
}

class ProfileChoice : public FilterTest {
protected:
    // CorrectsAs expects the vignette to be corrected as well, so a test that empties the
    // descriptor has to set these again.
    ProfileChoice() { Set({"LnAs=0", "LnAv=1"}); }

    testing::AssertionResult CorrectsAs(const std::optional<Shot>& lens, const Picture& picture = Waves(180, 120))
    {
        return IsCorrectionOf(Filter(picture).picture, picture, {.lens = lens, .useVignette = true});
    }

    const std::vector<Shot> mZoom = {ShotAt(20, -0.2, 0.6, -0.6), ShotAt(60, 0.2, 1.4, -0.2)};
};

TEST_F(ProfileChoice, MetadataAloneFindsTheProfileAndBlendsItForTheFocalLength)
{
    // The first three each differ from the shot in one respect only: lens, make or body. Taking
    // any of them would bend the picture by 0.3 instead of the expected values.
    Install({ShotAt(30, 0.3, 1)}, {.lens = "Another lens"}, "a.qvp");
    Install({ShotAt(30, 0.3, 1)}, {.make = "Another make"}, "b.qvp");
    Install({ShotAt(30, 0.3, 1)}, {.model = "Another body"}, "c.qvp");
    Install(mZoom, {}, "Überall/d.qvp");

    // For 30 mm the share is (30 - 20) / (60 - 20) = 0.25, so k1 is -0.2 + 0.25 * 0.4 = -0.1, the
    // focal length 0.6 + 0.25 * 0.8 = 0.8 and the falloff -0.6 + 0.25 * 0.4 = -0.5. At 200 mm,
    // beyond the last entry, that entry is used as it is.
    const std::pair<int, Shot> cases[] = {
        {20, mZoom[0]},
        {30, ShotAt(30, -0.1, 0.8, -0.5)}, // a quarter of the way
        {200, mZoom[1]},
    };
    for (const auto& [millimetres, lens] : cases) {
        mOptions.xmpPacket = MetadataText(millimetres);
        EXPECT_TRUE(CorrectsAs(lens)) << millimetres << " mm";
    }
}

TEST_F(ProfileChoice, AFullFrameProfileIsNarrowedForASmallerSensor)
{
    // The focal length is a share of the sensor's width, here 24 of 36 mm. A crop factor of 1.5
    // makes the sensor 24 mm wide, and the share 24 / 24 = 1.
    Install({ShotAt(24, -0.2, 24 / 36.0)});
    mOptions.xmpPacket = MetadataText(24, {.model = "Small", .cropFactor = 1.5});
    EXPECT_TRUE(CorrectsAs(ShotAt(24, -0.2, 1)));
}

TEST_F(ProfileChoice, ALandscapeProfileIsTurnedForAPortrait)
{
    Choose({{{.k1 = -0.1, .p1 = 0.02, .centerX = 0.45, .focalX = 0.7}}});
    EXPECT_TRUE(CorrectsAs(Shot{{.k1 = -0.1, .p2 = 0.02, .centerY = 0.45, .focalY = 0.7}}, Waves(120, 180)));
}

TEST_F(ProfileChoice, ANamedProfileWinsOverTheSearchUnlessItIsGone)
{
    Install(mZoom, {}, "found.qvp");
    mOptions.xmpPacket = MetadataText(20);
    // This profile is for another lens, so the search would not find it. Only its name in the
    // descriptor can lead to it.
    Choose({ShotAt(20, 0.1, 1)}, {.lens = "Another lens", .cropFactor = 1});
    EXPECT_TRUE(CorrectsAs(ShotAt(20, 0.1, 1)));

    // No file has this name, so the run has to fall back on the search, which finds the 20 mm
    // entry of found.qvp.
    StandIn::AssignProfile(*mOptions.descriptor, PathOf("gone.qvp"));
    EXPECT_TRUE(CorrectsAs(mZoom[0]));
}

TEST_F(ProfileChoice, FoldersNamedBeyondAsciiAreSearchedAndNamed)
{
    mOptions.xmpPacket = MetadataText(20);
    // The escapes are UTF-8 sequences of two, three and four bytes. The last kind takes two units
    // in UTF-16.
    for (const char* folder : {"Caf\xC3\xA9 \xE5\x86\x99\xE7\x9C\x9F", "\xF0\x9F\x93\xB7 Linsen"}) {
        SCOPED_TRACE(folder);
        mOptions.profileFolders = {PathOf(std::string("profiles/") + folder)};
        Install(mZoom, {}, (std::string(folder) + "/" + folder + "/\xC3\x9C.qvp").c_str());
        EXPECT_TRUE(CorrectsAs(mZoom[0]));

        Choose({ShotAt(20, 0.1, 1)}, {.lens = "Another lens"});
        StandIn::AssignProfile(*mOptions.descriptor,
                               Install({ShotAt(20, 0.1, 1)}, {}, (std::string(folder) + "/\xC3\xA9.qvp").c_str()));
        EXPECT_TRUE(CorrectsAs(ShotAt(20, 0.1, 1)));
        // Drops the named profile, which would otherwise win over the search in the next round.
        mOptions.descriptor.emplace();
        Set({"LnAs=0", "LnAv=1"});
    }
}

// A profile takes some kilobytes. A file of far more is passed over unread, although the first of these is a profile of
// the lens that would come first by its name.
TEST_F(ProfileChoice, FilesFarLargerThanAnyProfileArePassedOverUnread)
{
    // Still a readable profile, since only spaces follow it, so nothing but its 17 MiB can rule it
    // out. The types are given because 2 << 30 in the line below would not fit an int.
    mFolder.Write("profiles/a.qvp", ProfileText({ShotAt(20, 0.1, 1)}) + std::string(size_t{17} << 20, ' '));
    mFolder.WriteZeros("profiles/b.qvp", uint64_t{2} << 30);
    Install(mZoom, {}, "c.qvp");
    mOptions.xmpPacket = MetadataText(20);
    const AllocationCeiling ceiling;
    EXPECT_TRUE(CorrectsAs(mZoom[0]));
    EXPECT_EQ(ceiling.Refused(), 0u);
    EXPECT_THAT(mAlerts, testing::IsEmpty());
}

// The damaged files rank first by their names. Their warnings are lines of text: a window that came and went would cost
// seconds where no window manager answers, and would take the keyboard from another program's window.
TEST_F(ProfileChoice, WarnsOfEachProfilePassedOverWithoutMakingAWindow)
{
    mOptions.xmpPacket = MetadataText(20);
    Install(mZoom, {}, "z.qvp");
    const auto windowsOfARun = [&] {
        const WindowsMade made;
        EXPECT_TRUE(CorrectsAs(mZoom[0]));
        return made.Classes();
    };
    // Taken before the damaged files exist, as the measure for the windows that a run makes
    // anyway.
    const std::vector<std::wstring> unwarned = windowsOfARun();
    for (const char* name : {"a.qvp", "b.qvp"}) {
        std::string text = ProfileText(mZoom);
        constexpr std::string_view kValue = "RadialDistortParam1=\"";
        // Letters in front of the number make the value unreadable, while the rest of the profile
        // stays intact.
        mFolder.Write(Orvalo::CString::FromUtf8("profiles/"s + name),
                      text.insert(text.find(kValue) + kValue.size(), "abc"));
    }
    EXPECT_THAT(windowsOfARun(), testing::IsSubsetOf(unwarned));
    EXPECT_THAT(mAlerts, testing::ElementsAre(testing::HasSubstr("a.qvp"), testing::HasSubstr("b.qvp")));
}

TEST_F(ProfileChoice, WithoutAMatchThePictureStaysAsItIs)
{
    Install(mZoom);
    // No metadata, metadata that cannot be parsed, and a lens that no profile covers. A matching
    // body alone must not be enough.
    for (const std::string& packet : {std::string(), std::string("<damaged"), MetadataText(20, {.lens = "Unknown"})}) {
        mOptions.xmpPacket = packet;
        EXPECT_TRUE(CorrectsAs(std::nullopt)) << packet;
    }
}

} // namespace
} // namespace Testing
