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

// The window's descendants of one class that show, in the order of the layout.
std::vector<HWND> VisibleChildrenOf(HWND window, std::string_view className);
// The visible button whose title, less its mnemonic's ampersand, is the text; throws where there is none.
HWND ButtonOf(HWND window, std::string_view text);
bool IsChecked(HWND button);
// The texts of a drop-down list's items, first to last.
std::vector<std::string> ItemsOf(HWND popup);

} // namespace Testing
