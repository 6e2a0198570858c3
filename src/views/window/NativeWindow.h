// What windows and the panes that host native controls have in common: native messages, and questions about handles.
#pragma once

#include "runtime/Win32.h"
#include "runtime/text/String.h"

#include <vector>

namespace Orvalo {

struct NativeMessage {
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Only then may its words be taken for our pointers.
bool IsWindowOfThisProcess(HWND window);
// Empty for a null window.
CString GetNativeText(HWND window);

// Lists rather than callbacks, so that what is done to each window may throw, or destroy the next.
std::vector<HWND> ListThreadWindows();
std::vector<HWND> ListDescendantWindows(HWND window);

} // namespace Orvalo
