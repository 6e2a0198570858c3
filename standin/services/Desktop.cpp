#include "standin/services/Desktop.h"

#include "standin/Picture.h"
#include "standin/Text.h"

#include <algorithm>
#include <commdlg.h>
#include <ole2.h>
#include <string_view>

namespace StandIn {

using namespace Tavenir;

namespace {

constexpr DWORD kWindowManagerPatienceMs = 1000;
constexpr DWORD kPollMs = 10;

// Wine leaves top-level windows to a window manager unless its X driver is told otherwise; Windows has none.
bool IsLeftToAWindowManager()
{
    if (!::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        return false;
    wchar_t value[8] = L"";
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Wine\\X11 Driver", L"Managed", RRF_RT_REG_SZ, nullptr, value,
                       &size) != ERROR_SUCCESS)
        return true;
    return std::wstring_view(L"yYtT1").find(value[0]) != std::wstring_view::npos;
}

// Takes messages until the window is the active one, for a while at most. False when a quit came, which is left for the
// run to take.
bool AwaitActivation(HWND window)
{
    const DWORD start = ::GetTickCount();
    while (::GetForegroundWindow() != window && ::GetTickCount() - start < kWindowManagerPatienceMs) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
        for (MSG message; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            if (message.message == WM_QUIT) {
                ::PostQuitMessage(static_cast<int>(message.wParam));
                return false;
            }
            ::DispatchMessageW(&message);
        }
    }
    return true;
}

// When a window closes, a window manager gives the keyboard back to a window that had it before, and under Wine a
// window has it only once the window manager has offered it. An editor's window has had it by the time its user picks a
// filter; so this one shows without taking the activation, and waits for the window manager to give it. Where no window
// manager answers, it takes the activation itself.
void ShowAsTheActiveWindow(HWND window)
{
    ::ShowWindow(window, SW_SHOWNA);
    if (!IsLeftToAWindowManager() || AwaitActivation(window))
        ::SetForegroundWindow(window);
}

HWND CreateMainWindow(const RunOptions& options)
{
    constexpr SIZE kSize = {360, 200};
    const WNDCLASSW windowClass = {
        .lpfnWndProc = ::DefWindowProcW,
        .hInstance = ::GetModuleHandleW(nullptr),
        .hCursor = ::LoadCursorW(nullptr, IDC_ARROW),
        .hbrBackground = ::GetSysColorBrush(COLOR_APPWORKSPACE),
        .lpszClassName = L"StandIn_MainWindow",
    };
    ::RegisterClassW(&windowClass); // fails, harmlessly, from the second run on

    const std::wstring title = ToUtf16(options.title.empty() ? "" : options.title + " - ") + L"Tavenir stand-in";
    const HWND window = ::CreateWindowExW(0, windowClass.lpszClassName, title.c_str(), WS_CAPTION,
                                          (::GetSystemMetrics(SM_CXSCREEN) - kSize.cx) / 2,
                                          (::GetSystemMetrics(SM_CYSCREEN) - kSize.cy) / 2, kSize.cx, kSize.cy, nullptr,
                                          nullptr, windowClass.hInstance, nullptr);
    if (window && options.showDialog)
        ShowAsTheActiveWindow(window);
    return window;
}

PixelFormat FormatOf(const PixelMap& map)
{
    for (const int colorPlanes : {1, 3})
        for (const int bits : {8, 16})
            if (const PixelFormat format{colorPlanes, false, bits};
                static_cast<int32_t>(format.Mode()) == map.imageMode)
                return format;
    throw Misuse("displaying a mode that no document here has");
}

// What shows through a transparent pixel.
int CheckerboardAt(int32_t x, int32_t y)
{
    constexpr int32_t kSquare = 8;
    return (x ^ y) & kSquare ? 204 : 255;
}

// The screen's 0x00RRGGBB for a pixel that is counted from the top left of the map.
uint32_t Composite(const PixelMap& map, const PixelFormat& format, ptrdiff_t x, ptrdiff_t y)
{
    const auto load = [&](const void* base, ptrdiff_t offset) {
        const int sample = LoadSample(static_cast<const char*>(base) + offset, format.SampleBytes());
        return format.bits == 8 ? sample : std::min((sample * UINT8_MAX + kMaxSample16 / 2) / kMaxSample16, UINT8_MAX);
    };
    const PixelMask* mask = map.mask;
    const int opacity = mask ? load(mask->data, y * mask->rowBytes + x * mask->columnBytes) : UINT8_MAX;
    const int behind = CheckerboardAt(x + map.maskPhaseColumn, y + map.maskPhaseRow) * (UINT8_MAX - opacity);

    uint32_t color = 0;
    for (int component = 0; component < 3; ++component) {
        const ptrdiff_t plane = format.colorPlanes == 1 ? 0 : component;
        const int sample = load(map.base, plane * map.planeBytes + y * map.rowBytes + x * map.columnBytes);
        color = color << 8 | (sample * opacity + behind + UINT8_MAX / 2) / UINT8_MAX;
    }
    return color;
}

} // namespace

Desktop::Desktop(FilterRecord& record, const RunOptions& options)
    : mHasOle(SUCCEEDED(::OleInitialize(nullptr))), mPlatformData{CreateMainWindow(options)}
{
    record.platformData = &mPlatformData;
    record.displayPixels = Serve<&Desktop::DisplayPixels>();
    record.colorServices = Serve<&Desktop::PickColor>();
}

Desktop::~Desktop()
{
    ::DestroyWindow(GetMainWindow());
    if (mHasOle)
        ::OleUninitialize();
}

const UIHooksSuite& Desktop::UIHooks()
{
    static constexpr UIHooksSuite kSuite = {.getMainWindow = Serve<&Desktop::GetMainWindow>()};
    return kSuite;
}

const PaletteSuite& Desktop::Palettes()
{
    // There are none to hide.
    static constexpr PaletteSuite kSuite = {[](uint8_t) -> Status { return kNoError; }};
    return kSuite;
}

void Desktop::DisplayPixels(const PixelMap* map, const Rect32* source, int32_t row, int32_t column, void* context)
{
    MayFail(Call::kDisplayPixels);
    const PixelFormat format = FormatOf(*map);
    const Rect32& bounds = map->bounds;
    const int32_t top = std::max(source->top, bounds.top);
    const int32_t left = std::max(source->left, bounds.left);
    const int32_t height = std::min(source->bottom, bounds.bottom) - top;
    const int32_t width = std::min(source->right, bounds.right) - left;
    if (width <= 0 || height <= 0)
        return;

    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            pixels.push_back(Composite(*map, format, left - bounds.left + x, top - bounds.top + y));

    const BITMAPINFO info = {
        {.biSize = sizeof(BITMAPINFOHEADER), .biWidth = width, .biHeight = -height, .biPlanes = 1, .biBitCount = 32}};
    ::SetDIBitsToDevice(static_cast<HDC>(context), column + left - source->left, row + top - source->top, width, height,
                        0, 0, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
}

void Desktop::PickColor(TavenirColorPickerRecord* picker)
{
    Require(picker->size == sizeof *picker && picker->selector == TavenirColorPickerRecord::kChooseColor,
            "a malformed colour-picker record");
    auto& components = picker->components;
    if (picker->sourceSpace == ColorSpace::kGray)
        components[1] = components[2] = components[0];

    const HWND active = ::GetActiveWindow();
    CHOOSECOLORW dialog = {
        .lStructSize = sizeof dialog,
        .hwndOwner = active ? active : GetMainWindow(),
        .rgbResult = RGB(components[0], components[1], components[2]),
        .lpCustColors = mCustomColors,
        .Flags = CC_RGBINIT | CC_FULLOPEN,
    };
    if (!::ChooseColorW(&dialog))
        throw Refusal{kUserCancelled};

    components[0] = GetRValue(dialog.rgbResult);
    components[1] = GetGValue(dialog.rgbResult);
    components[2] = GetBValue(dialog.rgbResult);
    if (picker->resultSpace == ColorSpace::kGray) {
        components[0] = (components[0] + components[1] + components[2] + 1) / 3;
        components[1] = components[2] = 0;
    }
}

} // namespace StandIn
