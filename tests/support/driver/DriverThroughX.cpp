// The driver's input as a person's hand gives it: through the X server, which a window manager hears too. The input
// that the system sends never reaches a window manager, nor goes where the X server's keyboard focus is.
#include "support/driver/Driver.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Testing {
namespace {

constexpr DWORD kShellPatienceMs = 20'000;
constexpr DWORD kWaitPatienceMs = 30'000;
constexpr DWORD kShellPollMs = 5;
constexpr int kDragSteps = 8;
// Long enough for a window manager to follow each step as a hand's move.
constexpr std::string_view kDragStepPause = "0.05";

// In the order of Button.
constexpr int kXButtons[] = {1, 3, 2, 8, 9};

constexpr struct {
    HeldKey key;
    std::string_view name;
} kXKeys[] = {{kShift, "shift"}, {kCtrl, "ctrl"}, {kAlt, "alt"}, {kSpace, "space"}};

// Wine shows the Unix root as the drive Z:.
std::string UnixPathOf(const std::wstring& path)
{
    std::string unix;
    for (wchar_t c : path.substr(2))
        unix += c == L'\\' ? '/' : static_cast<char>(c);
    return unix;
}

// Wine's own window on the X server for a window of ours.
uintptr_t XWindowOf(HWND window)
{
    const auto id = reinterpret_cast<uintptr_t>(::GetPropW(window, L"__wine_x11_whole_window"));
    if (!id)
        throw std::runtime_error("the window has none on the X server");
    return id;
}

std::string Point(CPoint point)
{
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

} // namespace

std::string Driver::RunThroughX(std::string_view command)
{
    wchar_t script[MAX_PATH] = {};
    if (!::GetTempFileNameW(L"Z:\\tmp", L"apx", 0, script))
        throw std::runtime_error("no file for a shell script");
    const std::wstring output = std::wstring(script) + L".out";
    const std::string outputPath = UnixPathOf(output);
    std::ofstream(std::filesystem::path(script), std::ios::binary)
        << "{ " << command << "\n} >'" << outputPath << ".part' 2>&1\nmv '" << outputPath << ".part' '" << outputPath
        << "'\n";

    const std::string scriptPath = UnixPathOf(script);
    std::wstring commandLine = L"sh " + std::wstring(scriptPath.begin(), scriptPath.end());
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    // Wine runs a program that is not its own as the Unix program that it is, and gives no handle to wait on: the
    // script says that it is done by the file that it leaves.
    if (!::CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started))
        throw std::runtime_error("no shell for " + std::string(command));
    for (HANDLE handle : {started.hProcess, started.hThread}) {
        if (handle)
            ::CloseHandle(handle);
    }
    const DWORD start = ::GetTickCount();
    while (::GetFileAttributesW(output.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (::GetTickCount() - start > kShellPatienceMs)
            throw std::runtime_error("the shell did not finish " + std::string(command));
        ::Sleep(kShellPollMs);
    }
    std::ostringstream printed;
    printed << std::ifstream(std::filesystem::path(output)).rdbuf();
    ::DeleteFileW(output.c_str());
    ::DeleteFileW(script);
    return printed.str();
}

void Driver::PressThroughX(std::string_view keyName)
{
    RunThroughX("xdotool key " + std::string(keyName));
}

void Driver::DragThroughX(CPoint from, CPoint to, HeldKeys keys, Button button)
{
    std::string held;
    for (const auto& key : kXKeys) {
        if (keys.Has(key.key))
            held += std::string(key.name) + "+";
    }
    if (!held.empty())
        held.pop_back();
    const std::string number = std::to_string(kXButtons[static_cast<size_t>(button)]);

    std::string command = "xdotool mousemove " + Point(from);
    if (!held.empty())
        command += " keydown " + held;
    command += " mousedown " + number;
    for (int step = 1; step <= kDragSteps; ++step)
        command += " sleep " + std::string(kDragStepPause) + " mousemove " +
                   Point(from + CPoint{(to.x - from.x) * step / kDragSteps, (to.y - from.y) * step / kDragSteps});
    command += " mouseup " + number;
    if (!held.empty())
        command += " keyup " + held;
    RunThroughX(command);
    mPointer = to;
}

void Driver::WaitUntilX(const std::function<bool()>& condition, std::string_view what)
{
    const DWORD start = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - start > kWaitPatienceMs)
            throw std::runtime_error("Waited in vain for " + std::string(what));
    }
}

bool Driver::HasXFocus(HWND window)
{
    // While a window manager hands the focus on, it may lie nowhere, and xdotool says so instead of naming a window.
    std::istringstream printed(RunThroughX("xdotool getwindowfocus"));
    uintptr_t focus = 0;
    return printed >> focus && focus == XWindowOf(window);
}

CRect Driver::XBoundsOf(HWND window)
{
    std::istringstream lines(RunThroughX("xwininfo -id " + std::to_string(XWindowOf(window))));
    CRect bounds;
    int32_t width = 0;
    int32_t height = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(line.find(':') + 1));
        if (line.find("Absolute upper-left X:") != std::string::npos)
            words >> bounds.left;
        else if (line.find("Absolute upper-left Y:") != std::string::npos)
            words >> bounds.top;
        else if (line.find("Width:") != std::string::npos)
            words >> width;
        else if (line.find("Height:") != std::string::npos)
            words >> height;
    }
    bounds.right = bounds.left + width;
    bounds.bottom = bounds.top + height;
    return bounds;
}

} // namespace Testing
