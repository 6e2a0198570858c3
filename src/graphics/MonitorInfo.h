// Where a monitor lies on the screen, and how deep and fine it is.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Win32.h"

namespace Orvalo {

struct CMonitorInfo {
    static constexpr double kDefaultDpi = 72;

    // Without a monitor, describes the screen as a whole.
    explicit CMonitorInfo(HMONITOR monitor = nullptr) : handle(monitor) { Refresh(); }

    void Refresh();
    bool IsColor() const { return bitsPerPixel > 1; }

    HMONITOR handle;
    CRect bounds;
    CRect workRect; // The bounds less the task bar and docked bars.
    CRect usableRect;
    uint32_t bitsPerPixel = 1;
    double horizontalDpi = kDefaultDpi;
    double verticalDpi = kDefaultDpi;
    bool isPrimary = false;
};

} // namespace Orvalo
