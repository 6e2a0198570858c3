// What each kind of window makes of the features it was asked for, and the native styles that follow.
#pragma once

#include "layout/options/WindowOptions.h"
#include "runtime/Win32.h"

namespace Orvalo {

// Kinds that a layout text has no name for.
inline constexpr WindowStyle kWin_Layered{9};
inline constexpr WindowStyle kWin_Frameless{10};
inline constexpr WindowStyle kWin_TopmostTool{11};

struct WindowStyling {
    DWORD style = 0;
    DWORD extendedStyle = 0;
    // Those that the window really has.
    WindowFeatures features{};
};

WindowStyling GetWindowStyling(WindowStyle kind, WindowFeatures features);

} // namespace Orvalo
