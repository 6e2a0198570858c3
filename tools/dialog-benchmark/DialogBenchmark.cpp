// Times the correction dialog of the built DLL on a picture, worked with real input:
//
//     dialog-benchmark PICTURE PROFILE [--repeat N] [--rest SECONDS] [--set KEY=VALUE]...
//
// The distortion slider of the Custom tab is clicked at two places in turn. For each click it prints "change: 0.123 s",
// the time from the press until the preview shows all of its new picture, which it knows from having seen both
// pictures once before. Every change starts from rest, and ends by waiting for it: until the process no longer uses
// the processor. Then it prints what the process used while the dialog stood still, with the pointer over the preview
// and then on Cancel: "rest over the preview: 0.4 % of a core over 10 s" and "rest on a button: ...". It puts the
// pointer over the preview first, wherever the last run left it.
#include "end_to_end/fixture/DialogWindow.h"
#include "runtime/UniqueHandle.h"
#include "standin/DescriptorText.h"
#include "standin/Host.h"
#include "standin/Plugin.h"
#include "standin/files/Files.h"
#include "standin/files/PictureFile.h"
#include "standin/files/ProfileFile.h"
#include "support/driver/Driver.h"
#include "support/driver/NativeWindows.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <span>
#include <thread>

namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr auto kRestWindow = 500ms;
constexpr double kRestShare = 0.05; // of a core, below which the work is taken to be done
constexpr auto kRestPatience = 120s;
constexpr auto kPicturePatience = 30s;
constexpr auto kPictureInterval = 1ms;

struct Options {
    fs::path picture;
    fs::path profile;
    int repeat = 5;
    double restSeconds = 10;
    std::vector<std::string> assignments;
};

Options ParseOptions(std::span<const std::string> words)
{
    Options options;
    std::vector<std::string> positional;
    for (size_t i = 0; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--repeat" && hasValue)
            options.repeat = std::stoi(words[++i]);
        else if (words[i] == "--rest" && hasValue)
            options.restSeconds = std::stod(words[++i]);
        else if (words[i] == "--set" && hasValue)
            options.assignments.push_back(words[++i]);
        else
            positional.push_back(words[i]);
    }
    if (positional.size() != 2 || options.repeat < 1 || options.restSeconds <= 0)
        throw std::invalid_argument("usage: dialog-benchmark PICTURE PROFILE [--repeat N] [--rest SECONDS] [--set "
                                    "KEY=VALUE]...");
    options.picture = StandIn::ResolvePath(positional[0]);
    options.profile = StandIn::ResolvePath(positional[1]);
    return options;
}

fs::path BesideProgram(const wchar_t* name)
{
    std::wstring program(UNICODE_STRING_MAX_CHARS, L'\0');
    program.resize(::GetModuleFileNameW(nullptr, program.data(), program.size()));
    return fs::path(program).replace_filename(name);
}

// Of all the process's threads, in seconds.
double ProcessorSeconds()
{
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto seconds = [](FILETIME time) {
        return (static_cast<uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime) * 1e-7;
    };
    return seconds(kernel) + seconds(user);
}

// The share of a core that the process uses while this thread sleeps for that long.
double ShareOfACore(Clock::duration period)
{
    const double before = ProcessorSeconds();
    const auto start = Clock::now();
    std::this_thread::sleep_for(period);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    return (ProcessorSeconds() - before) / wall;
}

void WaitForRest()
{
    const auto deadline = Clock::now() + kRestPatience;
    while (ShareOfACore(kRestWindow) > kRestShare) {
        if (Clock::now() > deadline)
            throw std::runtime_error("the dialog never came to rest");
    }
}

// The part of the client area left of the controls, where the preview lies, as its window holds it.
class PreviewArea {
public:
    using Picture = std::vector<uint32_t>;

    explicit PreviewArea(HWND window) : mWindow(window)
    {
        const CRect client = ClientBoundsOf(window);
        const CRect ok = BoundsOf(ButtonOf(window, "OK"));
        mArea = CRect{client.left + 40, client.top + 60, ok.left - 40, client.bottom - 100}.Offset(-client.TopLeft());
        BITMAPINFO format{};
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), mArea.Width(), -mArea.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        mBitmap.reset(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &mBits, nullptr, 0));
        mCanvas.reset(::CreateCompatibleDC(nullptr));
        if (!mBitmap || !mCanvas)
            throw std::runtime_error("no bitmap to copy the preview into");
        ::SelectObject(mCanvas.get(), mBitmap.get());
    }

    // On the screen.
    CPoint Middle() const { return ClientBoundsOf(mWindow).TopLeft() + mArea.Center(); }

    Picture Take() const
    {
        HDC window = ::GetDCEx(mWindow, nullptr, DCX_CACHE);
        ::BitBlt(mCanvas.get(), 0, 0, mArea.Width(), mArea.Height(), window, mArea.left, mArea.top, SRCCOPY);
        ::ReleaseDC(mWindow, window);
        ::GdiFlush();
        const auto* pixels = static_cast<const uint32_t*>(mBits);
        return Picture(pixels, pixels + static_cast<size_t>(mArea.Width()) * mArea.Height());
    }

private:
    HWND mWindow;
    CRect mArea;
    Orvalo::UniqueHandle<HBITMAP, ::DeleteObject> mBitmap;
    Orvalo::UniqueHandle<HDC, ::DeleteDC> mCanvas;
    void* mBits = nullptr;
};

// Looks from this thread, and not from the windows' own: that looks at its messages only between slices of the work,
// and the preview may be drawn long before the next. What is caught half drawn is simply not the picture yet.
void WaitForPicture(const PreviewArea& preview, const PreviewArea::Picture& picture)
{
    const auto deadline = Clock::now() + kPicturePatience;
    while (!(preview.Take() == picture)) {
        if (Clock::now() > deadline)
            throw std::runtime_error("the preview never showed the changed picture");
        std::this_thread::sleep_for(kPictureInterval);
    }
}

struct Measured {
    std::string title;
    std::vector<std::string> values;
    std::vector<double> changes;
    double restOverPreview = 0;
    double restOnButton = 0;
};

// A hand that comes to rest somewhere moves there more than once, also after whatever it left has heard that it did.
double RestAt(Driver& user, CPoint place, double seconds)
{
    user.MoveTo(place - CPoint{2, 0});
    WaitForRest();
    user.MoveTo(place);
    WaitForRest();
    return ShareOfACore(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

Measured Measure(Driver& user, const Options& options)
{
    Measured measured;
    const HWND window = WaitForDialog(user);
    const PreviewArea preview(window);
    user.MoveTo(preview.Middle());
    WaitForRest();
    measured.title = TextOf(window);
    user.Click(CustomTabOf(window));
    const HWND field = CustomFieldsOf(window).at(kDistortion);

    // The slider runs below its field, and ends where the field does.
    const CRect bounds = BoundsOf(field);
    const CPoint places[] = {{bounds.right - 5, bounds.bottom + 9}, {bounds.right - 45, bounds.bottom + 9}};
    std::vector<PreviewArea::Picture> pictures;
    for (const CPoint place : places) {
        user.Click(place);
        WaitForRest();
        user.WaitForPaint();
        pictures.push_back(preview.Take());
        measured.values.push_back(TextOf(field));
    }
    if (pictures[0] == pictures[1])
        throw std::runtime_error("the two places of the slider show the same picture");

    for (int turn = 0; turn < options.repeat; ++turn) {
        const size_t next = turn % 2;
        // The value changes as the button goes down, so the pointer is there before the clock starts.
        user.MoveTo(places[next]);
        const auto start = Clock::now();
        user.ButtonDown();
        user.ButtonUp();
        WaitForPicture(preview, pictures[next]);
        measured.changes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        WaitForRest();
    }
    const HWND cancel = ButtonOf(window, "Cancel");
    measured.restOverPreview = RestAt(user, preview.Middle(), options.restSeconds);
    measured.restOnButton = RestAt(user, CenterOf(cancel), options.restSeconds);

    user.Click(CenterOf(cancel));
    user.WaitUntilGone(window);
    return measured;
}

int Run(const Options& options)
{
    StandIn::PictureFile file = StandIn::ReadPictureFile(options.picture);
    StandIn::RunOptions run{.showDialog = true, .playing = true, .xmpPacket = file.xmpPacket};
    StandIn::AssignProfile(*run.descriptor, StandIn::ReadProfileSummary(options.profile).file);
    for (const std::string& assignment : options.assignments)
        StandIn::Assign(*run.descriptor, assignment);
    const StandIn::Plugin plugin(BesideProgram(L"Aplanis.tvf"));

    Measured measured;
    Tavenir::Error result = Tavenir::kNoError;
    Driver().Play([&] { result = StandIn::Host(std::move(file.picture), run).Run(plugin.GetEntryPoint()).result; },
                  [&](Driver& user) { measured = Measure(user, options); });
    // Cancel's answer.
    if (result != 1)
        throw std::runtime_error("the dialog ended with " + std::to_string(result));

    std::printf("dialog: %s, distortion %s and %s\n", measured.title.c_str(), measured.values[0].c_str(),
                measured.values[1].c_str());
    for (const double seconds : measured.changes)
        std::printf("change: %.3f s\n", seconds);
    std::printf("rest over the preview: %.2f %% of a core over %.0f s\n", measured.restOverPreview * 100,
                options.restSeconds);
    std::printf("rest on a button: %.2f %% of a core over %.0f s\n", measured.restOnButton * 100, options.restSeconds);
    return 0;
}

} // namespace

int wmain(int count, wchar_t** words)
{
    try {
        std::vector<std::string> arguments;
        for (const wchar_t* word : std::span(words, count).subspan(1))
            arguments.push_back(Narrow(word));
        return Run(ParseOptions(arguments));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dialog-benchmark: %s\n", error.what());
        return 1;
    }
}
