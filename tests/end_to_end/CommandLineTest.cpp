// The program that ./aplanis runs, as its user meets it.
#include "end_to_end/fixture/ProgramTest.h"
#include "end_to_end/fixture/Reference.h"
#include "standin/files/PictureFile.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class CommandLine : public ProgramTest {
protected:
    CommandLine() { Save("in.png", mPicture); }

    // Says no more than what it handed the filter, and what came back.
    void ExpectQuietSuccess(const std::string& arguments)
    {
        const Exit exit = Execute(arguments);
        EXPECT_TRUE(AreStatusLines(exit.output)) << exit.output;
        ASSERT_EQ(exit.status, 0u);
    }

    static bool AreStatusLines(std::string_view output)
    {
        const auto takeLine = [&](std::string_view lead, std::string_view otherwise) {
            const size_t end = output.find('\n');
            const std::string_view line = output.substr(0, end);
            output.remove_prefix(end == output.npos ? output.size() : end + 1);
            return end != output.npos && ((line.starts_with(lead) && line.size() > lead.size()) || line == otherwise);
        };
        return takeLine("camera: ", "no camera metadata") && takeLine("profile: ", "no profile applied") &&
               output.empty();
    }

    const Picture mPicture = Waves(150, 100, {3, true, 16});
};

// By how many pixels the line between the sample's blue sky and its warm wall strays from the level.
int SagOfTheRoofline(const Picture& picture)
{
    std::set<int> rows;
    for (int x = 0; x < picture.Width(); ++x) {
        int y = 0;
        while (y + 1 < picture.Height() && picture.Sample(x, y, 1) <= picture.Sample(x, y, 2))
            ++y;
        rows.insert(y);
    }
    return *rows.rbegin() - *rows.begin();
}

TEST_F(CommandLine, StraightensTheSample)
{
    ExpectQuietSuccess(Quoted(SampleFile("facade.png")) + " --profiles " + Quoted(SampleFile(".")) +
                       " --silent -o corrected.png");
    EXPECT_GT(SagOfTheRoofline(StandIn::ReadPictureFile(SampleFile("facade.png")).picture), 25);
    EXPECT_LE(SagOfTheRoofline(Load("corrected.png")), 2);
}

TEST_F(CommandLine, RecordsAndPlaysARunAndLetsLaterOptionsWin)
{
    const Shot barrel = {{.k1 = -0.2}}, pincushion = {{.k1 = 0.1}};
    Install({barrel}, {}, "für 100%.qvp");
    Install({pincushion}, {}, "other.qvp");
    ExpectQuietSuccess(
        "in.png --silent --profile \"profiles/für 100%.qvp\" --set LnAs=0 --set LnRa=2.5 --record run.txt");
    ExpectQuietSuccess("in.png --silent --play run.txt --record again.txt -o Ä.png");
    EXPECT_TRUE(IsCorrectionOf(Load("Ä.png"), mPicture, {.lens = barrel, .degrees = 2.5}));
    EXPECT_EQ(mFolder.Read("again.txt"), mFolder.Read("run.txt"));

    ExpectQuietSuccess("in.png --silent --set LnRa=-1 --profile profiles/other.qvp --play run.txt -o Ä.png");
    EXPECT_TRUE(IsCorrectionOf(Load("Ä.png"), mPicture, {.lens = pincushion, .degrees = -1}));
}

TEST_F(CommandLine, PrefersNamedMetadataToThePicturesOwnAndThatToTheSidecar)
{
    const auto shotAt = [](double millimetres) { return Shot{{.k1 = millimetres / 200}, {}, {}, false, millimetres}; };
    const auto expectShot = [&](double millimetres, const std::string& option) {
        ExpectQuietSuccess("in.png --silent --set LnAs=0 --profiles profiles -o out.png " + option);
        EXPECT_TRUE(IsCorrectionOf(Load("out.png"), mPicture, {.lens = shotAt(millimetres)})) << millimetres;
    };
    Install({shotAt(20), shotAt(30), shotAt(40)});
    mFolder.Write("in.xmp", MetadataText(20));
    expectShot(20, "");
    StandIn::WritePictureFile(PathOf("in.png"), {mPicture, "", {{"tEXt", std::string("XML", 4) + MetadataText(30)}}});
    expectShot(30, "");
    mFolder.Write("named.xmp", MetadataText(40));
    expectShot(40, "--xmp named.xmp");
}

// Files whose EXIF another program wrote, as a camera would. Those with an XMP packet beside it say 50 mm in their EXIF
// and 24 mm in the packet, so the packet has to win for the result to be right. One TIFF has its first directory after
// its pixels, beyond the first 64 KiB.
TEST_F(CommandLine, CorrectsACameraFileByItsExifAsItsUprightPictureWithTheSamplesMetadata)
{
    for (const char* name :
         {"landscape.jpg", "portrait-6.jpg", "portrait-8.jpg", "landscape.tif", "portrait-8.tif", "portrait-6.tif"}) {
        SCOPED_TRACE(name);
        const std::string profiles = " --profiles " + Quoted(SampleFile(".")) + " --silent -o ";
        const Exit exit = Execute(Quoted(PhotoFile(name)) + profiles + "out.png");
        ASSERT_EQ(exit.status, 0u);
        EXPECT_EQ(exit.output, "camera: Corvane C1, lens: 24-50mm f/4, 24 mm, f/4\n"
                               "profile: Corvane C1, 24-50mm f/4 (corvane-24-50.qvp)\n");

        const Picture upright = StandIn::ReadPictureFile(PhotoFile(name)).picture;
        Save("upright.png", upright);
        ExpectQuietSuccess("upright.png --xmp " + Quoted(SampleFile("facade.xmp")) + profiles + "reference.png");
        const Picture corrected = Load("out.png");
        EXPECT_EQ(corrected, Load("reference.png"));
        EXPECT_NE(corrected, upright);
        EXPECT_EQ(corrected.Height() > corrected.Width(), std::string_view(name).starts_with("portrait"));
    }
}

TEST_F(CommandLine, TimesTheFilterAndHelps)
{
    EXPECT_THAT(Execute("in.png --silent --time").output,
                testing::MatchesRegex(R"(no camera metadata\nno profile applied\nfilter: \d+\.\d\d\d s, \d+ MiB\n)"));
    const Exit help = Execute("--help");
    EXPECT_EQ(help.status, 0u);
    EXPECT_THAT(help.output, HasSubstr("--profiles DIR"));
}

TEST_F(CommandLine, NamesWhatIsWrongInOneLineAndWritesNothing)
{
    mFolder.Write("text.png", "Neither a picture\nnor anything else");
    mFolder.Write("cut.png", mFolder.Read("in.png").substr(0, 500));
    mFolder.Write("huge.txt", "LnRa=1e300\n");
    const auto filesBefore = mFolder.List();
    const std::pair<std::string, const char*> cases[] = {
        {"missing.png", "missing.png: no such file"},
        {"text.png", "text.png: is not a PNG"},
        {"cut.png", "cut.png: is a damaged PNG"},
        {".", ".: is a folder"},
        {"", "no picture"},
        {"in.png in2.png", "in2.png"},
        {"in.png --loud", "unknown option '--loud'"},
        {"in.png --set", "--set needs KEY=VALUE"},
        {"in.png --set LnRa", "'LnRa' is not of the form"},
        {"in.png --set LnXx=1", "unknown key 'LnXx'"},
        {"in.png --set LnRa=2,5", "LnRa takes a number from -3.4e38 to 3.4e38, not '2,5'"},
        {"in.png --set LnRa=nan", "'nan'"},
        {"in.png --set LnRa=1e300", "LnRa takes a number from -3.4e38 to 3.4e38, not '1e300'"},
        {"in.png --set LnSi=-1e39", "LnSi takes a number from -3.4e38 to 3.4e38, not '-1e39'"},
        {"in.png --set LnFt=2.5", "LnFt takes a whole number"},
        {"in.png --set LnIs=1,2,256", "LnIs takes R,G,B"},
        {"in.png --profile missing.qvp", "missing.qvp: no such file"},
        {"in.png --profile text.png", "text.png: is not a lens profile"},
        {"in.png --profiles nowhere", "nowhere: no such folder"},
        {"in.png --xmp text.png", "text.png: is not XMP"},
        {"in.png --play text.png", "text.png: 'Neither a picture'"},
        {"in.png --play huge.txt", "huge.txt: LnRa takes a number from -3.4e38 to 3.4e38, not '1e300'"},
        {"in.png --record nowhere/run.txt", "nowhere/run.txt: cannot be written"},
        {"in.png -o nowhere/out.png", "nowhere/out.png: cannot be written"},
        {"in.png -o out.gif", "out.gif: must end in"},
    };
    for (const auto& [arguments, complaint] : cases) {
        SCOPED_TRACE(arguments);
        const bool namesOutput = arguments.find(" -o ") != std::string::npos;
        const Exit exit = Execute((namesOutput ? "--silent " : "--silent -o out.png ") + arguments);
        EXPECT_EQ(exit.status, 2u);
        EXPECT_THAT(exit.output, testing::AllOf(testing::MatchesRegex("aplanis: .*\\n"), HasSubstr(complaint)));
        EXPECT_EQ(mFolder.List(), filesBefore);
    }
}

} // namespace
} // namespace Testing
