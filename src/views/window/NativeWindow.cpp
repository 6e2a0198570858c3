/*
 * Answers questions about native handles, and gathers the system's window enumerations into
 * vectors.
 */
#include "views/window/NativeWindow.h"

namespace Orvalo {
namespace {

BOOL CALLBACK AppendToList(HWND window, LPARAM list)
{
    // An exception must not travel through the system's enumeration code, so running out of memory
    // ends the enumeration, with the list as far as it got.
    try {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

} // namespace

bool IsWindowOfThisProcess(HWND window)
{
    DWORD process = 0;
    return window && ::GetWindowThreadProcessId(window, &process) && process == ::GetCurrentProcessId();
}

CString GetNativeText(HWND window)
{
    if (!window)
        return {};
    // One more than the length, for the terminating null. "Abc" gets a buffer of 4, and the count
    // copied cuts it back to 3.
    std::wstring text(::GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(::GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

std::vector<HWND> ListThreadWindows()
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), AppendToList, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> ListDescendantWindows(HWND window)
{
    std::vector<HWND> windows;
    if (window)
        ::EnumChildWindows(window, AppendToList, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

} // namespace Orvalo
