// The program that ./aplanis runs, as its user meets it.
#include "end_to_end/fixture/ProgramTest.h"
#include "end_to_end/fixture/Reference.h"
#include "runtime/ScopeGuard.h"
#include "standin/Text.h"
#include "standin/files/CameraExif.h"
#include "standin/files/Codecs.h"
#include "standin/files/Files.h"
#include "standin/files/PictureFile.h"
#include "support/FlatFiles.h"
#include "support/driver/NativeWindows.h"

#include <atomic>
#include <map>
#include <psapi.h>
#include <random>
#include <set>
#include <thread>
#include <tiffio.h>
#include <tlhelp32.h>

namespace Testing {
namespace {

using namespace std::literals;
using testing::HasSubstr;
using Owner = Orvalo::UniqueHandle<HANDLE, ::CloseHandle>;

// The programs that this process has started and that still run.
std::set<DWORD> ChildProcesses()
{
    std::set<DWORD> children;
    const Owner snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry = {.dwSize = sizeof entry};
    for (BOOL found = ::Process32FirstW(snapshot.get(), &entry); found;
         found = ::Process32NextW(snapshot.get(), &entry)) {
        if (entry.th32ParentProcessID == ::GetCurrentProcessId())
            children.insert(entry.th32ProcessID);
    }
    return children;
}

// The windows that the programs this process has started show, by program.
std::map<DWORD, std::vector<HWND>> ChildWindowsShowing()
{
    struct Search {
        std::set<DWORD> children;
        std::map<DWORD, std::vector<HWND>> showing;
    } search = {ChildProcesses()};
    const auto visit = [](HWND window, LPARAM data) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(data);
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);
        if (search.children.contains(process) && ::IsWindowVisible(window))
            search.showing[process].push_back(window);
        return TRUE;
    };
    ::EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    return search.showing;
}

// Ends every program of this process's that shows a window, such as a dialog that would wait for the user; says
// whether there was one.
bool EndChildrenShowingAWindow()
{
    const auto showing = ChildWindowsShowing();
    for (const auto& [process, windows] : showing)
        ::TerminateProcess(Owner(::OpenProcess(PROCESS_TERMINATE, FALSE, process)).get(), 1);
    return !showing.empty();
}

// Presses OK in the filter's dialog wherever a program of this process's shows one whole.
void PressOkInChildDialogs()
{
    for (const auto& [process, windows] : ChildWindowsShowing()) {
        for (const HWND window : windows) {
            try {
                if (TextOf(window).starts_with("Aplanis ("))
                    ::PostMessageW(ButtonOf(window, "OK"), BM_CLICK, 0, 0);
            } catch (const std::runtime_error&) {
                // Its buttons are yet to show.
            }
        }
    }
}

// The name by which Unix knows the file.
std::string UnixPath(const std::filesystem::path& file)
{
    const FARPROC wine = ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
    const auto convert = reinterpret_cast<char* (*)(const wchar_t*)>(reinterpret_cast<void*>(wine));
    char* converted = convert(file.c_str());
    const std::string path = converted;
    ::HeapFree(::GetProcessHeap(), 0, converted);
    return path;
}

// Runs a Unix program on a file, for what only Unix makes or undoes: `ln -s TARGET`, `mkfifo` or `rm`. Wine gives no
// handle for a Unix program, so the only way to wait for one is to watch for its effect; true once the file is there,
// or is gone where `removes` says so.
bool RunUnixTool(const std::wstring& tool, const std::filesystem::path& file, bool removes = false)
{
    const std::wstring program = LR"(\\?\unix\bin\)" + tool.substr(0, tool.find(L' '));
    std::wstring command = tool + L" \"" + StandIn::ToUtf16(UnixPath(file)) + L'"';
    STARTUPINFOW startup = {.cb = sizeof startup};
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return false;
    const Owner thread(process.hThread), started(process.hProcess);
    // Wine lists a pipe or a device, but gives it no attributes.
    const auto isDone = [&] {
        const bool isThere =
            ::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES || ::GetLastError() != ERROR_FILE_NOT_FOUND;
        return isThere != removes;
    };
    for (const ULONGLONG deadline = ::GetTickCount64() + 30'000; !isDone() && ::GetTickCount64() < deadline;)
        ::Sleep(5);
    return isDone();
}

class CommandLine : public ProgramTest {
protected:
    CommandLine() { Save("in.png", mPicture); }

    // A dialog run, whose user presses OK as soon as they can.
    Exit ExecuteAndPressOk(const std::string& arguments) const
    {
        std::atomic<bool> ended = false;
        std::thread user([&] {
            for (; !ended; ::Sleep(50))
                PressOkInChildDialogs();
        });
        const Exit exit = Execute(arguments);
        ended = true;
        user.join();
        return exit;
    }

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

    // The text with one value changed, or every one like it, as someone editing it by hand might.
    static std::string Edited(std::string text, std::string_view value, std::string_view replacement,
                              bool everywhere = false)
    {
        size_t start = text.find(value);
        EXPECT_NE(start, text.npos) << value;
        while (start != text.npos) {
            text.replace(start, value.size(), replacement);
            start = everywhere ? text.find(value, start + replacement.size()) : text.npos;
        }
        return text;
    }

    // The sample's profile so edited.
    void WriteSampleProfile(const char* name, std::string_view value, std::string_view replacement,
                            bool everywhere = false) const
    {
        mFolder.Write(name,
                      Edited(StandIn::ReadBytes(SampleFile("corvane-24-50.qvp")), value, replacement, everywhere));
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

TEST_F(CommandLine, StraightensTheSampleByTheProfileFoundOrNamed)
{
    EXPECT_GT(SagOfTheRoofline(StandIn::ReadPictureFile(SampleFile("facade.png")).picture), 25);
    for (const std::string& profile :
         {"--profiles " + Quoted(SampleFile(".")), "--profile " + Quoted(SampleFile("corvane-24-50.qvp"))}) {
        SCOPED_TRACE(profile);
        ExpectQuietSuccess(Quoted(SampleFile("facade.png")) + ' ' + profile + " --silent -o corrected.png");
        EXPECT_LE(SagOfTheRoofline(Load("corrected.png")), 2);
    }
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

// Written over a file of the run, the recording would leave text where the user's photograph, metadata or profile was,
// by whichever name or link it came there, and OUT may be yet to be made. The sidecar is the picture's, also where
// another file gives the metadata. The recording that the run plays may be recorded anew.
TEST_F(CommandLine, RefusesARecordingOverAFileThatTheRunReadsOrWritesButRecordsOverTheOneItPlays)
{
    mFolder.Write("out.png", "the old picture");
    mFolder.Write("in.xmp", MetadataText(24));
    mFolder.Write("named.xmp", MetadataText(30));
    mFolder.Write("lens.qvp", StandIn::ReadBytes(SampleFile("corvane-24-50.qvp")));
    mFolder.Write("lens.txt", "LnPp=lens.qvp\n");
    ASSERT_TRUE(::CreateHardLinkW(PathOf("linked.png").c_str(), PathOf("in.png").c_str(), nullptr));
    // Wine cannot delete a Unix link to a folder, and would go through it as it deletes the test's folder.
    const Orvalo::ScopeGuard unlink([&] { RunUnixTool(L"rm", PathOf("here"), true); });
    ASSERT_TRUE(RunUnixTool(L"ln -s .", PathOf("here")));
    const auto contents = [&] {
        std::map<std::string, std::string> files;
        for (const char* name : {"in.png", "in.xmp", "named.xmp", "lens.qvp", "lens.txt", "out.png"})
            files[name] = mFolder.Read(name);
        return files;
    };
    const auto filesBefore = mFolder.List();
    const auto contentsBefore = contents();
    const std::pair<std::string, std::string> cases[] = {
        {"--record in.png", "in.png: is the picture to correct"},
        {"--record ./IN.PNG", "./IN.PNG: is the picture to correct"},
        {"--record " + Quoted(PathOf("in.png")),
         StandIn::ToUtf8(PathOf("in.png").native()) + ": is the picture to correct"},
        {"--record linked.png", "linked.png: is the picture to correct"},
        {"--record in.xmp", "in.xmp: is the picture's sidecar"},
        {"--xmp named.xmp --record here/IN.Xmp", "here/IN.Xmp: is the picture's sidecar"},
        {"--xmp named.xmp --record here/named.xmp", "here/named.xmp: is the picture's metadata"},
        {"--profile lens.qvp --record LENS.QVP", "LENS.QVP: is the lens profile"},
        {"--set LnPp=here/lens.qvp --record lens.qvp", "lens.qvp: is the lens profile"},
        {"--play lens.txt --record lens.qvp", "lens.qvp: is the lens profile"},
        {"-o out.png --record sub/../out.png", "sub/../out.png: is the picture to write"},
        {"-o new.png --record New.png", "New.png: is the picture to write"},
        {"-o here/new.png --record new.png", "new.png: is the picture to write"},
        {"-o bild-ä.png --record BILD-Ä.PNG", "BILD-Ä.PNG: is the picture to write"},
    };
    for (const auto& [options, complaint] : cases) {
        SCOPED_TRACE(options);
        const Exit exit = Execute("in.png --silent " + options);
        EXPECT_EQ(exit.status, 2u);
        EXPECT_EQ(exit.output, "aplanis: " + complaint + "; the recording needs a file of its own\n");
        EXPECT_EQ(mFolder.List(), filesBefore);
        EXPECT_TRUE(contents() == contentsBefore) << "a file was replaced";
    }

    mFolder.Write("play.txt", "LnRa=2.5\n");
    ExpectQuietSuccess("in.png --silent --set LnRa=2.5 --record fresh.txt");
    ExpectQuietSuccess("in.png --silent --play play.txt --record play.txt");
    EXPECT_EQ(mFolder.Read("play.txt"), mFolder.Read("fresh.txt"));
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

// The PNG that the host writes of a camera's JPEG holds the JPEG's EXIF, by which it is corrected as the JPEG is.
// Neither file has an XMP packet.
TEST_F(CommandLine, CorrectsAPngOfACameraFileByTheExifThatItCarries)
{
    const std::string profiles = " --profiles " + Quoted(SampleFile(".")) + " --silent -o ";
    for (const char* name : {"landscape.jpg", "portrait-8.jpg"}) {
        SCOPED_TRACE(name);
        StandIn::WritePictureFile(PathOf("camera.png"), StandIn::ReadPictureFile(PhotoFile(name)));
        const Exit fromJpeg = Execute(Quoted(PhotoFile(name)) + profiles + "jpeg.png");
        const Exit fromPng = Execute("camera.png" + profiles + "png.png");
        ASSERT_EQ(fromPng.status, 0u);
        EXPECT_EQ(fromPng.output, "camera: Corvane C1, lens: 24-50mm f/4, 24 mm, f/4\n"
                                  "profile: Corvane C1, 24-50mm f/4 (corvane-24-50.qvp)\n");
        EXPECT_EQ(fromPng.output, fromJpeg.output);
        EXPECT_EQ(Load("png.png"), Load("jpeg.png"));
    }
}

// libexif reads a block only as far as a JPEG's segment reaches, and a PNG's may go on; here its lens lies beyond that.
TEST_F(CommandLine, CorrectsAPngByTheLensThatItsExifNamesPastTheFirst64KiB)
{
    using enum StandIn::ExifDirectory;
    constexpr uint16_t kAscii = 2, kRational = 5, kUndefined = 7;
    const std::string comment = "ASCII\0\0\0"s + std::string(70'000, 'x');
    const std::string fNumber("\0\0\0\4\0\0\0\1", 8), focalLength("\0\0\0\x18\0\0\0\1", 8);
    const StandIn::ExifEntryBytes entries[] = {
        {kMain, 0x010F, kAscii, 8, "Corvane\0"sv},
        {kMain, 0x0110, kAscii, 11, "Corvane C1\0"sv},
        {kExif, 0x9286, kUndefined, static_cast<uint32_t>(comment.size()), comment}, // the user's comment
        {kExif, 0xA434, kAscii, 12, "24-50mm f/4\0"sv},
        {kExif, 0x829D, kRational, 1, fNumber},
        {kExif, 0x920A, kRational, 1, focalLength},
    };
    StandIn::PictureFile file = StandIn::ReadPictureFile(SampleFile("facade.png"));
    file.carried.exif = StandIn::MakeExifBlock(true, entries);
    StandIn::WritePictureFile(PathOf("long.png"), std::move(file));
    ASSERT_GT(StandIn::ReadPictureFile(PathOf("long.png")).carried.exif.find("24-50mm"), 0x10000u);

    const Exit exit = Execute("long.png --profiles " + Quoted(SampleFile(".")) + " --silent -o out.png");
    ASSERT_EQ(exit.status, 0u);
    EXPECT_EQ(exit.output, "camera: Corvane C1, lens: 24-50mm f/4, 24 mm, f/4\n"
                           "profile: Corvane C1, 24-50mm f/4 (corvane-24-50.qvp)\n");
    EXPECT_LE(SagOfTheRoofline(Load("out.png")), 2);
}

// As an editor writes a picture as a TIFF: its own samples, with the alpha marked as unassociated.
void WriteTiff(const std::filesystem::path& file, Picture picture)
{
    picture.ScaleToFileRange();
    const StandIn::PixelFormat& format = picture.Format();
    TIFF* tiff = TIFFOpenW(file.c_str(), "w");
    ASSERT_TRUE(tiff);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, picture.Width());
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, picture.Height());
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, format.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, format.Planes());
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, format.colorPlanes == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    const uint16_t alpha = EXTRASAMPLE_UNASSALPHA;
    if (format.hasAlpha)
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &alpha);
    for (int32_t y = 0; y < picture.Height(); ++y)
        TIFFWriteScanline(tiff, picture.Pixel(0, y), y, 0);
    TIFFClose(tiff);
}

// A grey picture is given no correction of colour fringes, so a grey TIFF with alpha, which is one, comes out as it
// went in: grey with alpha, at its own depth.
TEST_F(CommandLine, CorrectsAGreyTiffWithAlphaAsTheGreyPictureWithAlphaThatItIs)
{
    const std::string fringes = " --silent --set LnRc=60 --set LnBy=-50 -o out.png";
    for (const StandIn::PixelFormat format : {StandIn::PixelFormat{1, true, 8}, StandIn::PixelFormat{1, true, 16}}) {
        SCOPED_TRACE(testing::PrintToString(format));
        const Picture grey = Waves(60, 40, format);
        WriteTiff(PathOf("grey.tif"), grey);
        ExpectQuietSuccess("grey.tif" + fringes);
        EXPECT_EQ(Load("out.png"), grey);
    }
    // The same settings move a colour picture's red and blue.
    const Picture colour = Waves(60, 40, kRgba8);
    WriteTiff(PathOf("colour.tif"), colour);
    ExpectQuietSuccess("colour.tif" + fringes);
    EXPECT_NE(Load("out.png"), colour);
}

// The camera's line begins with its label, as the profile's does, also where the metadata names only the shot.
TEST_F(CommandLine, SaysWhatItHandedTheFilterUnderTheCamerasLabelWhereNoCameraIsNamed)
{
    const struct {
        Camera camera;
        const char* line;
    } cases[] = {
        {{.make = "", .model = "", .lens = ""}, "camera: unknown, 7 mm\n"},
        {{.make = "", .model = "", .lens = "70-300mm"}, "camera: unknown, lens: 70-300mm, 7 mm\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        mFolder.Write("shot.xmp", MetadataText(7, c.camera));
        const Exit exit = Execute("in.png --silent --xmp shot.xmp");
        ASSERT_EQ(exit.status, 0u);
        EXPECT_EQ(exit.output, c.line + "no profile applied\n"s);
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

// Each key's range is that of the dialog's control for it, where there is one; a switch and a colour take only what
// their kinds allow.
TEST_F(CommandLine, HelpsWithTheRangeAndTheDefaultOfEveryKey)
{
    const std::pair<const char*, const char*> keys[] = {
        {"LnAg", "0 or 1, default 1"},
        {"LnAc", "0 or 1, default 0"},
        {"LnAv", "0 or 1, default 0"},
        {"LnAs", "0 or 1, default 1"},
        {"LnIp", "0 or 1, default 0"},
        {"LnFo", "default 0"},
        {"LnPp", "default none"},
        {"LnPr", "default none"},
        {"LnIa", "-100 to 100, default 0"},
        {"LnI0", "default 0"},
        {"LnI1", "default 0"},
        {"LnI2", "default 0"},
        {"LnI3", "default 1"},
        {"LnRa", "-360 to 360, default 0"},
        {"LnVp", "-100 to 100, default 0"},
        {"LnHp", "-100 to 100, default 0"},
        {"LnSi", "50 to 150, default 100"},
        {"LnFt", "1 to 4, default 2"},
        {"LnSb", "-100 to 100, default 0"},
        {"LnSt", "0 to 100, default 50"},
        {"LnRc", "-100 to 100, default 0"},
        {"LnGm", "-100 to 100, default 0"},
        {"LnBy", "-100 to 100, default 0"},
        {"LnNa", "8 to 256, default 64"},
        {"LnIh", "default 0"},
        {"LnIv", "default 0"},
        {"LnIs", "each of R,G,B 0 to 255, default 127,127,127"},
        {"LnNm", "0 or 1, default 0"},
    };
    const std::string help = Execute("--help").output;
    for (const auto& [key, shown] : keys) {
        const size_t start = help.find("  "s + key + "  ");
        ASSERT_NE(start, help.npos) << key;
        EXPECT_THAT(help.substr(start, help.find('\n', start) - start), testing::EndsWith("("s + shown + ")")) << key;
    }
}

// A recording holds what the filter returned, and the filter takes any value; a user's value lies within the range
// that the dialog offers.
TEST_F(CommandLine, RefusesAValueBeyondTheRangeOfItsKeysControl)
{
    mFolder.Write("beyond.txt", "LnSi=0\nLnFt=5\nLnNa=0\nLnRa=1e30\n");
    ExpectQuietSuccess("in.png --silent --play beyond.txt");
    const auto filesBefore = mFolder.List();
    const std::pair<const char*, const char*> cases[] = {
        {"LnFt=0", "LnFt takes a whole number from 1 to 4, not '0'"},
        {"LnFt=5", "LnFt takes a whole number from 1 to 4, not '5'"},
        {"LnFt=-1", "LnFt takes a whole number from 1 to 4, not '-1'"},
        {"LnSt=-1", "LnSt takes a whole number from 0 to 100, not '-1'"},
        {"LnSt=101", "LnSt takes a whole number from 0 to 100, not '101'"},
        {"LnVp=1000", "LnVp takes a number from -100 to 100, not '1000'"},
        {"LnVp=1e30", "LnVp takes a number from -100 to 100, not '1e30'"},
        {"LnHp=-100.01", "LnHp takes a number from -100 to 100, not '-100.01'"},
        {"LnSi=0", "LnSi takes a number from 50 to 150, not '0'"},
        {"LnSi=-50", "LnSi takes a number from 50 to 150, not '-50'"},
        {"LnSi=1e30", "LnSi takes a number from 50 to 150, not '1e30'"},
        {"LnSi=49.9", "LnSi takes a number from 50 to 150, not '49.9'"},
        {"LnRa=360.5", "LnRa takes a number from -360 to 360, not '360.5'"},
        {"LnIa=-101", "LnIa takes a number from -100 to 100, not '-101'"},
        {"LnSb=101", "LnSb takes a number from -100 to 100, not '101'"},
        {"LnRc=100.5", "LnRc takes a number from -100 to 100, not '100.5'"},
        {"LnGm=-200", "LnGm takes a number from -100 to 100, not '-200'"},
        {"LnBy=1e3", "LnBy takes a number from -100 to 100, not '1e3'"},
        {"LnNa=7", "LnNa takes a whole number from 8 to 256, not '7'"},
        {"LnNa=257", "LnNa takes a whole number from 8 to 256, not '257'"},
    };
    for (const auto& [assignment, complaint] : cases) {
        const Exit exit = Execute("in.png --silent -o out.png --set "s + assignment);
        EXPECT_EQ(exit.status, 2u) << assignment;
        EXPECT_EQ(exit.output, "aplanis: "s + complaint + '\n');
    }
    EXPECT_EQ(mFolder.List(), filesBefore);
    ExpectQuietSuccess("in.png --silent -o out.png --set LnFt=4 --set LnSt=0 --set LnVp=-100 --set LnSi=150 "
                       "--set LnRa=-360 --set LnNa=8 --set LnRc=99.99 --set LnIh=-100000");
}

TEST_F(CommandLine, NamesWhatIsWrongInOneLineAndWritesNothing)
{
    mFolder.Write("text.png", "Neither a picture\nnor anything else");
    mFolder.Write("cut.png", mFolder.Read("in.png").substr(0, 500));
    mFolder.Write("huge.txt", "LnRa=1e300\n");
    WriteSampleProfile("komma.qvp", "RadialDistortParam1=\"-0.19\"", "RadialDistortParam1=\"-0,19\"");
    // In the second record, and in a model within the geometric one.
    WriteSampleProfile("large.qvp", "ScaleFactor=\"0.999\"", "ScaleFactor=\"1e39\"");
    // The filter takes records neither of two cameras nor without models of a version that it knows.
    WriteSampleProfile(
        "sensors.qvp",
        "c:SensorFormatFactor=\"1\"\n              c:ImageWidth=\"1500\" c:ImageLength=\"1000\" c:FocalLength=\"50\"",
        "c:SensorFormatFactor=\"1.6\"\n              c:ImageWidth=\"1500\" c:ImageLength=\"1000\" "
        "c:FocalLength=\"50\"");
    WriteSampleProfile("unversioned.qvp", " c:Version=\"2\"", "", true);
    mFolder.WriteZeros("huge.qvp", uint64_t{2} << 30);
    // Claims that would each take gigabytes before the decoder found out.
    mFolder.Write("lying.jpg", WithJpegSize(StandIn::EncodeJpeg(Waves(16, 16, {1})), 65500, 65500));
    mFolder.Write("lying.tif", TiffOf({65536, 32768, 3}, {std::string(16, '\0')}));
    // Whose decoder would make up the half that it lacks.
    const std::string jpeg = StandIn::EncodeJpeg(Waves(64, 48));
    mFolder.Write("cut.jpg", jpeg.substr(0, jpeg.size() / 2) + "\xFF\xD9");
    const std::string row = Lzw(std::string(2'000'001, '\0'));
    mFolder.Write("wide.tif", TiffOf({2'000'001, 1000, 1, TiffCompression::kLzw, 1}, std::vector(1000, row)));
    Save("wide.png", Picture(65501, 4, {1}));
    // Wine cannot delete a pipe, nor a link to a device.
    const Orvalo::ScopeGuard unlink([&] {
        for (const char* name : {"pipe.qvp", "zeros.qvp"})
            RunUnixTool(L"rm", PathOf(name), true);
    });
    ASSERT_TRUE(RunUnixTool(L"mkfifo", PathOf("pipe.qvp")));
    ASSERT_TRUE(RunUnixTool(L"ln -s /dev/zero", PathOf("zeros.qvp")));
    const auto filesBefore = mFolder.List();
    const std::pair<std::string, const char*> cases[] = {
        {"missing.png", "missing.png: no such file"},
        {"text.png", "text.png: is not a PNG"},
        {"cut.png", "cut.png: is a damaged PNG"},
        {"cut.jpg", "cut.jpg: is a damaged JPEG file"},
        {"lying.jpg", "lying.jpg: is damaged: it claims 65500 by 65500 pixels"},
        {"lying.tif", "lying.tif: is damaged: it claims 65536 by 32768 pixels"},
        {"wide.tif", "wide.tif: is too large for the filter, at 2000001 by 1000 pixels"},
        {".", ".: is a folder"},
        {"", "no picture"},
        {"in.png in2.png", "in2.png"},
        {"in.png --loud", "unknown option '--loud'"},
        {"in.png --set", "--set needs KEY=VALUE"},
        {"in.png --set LnRa", "'LnRa' is not of the form"},
        {"in.png --set LnXx=1", "unknown key 'LnXx'"},
        {"in.png --set LnRa=2,5", "LnRa takes a number from -360 to 360, not '2,5'"},
        {"in.png --set LnRa=nan", "'nan'"},
        {"in.png --set LnI1=1e300", "LnI1 takes a number from -3.4e38 to 3.4e38, not '1e300'"},
        {"in.png --set LnSi=-1e39", "LnSi takes a number from 50 to 150, not '-1e39'"},
        {"in.png --set LnFt=2.5", "LnFt takes a whole number from 1 to 4, not '2.5'"},
        {"in.png --set LnIs=1,2,256", "LnIs takes R,G,B"},
        {"in.png --profile missing.qvp", "missing.qvp: no such file"},
        {"in.png --profile pipe.qvp", "pipe.qvp: is a pipe, not a file"},
        {"in.png --profile zeros.qvp", "zeros.qvp: is a device, not a file"},
        {"in.png --profile text.png", "text.png: is not a lens profile"},
        {"in.png --profile komma.qvp", "komma.qvp: RadialDistortParam1 is not a number: '-0,19'"},
        {"in.png --profile large.qvp", "large.qvp: ScaleFactor is too large: '1e39'"},
        {"in.png --profile sensors.qvp",
         "sensors.qvp: its records are not of one lens on one camera: SensorFormatFactor is '1' in one and '1.6' in "
         "another"},
        {"in.png --set LnPp=unversioned.qvp", "unversioned.qvp: has no record that the filter can use: each needs a "
                                              "PerspectiveModel or FisheyeModel of Version 1 or more"},
        {"in.png --profile huge.qvp", "huge.qvp: is too large to be a lens profile"},
        {"in.png --profiles nowhere", "nowhere: no such folder"},
        {"in.png --profiles text.png", "text.png: is a file, not a folder"},
        {"in.png --xmp text.png", "text.png: is not XMP"},
        {"in.png --play text.png", "text.png: 'Neither a picture'"},
        {"in.png --play huge.txt", "huge.txt: LnRa takes a number from -3.4e38 to 3.4e38, not '1e300'"},
        {"in.png --record nowhere/run.txt", "nowhere/run.txt: cannot be written"},
        {"in.png -o nowhere/out.png", "nowhere/out.png: cannot be written"},
        {"in.png -o out.gif", "out.gif: must end in"},
        // Found out before the filter runs, so no more is said than this.
        {"wide.png -o wide.jpg",
         "wide.jpg: cannot hold 65501 by 4 pixels: a JPEG file has at most 65500 across and down"},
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

// One profile of the records of several.
std::string JoinedProfiles(const std::vector<std::string>& profiles)
{
    std::string joined = profiles.front();
    for (const std::string& other : std::span(profiles).subspan(1)) {
        const size_t start = other.find("<rdf:li>");
        joined.insert(joined.rfind("</rdf:Seq>"), other.substr(start, other.rfind("</rdf:Seq>") - start));
    }
    return joined;
}

// The filter measures every record of a profile against the first in its order, by focal length here, and passes over
// a record whose model it cannot place on the picture. So a named profile is refused before the run where the filter
// would not use it, and only there, and the line says why in the file's own terms.
TEST_F(CommandLine, SaysWhyTheFilterCannotUseTheRecordsOfANamedProfile)
{
    const auto record = [](const Shot& shot, const Camera& camera = {}) { return ProfileText({shot}, camera); };
    const Camera sensor = {.cropFactor = 1}, larger = {.cropFactor = 1.03125}, largest = {.cropFactor = 1.0625};
    const Camera measured = {.otherAttributes = R"(c:LensInfo="20/1 60/1 4/1 4/1")"};
    const Camera spaced = {.otherAttributes = R"(c:LensInfo="20/1 60/1 4/1 4/1 ")"};
    // Models that leave their focal lengths to the shot, of which only those that change the picture count.
    const LensModel unfocused = {.focalX = 0, .focalY = 0}, darkening = {.k1 = -0.3},
                    unfocusedDarkening = {.k1 = -0.3, .focalX = 0, .focalY = 0};
    const Fringes fringes = {.red = {.scale = 1.001}},
                  unfocusedFringes = {unfocused, {.scale = 1.001, .focalX = 0, .focalY = 0}, unfocused};
    const Fringes unfocusedNeutralFringes = {unfocused, unfocused, unfocused};
    const LensModel offThePicture = {.centerX = 1.5};
    const std::string focalLengths =
        "its records are not of one lens on one camera: the FocalLengthX and FocalLengthY of the models applied are "
        "stated in one and missing in another";
    const struct {
        const char* name;
        std::string profile;
        std::string complaint; // none where the filter takes it
    } cases[] = {
        {"sensors.qvp",
         JoinedProfiles({record({.millimetres = 35}, larger), record({.millimetres = 50}, largest),
                         record({.millimetres = 24}, sensor)}),
         "its records are not of one lens on one camera: SensorFormatFactor is '1' in one and '1.0625' in another"},
        {"near.qvp",
         JoinedProfiles({record({.millimetres = 50}, largest), record({.millimetres = 24}, larger),
                         record({.millimetres = 35}, sensor)}),
         ""},
        {"spaces.qvp", JoinedProfiles({record({.millimetres = 24}, measured), record({.millimetres = 50}, spaced)}),
         "its records are not of one lens on one camera: LensInfo is '20/1 60/1 4/1 4/1' in one and "
         "'20/1 60/1 4/1 4/1 ' in another"},
        {"unfocused.qvp",
         JoinedProfiles({record({.millimetres = 24}), record({.geometry = unfocused, .millimetres = 50})}),
         focalLengths},
        {"fringes.qvp",
         JoinedProfiles({record({.fringes = fringes, .millimetres = 24}),
                         record({.fringes = unfocusedFringes, .millimetres = 50})}),
         focalLengths},
        {"neutral-fringes.qvp",
         JoinedProfiles({record({.fringes = fringes, .millimetres = 24}),
                         record({.fringes = unfocusedNeutralFringes, .millimetres = 50})}),
         ""},
        {"dark.qvp",
         JoinedProfiles({record({.vignette = darkening, .millimetres = 24}),
                         record({.vignette = unfocusedDarkening, .millimetres = 50})}),
         focalLengths},
        {"neutral-vignette.qvp",
         JoinedProfiles(
             {record({.vignette = darkening, .millimetres = 24}), record({.vignette = unfocused, .millimetres = 50})}),
         ""},
        {"aside.qvp",
         JoinedProfiles({record({.millimetres = 24}, sensor),
                         record({.geometry = offThePicture, .millimetres = 50}, {.cropFactor = 1.6})}),
         ""},
        {"off.qvp", record({.geometry = offThePicture}),
         "has no record that the filter can use: each needs a PerspectiveModel or FisheyeModel of Version 1 or more, "
         "whose ImageXCenter and ImageYCenter lie from 0 to 1"},
    };
    for (const auto& [name, profile, complaint] : cases) {
        SCOPED_TRACE(name);
        mFolder.Write(name, profile);
        const std::string run = "in.png --silent -o out.png --profile "s + name;
        if (complaint.empty()) {
            ExpectQuietSuccess(run);
            continue;
        }
        const Exit exit = Execute(run);
        EXPECT_EQ(exit.status, 2u);
        EXPECT_EQ(exit.output, "aplanis: "s + name + ": " + complaint + '\n');
    }
}

// A dialog run is a played-back one, and starts from the named profile, wherever it lies, and from the values set.
TEST_F(CommandLine, ADialogRunStartsFromTheNamedProfileOutsideTheFoldersSearched)
{
    const Shot barrel = {{.k1 = -0.2}};
    Install({barrel}, {}, "barrel.qvp");
    const std::string run = "in.png --profile profiles/barrel.qvp --set LnAs=0 --set LnRa=10";
    ExpectQuietSuccess(run + " --silent -o silent.png");
    EXPECT_TRUE(IsCorrectionOf(Load("silent.png"), mPicture, {.lens = barrel, .degrees = 10}));

    const Exit exit = ExecuteAndPressOk(run + " -o dialog.png");
    ASSERT_EQ(exit.status, 0u) << exit.output;
    EXPECT_EQ(Load("dialog.png"), Load("silent.png"));
}

// The profile that a recording or a value names was found in a folder that this run does not search. Were it not
// listed, the filter would choose it afresh, from its defaults. A value may name it as --profile does, by its Windows
// or its Unix path, and either is recorded as the Windows path.
TEST_F(CommandLine, ADialogRunKeepsTheValuesOfARecordingOrOfValuesWhoseProfileLiesOutsideTheFoldersSearched)
{
    const std::string picture = Quoted(SampleFile("facade.png"));
    const std::string values = " --set LnAs=0 --set LnRa=2.5 --set LnVp=10 --set LnSi=90 --set LnRc=20";
    ExpectQuietSuccess(picture + " --silent --profiles " + Quoted(SampleFile(".")) + values + " --record run.txt");
    const std::filesystem::path profile = SampleFile("corvane-24-50.qvp");
    ASSERT_THAT(mFolder.Read("run.txt"), HasSubstr("LnPp=" + StandIn::ToUtf8(profile.native()) + '\n'));
    for (const std::string& run : {" --play run.txt"s, " --set LnPp=" + Quoted(profile) + values,
                                   " --set LnPp=\"" + UnixPath(profile) + '"' + values}) {
        SCOPED_TRACE(run);
        ExpectQuietSuccess(picture + run + " --silent -o silent.png --record silent.txt");
        const Exit exit = ExecuteAndPressOk(picture + run + " -o dialog.png --record dialog.txt");
        ASSERT_EQ(exit.status, 0u) << exit.output;
        EXPECT_EQ(Load("dialog.png"), Load("silent.png"));
        EXPECT_EQ(mFolder.Read("dialog.txt"), mFolder.Read("silent.txt"));
        EXPECT_EQ(mFolder.Read("silent.txt"), mFolder.Read("run.txt"));
    }
}

// Samples that no encoder can make much less of, so that a large picture of them takes seconds to encode.
Picture Noise(int width, int height)
{
    Picture picture(width, height, kRgb8);
    std::minstd_rand random;
    for (int y = 0; y < height; ++y)
        std::generate_n(picture.Pixel(0, y), picture.RowBytes(), [&] { return static_cast<uint8_t>(random()); });
    return picture;
}

// The filter has returned by the time it is said which profile it applied; the picture is still to be encoded, and
// each encoder asks as it goes whether to stop.
TEST_F(CommandLine, CtrlCBeforeTheNewPictureReplacesTheOldOneCancelsTheRunAtOnce)
{
    Save("large.png", Noise(6000, 4000));
    for (const char* out : {"out.png", "out.jpg"}) {
        SCOPED_TRACE(out);
        mFolder.Write(out, "the old picture");
        const auto filesBefore = mFolder.List();
        const Exit exit =
            ExecuteAndInterrupt("large.png --silent -o "s + out + " --record run.txt", "no profile applied");
        EXPECT_EQ(exit.status, 1u) << exit.output;
        EXPECT_THAT(exit.output, testing::EndsWith("no profile applied\ncancelled\n"));
        EXPECT_LT(exit.sinceCtrlC, 1s);
        EXPECT_TRUE(mFolder.Read(out) == "the old picture") << "the picture was replaced";
        EXPECT_EQ(mFolder.List(), filesBefore);
    }
}

// Whether the program takes more than so many bytes of memory.
bool TakesMoreThan(DWORD process, uintmax_t bytes)
{
    const Owner program(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
    PROCESS_MEMORY_COUNTERS memory = {.cb = sizeof memory};
    return ::GetProcessMemoryInfo(program.get(), &memory, sizeof memory) && memory.WorkingSetSize > bytes;
}

// A large picture takes seconds to read, and each reader asks as it goes whether to stop.
TEST_F(CommandLine, CtrlCWhileThePictureIsReadCancelsTheRunAtOnce)
{
    const Picture picture = Noise(6000, 4000);
    Save("large.png", picture);
    Save("large.jpg", picture);
    WriteTiff(PathOf("large.tif"), picture);
    mFolder.Write("out.png", "the old picture");
    const auto filesBefore = mFolder.List();
    for (const char* in : {"large.png", "large.jpg", "large.tif"}) {
        SCOPED_TRACE(in);
        // Beyond what it took before, it then holds the file and has made room for some of the picture.
        const uintmax_t decoding = std::filesystem::file_size(PathOf(in)) + picture.RowBytes() * picture.Height();
        const auto isDecoding = [&](DWORD process) { return TakesMoreThan(process, decoding); };
        const Exit exit = ExecuteAndInterruptWhen(in + " --silent -o out.png"s, isDecoding);
        EXPECT_EQ(exit.status, 1u) << exit.output;
        EXPECT_EQ(exit.output, "cancelled\n");
        EXPECT_LT(exit.sinceCtrlC, 1s);
        EXPECT_TRUE(mFolder.Read("out.png") == "the old picture") << "the picture was replaced";
        EXPECT_EQ(mFolder.List(), filesBefore);
    }
}

// Until the program has read the picture and is about to start the filter, Ctrl+C once ended it as though it had
// succeeded, and left a part file where it had tried whether OUT could be written.
TEST_F(CommandLine, CtrlCWhileTheProgramStartsCancelsTheRun)
{
    Save("large.png", Picture(6000, 4000, kRgb8));
    mFolder.Write("out.png", "the old picture");
    const auto filesBefore = mFolder.List();
    for (const char* mode : {"--silent", ""}) {
        SCOPED_TRACE(mode);
        const Exit exit = ExecuteAndInterruptWhen("large.png -o out.png " + std::string(mode), HasLoadedTheFilter);
        EXPECT_EQ(exit.status, 1u) << exit.output;
        EXPECT_THAT(exit.output, testing::EndsWith("cancelled\n"));
        EXPECT_TRUE(mFolder.Read("out.png") == "the old picture") << "the picture was replaced";
        EXPECT_EQ(mFolder.List(), filesBefore);
    }
}

// Nothing asks whether to stop while the dialog waits for its user, so Ctrl+C ends the program at once.
TEST_F(CommandLine, CtrlCWhileTheDialogWaitsCancelsTheRun)
{
    const auto filesBefore = mFolder.List();
    const auto showsTheDialog = [](DWORD process) { return ChildWindowsShowing().contains(process); };
    const Exit exit = ExecuteAndInterruptWhen("in.png -o out.png --record run.txt", showsTheDialog);
    EXPECT_EQ(exit.status, 1u) << exit.output;
    EXPECT_EQ(exit.output, "cancelled\n");
    EXPECT_EQ(mFolder.List(), filesBefore);
}

// The filter returns no settings when it is cancelled, and the profile that it would have applied is of no interest.
TEST_F(CommandLine, CtrlCDuringTheCorrectionSaysThatTheRunWasCancelled)
{
    Save("large.png", Picture(6000, 4000, kRgb8));
    const auto filesBefore = mFolder.List();
    const std::string sample = " --xmp " + Quoted(SampleFile("facade.xmp")) + " --profiles " + Quoted(SampleFile("."));
    const Exit exit = ExecuteAndInterrupt("large.png --silent --set LnAc=1 -o out.png" + sample, "camera: ");
    EXPECT_EQ(exit.status, 1u) << exit.output;
    EXPECT_THAT(exit.output, testing::MatchesRegex(R"(camera: Corvane C1, .*\ncancelled\n)"));
    EXPECT_EQ(mFolder.List(), filesBefore);
}

// The best-ranked of the two, by its name, is damaged; it would hide the other.
TEST_F(CommandLine, PassesOverAProfileThatCannotBeReadForTheNextBestAndNamesIt)
{
    WriteSampleProfile("profiles/bad.qvp", "RadialDistortParam1=\"-0.19\"", "RadialDistortParam1=\"abc\"");
    mFolder.Write("profiles/mylens.qvp", StandIn::ReadBytes(SampleFile("corvane-24-50.qvp")));
    const Exit exit = Execute(Quoted(SampleFile("facade.png")) + " --xmp " + Quoted(SampleFile("facade.xmp")) +
                              " --profiles profiles --silent -o out.png");
    ASSERT_EQ(exit.status, 0u);
    EXPECT_THAT(exit.output, testing::MatchesRegex(R"(camera: Corvane C1, .*\n)"
                                                   R"(aplanis: The lens profile .*profiles.bad\.qvp cannot be read, )"
                                                   R"(and was passed over\.\n)"
                                                   R"(profile: Corvane C1, 24-50mm f/4 \(mylens\.qvp\)\n)"));
    EXPECT_LE(SagOfTheRoofline(Load("out.png")), 2);
}

// Each record holds both kinds of model set: the filter takes the fisheye set's models, and beside them the vignette of
// the perspective set, whose focal lengths the second record leaves to the shot. So the filter cannot blend the two,
// and would go on with the next best profile, or none, and the run would pass for a correction by the one named. The
// checks before the run read the models of one set alone.
TEST_F(CommandLine, RefusesANamedProfileThatTheFilterCannotUseAndWritesNothing)
{
    constexpr const char* kFisheyeSet =
        R"(<c:FisheyeModel><rdf:Description c:Version="1" c:FocalLengthX="1" c:FocalLengthY="1" )"
        R"(c:RadialDistortParam1="0.01"><c:ChromaticGreenModel c:FocalLengthX="1" c:FocalLengthY="1"/>)"
        R"(<c:ChromaticRedGreenModel c:FocalLengthX="1" c:FocalLengthY="1"/><c:ChromaticBlueGreenModel )"
        R"(c:FocalLengthX="1" c:FocalLengthY="1"/></rdf:Description></c:FisheyeModel>)";
    const std::string profile =
        Edited(StandIn::ReadBytes(SampleFile("corvane-24-50.qvp")),
               R"(<c:VignetteModel c:FocalLengthX="1.388889" c:FocalLengthY="1.388889")", "<c:VignetteModel");
    mFolder.Write("profiles/unfocused.qvp",
                  Edited(profile, "</c:PerspectiveModel>", "</c:PerspectiveModel>"s + kFisheyeSet, true));
    mFolder.Write("profiles/mylens.qvp", StandIn::ReadBytes(SampleFile("corvane-24-50.qvp")));
    const auto filesBefore = mFolder.List();
    const std::string run = Quoted(SampleFile("facade.png")) + " --xmp " + Quoted(SampleFile("facade.xmp")) +
                            " --silent -o out.png --record run.txt";
    for (const std::string others : {"", " --profiles profiles"}) {
        for (const char* option : {" --profile ", " --set LnPp="}) {
            SCOPED_TRACE(others + option);
            const Exit exit = Execute(run + others + option + "profiles/unfocused.qvp");
            EXPECT_EQ(exit.status, 2u);
            EXPECT_THAT(exit.output, testing::EndsWith("aplanis: profiles/unfocused.qvp: is a lens profile that the "
                                                       "filter cannot use\n"));
            EXPECT_EQ(mFolder.List(), filesBefore);
        }
    }
    ExpectQuietSuccess(run + " --profile profiles/mylens.qvp");
}

// The editor lists no file that is no lens profile at all, so the run says nothing of them. The one that cannot be
// opened is a profile that would come first by its name.
TEST_F(CommandLine, PassesOverFilesThatAreNoLensProfileWithoutAWord)
{
    const std::string profile = StandIn::ReadBytes(SampleFile("corvane-24-50.qvp"));
    std::string noise(3000, '\0');
    std::ranges::generate(noise, std::minstd_rand());
    mFolder.Write("profiles/empty.qvp", "");
    mFolder.Write("profiles/noise.qvp", noise);
    mFolder.Write("profiles/cut.qvp", profile.substr(0, profile.size() / 2));
    mFolder.Write("profiles/folder.qvp/inner.qvs", "");
    mFolder.WriteZeros("profiles/huge.qvp", uint64_t{17} << 20);
    mFolder.Write("profiles/locked.qvp", profile);
    mFolder.Write("profiles/mylens.qvp", profile);
    const Owner locked(::CreateFileW(PathOf("profiles/locked.qvp").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_NE(locked.get(), INVALID_HANDLE_VALUE);
    const Exit exit = Execute(Quoted(SampleFile("facade.png")) + " --xmp " + Quoted(SampleFile("facade.xmp")) +
                              " --profiles profiles --silent -o out.png");
    ASSERT_EQ(exit.status, 0u);
    EXPECT_THAT(exit.output, testing::MatchesRegex(R"(camera: Corvane C1, .*\n)"
                                                   R"(profile: Corvane C1, 24-50mm f/4 \(mylens\.qvp\)\n)"));
    EXPECT_LE(SagOfTheRoofline(Load("out.png")), 2);
}

// Else the dialog would open as though no profile had been named, and wait for the user; a window ends the program.
TEST_F(CommandLine, RefusesAProfileThatTheFilterCannotReadBeforeTheDialogOpens)
{
    WriteSampleProfile("komma.qvp", "RadialDistortParam1=\"-0.19\"", "RadialDistortParam1=\"-0,19\"");
    const auto filesBefore = mFolder.List();
    for (const char* option : {"--profile ", "--set LnPp="}) {
        SCOPED_TRACE(option);
        std::atomic<bool> ended = false, shown = false;
        std::thread user([&] {
            for (; !ended; ::Sleep(50))
                shown = EndChildrenShowingAWindow() || shown;
        });
        const Exit exit = Execute("in.png "s + option + "komma.qvp -o out.png");
        ended = true;
        user.join();
        EXPECT_FALSE(shown);
        EXPECT_EQ(exit.status, 2u);
        EXPECT_THAT(exit.output, HasSubstr("komma.qvp: RadialDistortParam1 is not a number: '-0,19'"));
        EXPECT_EQ(mFolder.List(), filesBefore);
    }
}

} // namespace
} // namespace Testing
