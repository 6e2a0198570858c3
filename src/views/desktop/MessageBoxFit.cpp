#include "views/desktop/MessageBoxFit.h"

#include "graphics/GdiHandles.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Orvalo {
namespace {

constexpr std::wstring_view kDialogClass = L"#32770";
constexpr std::wstring_view kStaticClass = L"Static";
constexpr std::wstring_view kButtonClass = L"Button";
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRgbMask = 0xFFFFFF;
// A text runs over its box by what the system mismeasured, which is far less than the box's width.
constexpr int32_t kRunOverRoom = 16;

std::wstring ClassOf(HWND window)
{
    std::array<wchar_t, 64> name{};
    return {name.data(), static_cast<size_t>(::GetClassNameW(window, name.data(), name.size()))};
}

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::vector<HWND> ChildrenOf(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// Where SetWindowPos takes it: in the parent's client area for a child, on the screen for the box itself.
RECT FrameOf(HWND window)
{
    RECT frame{};
    ::GetWindowRect(window, &frame);
    if (::GetWindowLongW(window, GWL_STYLE) & WS_CHILD)
        ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&frame), 2);
    return frame;
}

void Reframe(HWND window, int32_t moveRight, int32_t widen)
{
    const RECT frame = FrameOf(window);
    ::SetWindowPos(window, nullptr, frame.left + moveRight, frame.top, frame.right - frame.left + widen,
                   frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The box's text is its one static control that shows no icon.
HWND FindText(HWND box)
{
    const std::vector<HWND> children = ChildrenOf(box);
    const auto text = std::ranges::find_if(children, [](HWND child) {
        return ClassOf(child) == kStaticClass && (::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON;
    });
    return text == children.end() ? nullptr : *text;
}

// A left-aligned static control draws its text so.
UINT DrawTextFormatOf(HWND text)
{
    const UINT format = DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK;
    return ::GetWindowLongW(text, GWL_STYLE) & SS_NOPREFIX ? format | DT_NOPREFIX : format;
}

// How far to the right the text reaches as a static control of that size draws it, which lets it run over.
int32_t MeasureDrawnWidth(const std::wstring& text, HFONT font, UINT format, SIZE size)
{
    if (size.cx <= 0 || size.cy <= 0)
        return 0;
    const SIZE canvas{2 * size.cx + kRunOverRoom, size.cy};
    const BITMAPINFOHEADER header{.biSize = sizeof(BITMAPINFOHEADER),
                                  .biWidth = canvas.cx,
                                  .biHeight = -canvas.cy,
                                  .biPlanes = 1,
                                  .biBitCount = 32,
                                  .biCompression = BI_RGB};
    const DCHandle dc(::CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    const BitmapHandle bitmap(
        ::CreateDIBSection(dc.get(), reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dc || !bitmap)
        return 0;

    const HGDIOBJ oldBitmap = ::SelectObject(dc.get(), bitmap.get());
    const HGDIOBJ oldFont = ::SelectObject(dc.get(), font ? font : ::GetStockObject(SYSTEM_FONT));
    const RECT all{0, 0, canvas.cx, canvas.cy};
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetTextColor(dc.get(), RGB(0, 0, 0));
    ::SetBkMode(dc.get(), TRANSPARENT);
    RECT area{0, 0, size.cx, size.cy};
    ::DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &area, format | DT_NOCLIP);
    ::GdiFlush();

    const auto* pixels = static_cast<const uint32_t*>(bits);
    int32_t width = 0;
    for (int32_t y = 0; y < canvas.cy; ++y) {
        const uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * canvas.cx;
        for (int32_t x = canvas.cx - 1; x >= width; --x) {
            if ((row[x] & kRgbMask) != kWhite) {
                width = x + 1;
                break;
            }
        }
    }
    ::SelectObject(dc.get(), oldFont);
    ::SelectObject(dc.get(), oldBitmap);
    return width;
}

// The buttons stay centred under the text, and the box where it was centred.
void FitBox(HWND box)
{
    HWND text = FindText(box);
    if (!text)
        return;
    RECT client{};
    ::GetClientRect(text, &client);
    const SIZE size{client.right, client.bottom};
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(text, WM_GETFONT, 0, 0));
    const int32_t shortfall = MeasureDrawnWidth(TextOf(text), font, DrawTextFormatOf(text), size) - size.cx;
    if (shortfall <= 0)
        return;

    Reframe(text, 0, shortfall);
    for (HWND child : ChildrenOf(box)) {
        if (ClassOf(child) == kButtonClass)
            Reframe(child, shortfall / 2, 0);
    }
    Reframe(box, -shortfall / 2, shortfall);
}

// A box lays itself out as it starts, in its answer to WM_INITDIALOG, and shows only afterwards.
LRESULT CALLBACK OnMessageAnswered(int code, WPARAM wParam, LPARAM lParam)
{
    try {
        const auto& answered = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && answered.message == WM_INITDIALOG && ClassOf(answered.hwnd) == kDialogClass)
            FitBox(answered.hwnd);
    } catch (...) {
        // Out of memory: the box shows as the system made it.
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

CMessageBoxFit::CMessageBoxFit()
    : mHook(::SetWindowsHookExW(WH_CALLWNDPROCRET, OnMessageAnswered, nullptr, ::GetCurrentThreadId()))
{
}

} // namespace Orvalo
