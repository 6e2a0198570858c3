// Looking at native windows from a test. Texts are UTF-8, and rectangles are in screen coordinates.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Win32.h"

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// Front to back.
std::vector<HWND> VisibleWindowsOf(DWORD thread);
std::vector<HWND> DescendantsOf(HWND window);

std::string TextOf(HWND window);
std::string ClassOf(HWND window);
Orvalo::CRect BoundsOf(HWND window);
Orvalo::CRect ClientBoundsOf(HWND window);
Orvalo::CPoint CenterOf(HWND window);

} // namespace Testing
