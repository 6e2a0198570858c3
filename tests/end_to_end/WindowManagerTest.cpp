// The dialog on a desk whose window manager manages the windows, as on a user's desktop, beside another program's
// window that had the keyboard first. The keys go through the X server, to wherever its keyboard focus is.
#include "end_to_end/fixture/DialogWindow.h"
#include "end_to_end/fixture/FilterTest.h"
#include "standin/Text.h"
#include "standin/files/Files.h"
#include "standin/files/PictureFile.h"
#include "support/driver/NativeWindows.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace Testing {
namespace {

// For the shell, which takes a Windows path as it stands between single quotes.
std::string Quoted(const std::filesystem::path& path)
{
    return "'" + StandIn::ToUtf8(path.native()) + "'";
}

// A silent run of the program beside the dialog, as a user starts one without a display: on an X server of its own,
// where no window manager answers, and on the same Wine server as the dialog. The arguments are quoted for the shell.
class RunBeside {
public:
    explicit RunBeside(const std::string& arguments) : mFiles(ReservedName())
    {
        std::string files = StandIn::ToUtf8(mFiles.substr(2));
        std::replace(files.begin(), files.end(), '\\', '/');
        Driver::RunThroughX("files=" + files + R"(
            wine=/usr/lib/wine/wine64
            [ -x "$wine" ] || wine=wine
            (
                Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$files.display" >/dev/null 2>&1 &
                xvfb=$!
                until [ -s "$files.display" ]; do sleep 0.05; done
                DISPLAY=:$(cat "$files.display") "$wine" )" +
                            Quoted(BuiltFile("tavenir-standin.exe")) + " " + arguments + R"( >"$files.output" 2>&1
                echo $? >"$files.status.part"
                kill $xvfb
                mv "$files.status.part" "$files.status"
            ) </dev/null >/dev/null 2>&1 &)");
    }

    // Until the run has said so much.
    void WaitToSay(std::string_view text) const
    {
        for (const auto deadline = Clock::now() + kPatience; Output().find(text) == std::string::npos;) {
            if (Clock::now() > deadline)
                throw std::runtime_error("the run beside said only: " + Output());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Waits for the run to end.
    int Status() const
    {
        const std::filesystem::path status(mFiles + L".status");
        for (const auto deadline = Clock::now() + kPatience; !std::filesystem::exists(status);) {
            if (Clock::now() > deadline)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::stoi(StandIn::ReadBytes(status));
    }

    ~RunBeside()
    {
        Status();
        std::error_code ignored;
        for (const wchar_t* kind : {L"", L".display", L".output", L".status"})
            std::filesystem::remove(mFiles + kind, ignored);
    }
    RunBeside(const RunBeside&) = delete;
    RunBeside& operator=(const RunBeside&) = delete;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kPatience = std::chrono::seconds(60);

    // The run's files are named after an empty file made for them in the Unix temporary folder, which desks share. A
    // process id would not do: each desk's Wine server hands them out on its own.
    static std::wstring ReservedName()
    {
        wchar_t name[MAX_PATH] = {};
        if (!::GetTempFileNameW(L"Z:\\tmp", L"apb", 0, name))
            throw std::runtime_error("no name for the files of the run beside");
        return name;
    }

    std::string Output() const
    {
        std::error_code missing;
        const std::filesystem::path output(mFiles + L".output");
        return std::filesystem::exists(output, missing) ? StandIn::ReadBytes(output) : "";
    }

    std::wstring mFiles;
};

// The parameter is the window manager; each runs on a desk of its own.
class UnderAWindowManager : public FilterTest, public testing::WithParamInterface<std::string> {
protected:
    // With a profile for the picture, whose corrections can then be chosen.
    UnderAWindowManager()
    {
        mOptions.xmpPacket = MetadataText(24);
        Install({{.geometry = {.k1 = -0.1}}});
    }

    void SetUp() override
    {
        const char* desk = std::getenv("APLANIS_WINDOW_MANAGER");
        ASSERT_EQ(desk ? desk : "", GetParam()) << "runs only on a desk of its window manager";
        ASSERT_THAT(Driver::RunThroughX("xprop -root _NET_SUPPORTING_WM_CHECK"), testing::HasSubstr("window id"));
    }

    // A point on the preview, halfway to the controls.
    static CPoint PreviewOf(HWND window)
    {
        const CRect client = ClientBoundsOf(window);
        return {(client.left + BoundsOf(ButtonOf(window, "OK")).left) / 2, client.top + client.Height() / 2};
    }

    // The dialog hears the keyboard: Escape ends it.
    static void ExpectEscapeEnds(Driver& user, HWND window)
    {
        user.PressThroughX("Escape");
        user.WaitUntilGone(window);
    }

    // A window of the system's that the dialog opened has the keyboard, closes by the key, and gives the keyboard back.
    static void ExpectTheKeyboardBackAfter(Driver& user, HWND window, const std::string& opened, std::string_view key)
    {
        const HWND system = user.WaitForWindow(opened);
        user.WaitUntilX([&] { return Driver::HasXFocus(system); }, "the keyboard in " + opened);
        user.PressThroughX(key);
        user.WaitUntilGone(system);
        user.WaitUntilX([&] { return Driver::HasXFocus(window); }, "the keyboard back in the dialog");
        ExpectEscapeEnds(user, window);
    }
};

TEST_P(UnderAWindowManager, ShowsATipAndStillHearsTheKeys)
{
    const Outcome outcome = FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(PreviewOf(window));
        const CPoint checkBox = CenterOf(ButtonOf(window, "Geometric Distortion"));
        user.MoveTo(checkBox - CPoint{2, 0});
        user.MoveTo(checkBox);
        user.WaitForWindowOfClass("tooltips_class32");
        ExpectEscapeEnds(user, window);
    });
    EXPECT_EQ(outcome.result, 1);
}

TEST_P(UnderAWindowManager, HearsTheKeysAgainOnceTheColourDialogIsCancelled)
{
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CenterOf(ButtonOf(window, "Show Grid")));
        user.Click(GridColorOf(user, window));
        ExpectTheKeyboardBackAfter(user, window, "Color", "Escape");
    });
}

TEST_P(UnderAWindowManager, HearsTheKeysInTheAlertOfABadSettingsFileAndAfterIt)
{
    const std::filesystem::path damaged = PathOf("Cut.qvs");
    // The version of a whole body, and then nothing.
    std::ofstream(damaged, std::ios::binary).write("\x16\0\0\0", 4);
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        ChooseFromSettingsFlyout(user, window, "Load Settings...");
        user.AnswerFileDialog(damaged.string());
        ExpectTheKeyboardBackAfter(user, window, "Error", "Return");
    });
}

TEST_P(UnderAWindowManager, KeepsItsLeastSizeWhenTheFrameIsDraggedSmaller)
{
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        const CPoint opened = ClientBoundsOf(window).Size();
        const CRect frame = Driver::XBoundsOf(window);
        user.DragThroughX(frame.BottomRight() - CPoint{10, 10}, frame.TopLeft() + CPoint{100, 60}, kAlt,
                          Button::kRight);
        user.WaitUntilX([&] { return Driver::XBoundsOf(window).Size() == ClientBoundsOf(window).Size(); },
                        "the frame as large as the dialog");
        const CPoint dragged = ClientBoundsOf(window).Size();
        EXPECT_LT(dragged.x, opened.x);
        EXPECT_LT(dragged.y, opened.y);

        // A window that is asked for less keeps its least size.
        user.OnUi([&] { ::SetWindowPos(window, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER); });
        EXPECT_EQ(dragged, ClientBoundsOf(window).Size());
        ExpectEscapeEnds(user, window);
    });
}

// A silent run's warnings make no window, which would take the keyboard from the dialog until the run ended.
TEST_P(UnderAWindowManager, HearsTheKeysWhileASilentRunBesideItWarns)
{
    // Damaged copies of the sample's profile rank first; a large picture keeps the run going after their warnings.
    std::string profile = StandIn::ReadBytes(SampleFile("corvane-24-50.qvp"));
    mFolder.Write("beside/z.qvp", profile);
    constexpr std::string_view kValue = "RadialDistortParam1=\"";
    profile.insert(profile.find(kValue) + kValue.size(), "abc");
    for (const char* name : {"beside/a.qvp", "beside/b.qvp", "beside/c.qvp"})
        mFolder.Write(name, profile);
    StandIn::WritePictureFile(PathOf("large.png"), {Picture(6000, 4000, kRgb8)});
    const std::string arguments = Quoted(PathOf("large.png")) + " --silent --xmp " + Quoted(SampleFile("facade.xmp")) +
                                  " --profiles " + Quoted(PathOf("beside")) + " -o " + Quoted(PathOf("out.png"));

    const Outcome outcome = FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        const RunBeside beside(arguments);
        beside.WaitToSay("passed over");
        user.PressThroughX("Return");
        user.WaitUntilGone(window);
        EXPECT_EQ(beside.Status(), 0);
    });
    EXPECT_TRUE(outcome.IsAccepted());
}

// Each run beside has files of its own, also where two run at once, as on desks whose Wine servers each hand out the
// same process ids.
TEST_P(UnderAWindowManager, RunsBesideAtOnceEachSayTheirOwn)
{
    const RunBeside first(Quoted(PathOf("first.png")) + " --silent");
    const RunBeside second(Quoted(PathOf("second.png")) + " --silent");
    first.WaitToSay("first.png: no such file");
    second.WaitToSay("second.png: no such file");
    EXPECT_EQ(first.Status(), 2);
    EXPECT_EQ(second.Status(), 2);
}

INSTANTIATE_TEST_SUITE_P(Desks, UnderAWindowManager, testing::Values("openbox", "fluxbox"),
                         [](const auto& desk) { return desk.param; });

} // namespace
} // namespace Testing
