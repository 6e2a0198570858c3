// What a window can be told, in code and, by the same names, in a layout text.
#pragma once

#include "runtime/Flags.h"

#include <cstdint>

namespace Orvalo {

enum WindowStyle : uint32_t {
    kWin_Document = 1,
    kWin_Alert,
    kWin_Dialog,
    kWin_Palette,
    kWin_Toolbar,
    kWin_Popup,
    kWin_MDIFrame,
    kWin_MDIDocument,
};

enum WindowFeature : uint32_t {
    kWin_NoFeatures = 0,
    kWin_CanClose = 1 << 0,
    kWin_CanMove = 1 << 1,
    kWin_CanSize = 1 << 2,
    kWin_HasSizeBox = 1 << 3,
    kWin_LiveResize = 1 << 4,
    kWin_CanZoom = 1 << 5,
    kWin_CanCollapse = 1 << 6,
    kWin_CanTarget = 1 << 7,
    kWin_CanBullseye = 1 << 8,
    kWin_CanTabStop = 1 << 9,
    kWin_OpenHidden = 1 << 10,
    kWin_AutoDelete = 1 << 11,
    kWin_DisableOwner = 1 << 12,
    kWin_DropFiles = 1 << 13,

    kWin_CanMaximize = kWin_CanZoom,
    kWin_CanMinimize = kWin_CanCollapse,
    // Only what shows on the frame.
    kWin_AllFeatures = kWin_CanClose | kWin_CanMove | kWin_CanSize | kWin_HasSizeBox | kWin_LiveResize | kWin_CanZoom |
                       kWin_CanCollapse,
    kWin_AllTargeting = kWin_CanTarget | kWin_CanBullseye | kWin_CanTabStop,
};
ORVALO_FLAGS(WindowFeature)
using WindowFeatures = Flags<WindowFeature>;

enum WindowState : int32_t {
    kWinState_Default, // placed by its size and position
    kWinState_Normal,
    kWinState_Minimized,
    kWinState_Maximized,
    kWinState_FullScreen, // has no name in a layout text
};

enum MonitorChoice : int32_t {
    kMonitor_Main,
    kMonitor_Big,
    kMonitor_Small,
    kMonitor_Deep,
    kMonitor_Shallow,
    kMonitor_Tall,
    kMonitor_Short,
    kMonitor_Wide,
    kMonitor_Thin,
};

} // namespace Orvalo
