// The descriptor that a run returns, and what playing it back does.
#include "end_to_end/fixture/FilterTest.h"
#include "standin/DescriptorText.h"
#include "standin/Text.h"

namespace Testing {
namespace {

using Tavenir::Code;

// Takes the descriptor that one run returns, feeds it to another and compares pixels and
// descriptors exactly. ExpectSameReplay does this for whatever profile and settings a test has
// prepared, and the other tests look at the recorded keys or at playing on changed conditions. The
// order matters: the first run needs the profiles that are removed before the second.
class Recording : public FilterTest {
protected:
    // Plays the run back on a machine that has no profiles.
    void ExpectSameReplay()
    {
        const Outcome first = Filter(mPicture);
        ASSERT_TRUE(first.descriptor);
        // A run that changed nothing would be repeated correctly by any replay, so the first must
        // have had an effect.
        EXPECT_NE(first.picture, mPicture);

        // Without the files the replay can only take the lens from the descriptor itself.
        std::filesystem::remove_all(PathOf("profiles"));
        mOptions.descriptor = first.descriptor;
        const Outcome replay = Filter(mPicture);
        EXPECT_EQ(replay.picture, first.picture);
        ASSERT_TRUE(replay.descriptor);
        // Compared as text first, since that shows the differing keys legibly. The comparison
        // below also covers what the text might not show.
        EXPECT_EQ(FormatRecording(*replay.descriptor), FormatRecording(*first.descriptor));
        EXPECT_EQ(replay.descriptor, first.descriptor);
    }

    const Picture mPicture = Waves(200, 140);
};

TEST_F(Recording, HasEveryKeyInOrderAndInItsOwnForm)
{
    const std::string switches = "LnAg=0\nLnAc=1\nLnAv=1\nLnAs=0\nLnIp=1\nLnFo=2.5\n";
    const std::string numbers = "LnIa=1\nLnI0=2\nLnI1=0.125\nLnI2=4\nLnI3=0.875\nLnRa=6\nLnVp=7\nLnHp=8\nLnSi=109\n"
                                "LnFt=4\nLnSb=11\nLnSt=12\nLnRc=13.5\nLnGm=14.5\nLnBy=-15.5\n"
                                "LnNa=16\nLnIh=17\nLnIv=-18\nLnIs=19,20,21\nLnNm=1\n";
    // The numbers go in before the switches, and the expected recording has them the other way
    // round. A run that merely handed its input back would fail.
    mOptions.descriptor = StandIn::ParseRecording(numbers + switches);
    const std::filesystem::path path = Install({{{.k1 = 0.1}}});
    StandIn::AssignProfile(*mOptions.descriptor, path);

    const auto recorded = Filter(mPicture).descriptor;
    ASSERT_TRUE(recorded && recorded->Find(Code("LnPr")));
    // The recorded profile is checked only for its lens name and then copied into the expectation.
    // Its exact content is tested by the replays.
    const auto profile = std::get<std::string>(*recorded->Find(Code("LnPr")));
    EXPECT_THAT(profile, testing::HasSubstr("20-60mm"));

    // The two empty entries hold the places of the profile's keys, and Put fills them in below.
    // The recorded path ends with a null character that belongs to the value.
    StandIn::Descriptor expected = StandIn::ParseRecording(switches + "LnPp=\nLnPr=\n" + numbers);
    expected.Put(Code("LnPp"), StandIn::ToUtf8(path.native()) + '\0');
    expected.Put(Code("LnPr"), profile);
    EXPECT_EQ(recorded, expected) << FormatRecording(*recorded);
}

TEST_F(Recording, OfABlendedProfileReplaysToTheSamePixelsAndDescriptor)
{
    const Fringes fringes = {{.k1 = -0.1}, {.scale = 1.004}, {.scale = 0.997}};
    Install({{{.k1 = -0.2}, fringes, LensModel{.k1 = -0.3}, false, 20},
             {{.k1 = 0.07, .focalX = 1.3, .focalY = 1.3}, fringes, LensModel{.k1 = -0.2}, false, 60}});
    // 33 mm lies (33 - 20) / 40 = 0.325 of the way between the entries, so neither is used as it
    // stands and the recording has to carry the blend.
    mOptions.xmpPacket = MetadataText(33);
    Set({"LnAc=1", "LnRa=1.1", "LnVp=-7.3", "LnIs=1,2,3"});
    ExpectSameReplay();
}

TEST_F(Recording, OfAProfileWithoutFringesReplaysToTheSamePixelsAndDescriptor)
{
    Install({{.geometry = {.k1 = -0.2}, .millimetres = 20}, {.geometry = {.k1 = 0.1}, .millimetres = 60}});
    mOptions.xmpPacket = MetadataText(33);
    ExpectSameReplay();
}

TEST_F(Recording, WithoutAProfileReplaysToTheSamePixelsAndDescriptor)
{
    Set({"LnI1=0.1", "LnI3=0.9"});
    ExpectSameReplay();
}

TEST_F(Recording, WithoutAProfileLooksForOneWhenPlayedOnAPictureThatHasOne)
{
    // Made without any matching profile, yet LnPr is present. Its presence must not keep a later
    // run from searching.
    const Outcome recorded = Filter(mPicture);
    ASSERT_TRUE(recorded.descriptor && recorded.descriptor->Find(Code("LnPr")));

    Install({{.geometry = {.k1 = -0.2}}});
    mOptions.xmpPacket = MetadataText(24);
    // A run with the fixture's own settings shows what the search yields here, and the played
    // recording has to match it.
    const Picture fresh = Filter(mPicture).picture;
    EXPECT_NE(fresh, mPicture);
    mOptions.descriptor = recorded.descriptor;
    EXPECT_EQ(Filter(mPicture).picture, fresh);
}

TEST_F(Recording, IsRepeatedAlsoWhenTheHostReportsNoPlay)
{
    Set({"LnRa=3"});
    const Picture played = Filter(mPicture).picture;
    mOptions.playing = false;
    EXPECT_EQ(Filter(mPicture).picture, played);
    // Had the rotation done nothing, the two pictures would be equal even if the second run
    // ignored the descriptor.
    EXPECT_NE(played, mPicture);
}

} // namespace
} // namespace Testing
