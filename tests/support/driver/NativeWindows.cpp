/*
 * Turns what Windows reports about windows and controls into strings, rectangles and lists that a
 * test can compare. The enumerations share one callback that fills a vector, and the searches
 * narrow its result step by step: ButtonOf filters VisibleChildrenOf, which filters DescendantsOf.
 * Nothing is kept between calls, so each result is a snapshot that goes stale as windows change.
 */
#include "support/driver/NativeWindows.h"

#include <algorithm>
#include <stdexcept>

using namespace Orvalo;

namespace Testing {
namespace {

BOOL CALLBACK Collect(HWND window, LPARAM list)
{
    // The list is the address of the caller's vector, which outlives the enumeration because that
    // runs synchronously.
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    // FALSE would end the enumeration early.
    return TRUE;
}

} // namespace

std::wstring Widen(std::string_view text)
{
    // A UTF-8 byte never yields more than one UTF-16 unit, so this is room enough. An empty text
    // makes the conversion return 0, which leaves the result empty.
    std::wstring wide(text.size(), 0);
    wide.resize(::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                      static_cast<int>(wide.size())));
    return wide;
}

std::string Narrow(std::wstring_view text)
{
    // The euro sign takes 3 bytes for one unit; a surrogate pair takes 4 for two.
    constexpr size_t kMostBytesPerUnit = 3;
    std::string narrow(text.size() * kMostBytesPerUnit, 0);
    narrow.resize(::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                                        static_cast<int>(narrow.size()), nullptr, nullptr));
    return narrow;
}

std::vector<HWND> VisibleWindowsOf(DWORD thread)
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(thread, Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [](HWND window) { return !::IsWindowVisible(window); });
    return windows;
}

std::vector<HWND> DescendantsOf(HWND window)
{
    // EnumChildWindows goes down into children of children by itself.
    std::vector<HWND> windows;
    ::EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string TextOf(HWND window)
{
    // The extra place is for the terminator, which the returned length leaves out.
    std::wstring text(::GetWindowTextLengthW(window) + 1, 0);
    text.resize(::GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return Narrow(text);
}

std::string ClassOf(HWND window)
{
    wchar_t name[256] = {};
    ::GetClassNameW(window, name, std::size(name));
    return Narrow(name);
}

CRect BoundsOf(HWND window)
{
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

CRect ClientBoundsOf(HWND window)
{
    // Its client rectangle is already in screen coordinates, unlike that of GetClientRect.
    WINDOWINFO info{};
    info.cbSize = sizeof info;
    ::GetWindowInfo(window, &info);
    return {info.rcClient.left, info.rcClient.top, info.rcClient.right, info.rcClient.bottom};
}

CPoint CenterOf(HWND window)
{
    return BoundsOf(window).Center();
}

std::vector<HWND> VisibleChildrenOf(HWND window, std::string_view className)
{
    std::vector<HWND> children = DescendantsOf(window);
    // IsWindowVisible is also false if a parent is hidden.
    std::erase_if(children, [&](HWND child) { return ClassOf(child) != className || !::IsWindowVisible(child); });
    return children;
}

HWND ButtonOf(HWND window, std::string_view text)
{
    for (const HWND button : VisibleChildrenOf(window, "Button")) {
        std::string title = TextOf(button);
        std::erase(title, '&');
        if (title == text)
            return button;
    }
    throw std::runtime_error("no button " + std::string(text));
}

bool IsChecked(HWND button)
{
    // The indeterminate state of a three-state box counts as not checked.
    return ::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::vector<std::string> ItemsOf(HWND popup)
{
    std::vector<std::string> items;
    // A window that answers with CB_ERR, which is -1, gives an empty list; unclamped, the cast
    // would make it a huge count.
    const auto count = std::max<LRESULT>(::SendMessageW(popup, CB_GETCOUNT, 0, 0), 0);
    for (WPARAM item = 0; item < static_cast<WPARAM>(count); ++item) {
        const auto length = std::max<LRESULT>(::SendMessageW(popup, CB_GETLBTEXTLEN, item, 0), 0);
        // The length excludes the terminator, which the message writes onto the string's own.
        std::wstring text(static_cast<size_t>(length), L'\0');
        ::SendMessageW(popup, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.data()));
        items.push_back(Narrow(text));
    }
    return items;
}

} // namespace Testing
