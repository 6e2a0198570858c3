// Where a window stands, or the rule by which it is placed for the first time. The record comes from a layout text or
// from the user's preferences, is applied when the window is created, and is brought up to date when the window hides.
#pragma once

#include "layout/options/WindowOptions.h"
#include "runtime/Geometry.h"

namespace Orvalo {

class CStream;
struct UlaLayoutRecord;

// By default the window fills the work area. A dialog might say {.size = {400, 300}, .position = {-50, -33}}.
struct WindowPlacement {
    WindowState state = kWinState_Default;
    int32_t monitor = kMonitor_Main;
    // Client rectangles. They differ only in full-screen mode, where the user's is the one to go back to.
    CRect lastBounds{};
    CRect userBounds{};

    // The rule for the default state. A size is the client's in pixels or, if negative, the outer window's as a
    // percentage of the work area. A position is in pixels or, if negative, a percentage of the space left free.
    CPoint size{-100, -100};
    CPoint position{};
    // Kept free at each side of the work area.
    uint16_t slopX = 2;
    uint16_t slopY = 2;

    static WindowPlacement FromLayout(const UlaLayoutRecord& record);

    void Reset() { *this = {}; }
    // Fills in the coordinates of `size` that are 0.
    void SetDefaultSize(CPoint defaultSize);
    void SetStateAndRect(WindowState newState, const CRect& bounds) { SetStateAndRects(newState, bounds, bounds); }
    void SetStateAndRects(WindowState newState, const CRect& last, const CRect& user);

    // The client rectangle that the rule gives, and the one to create the window with.
    CRect ComputeDefaultBounds(const CRect& workArea, const CInsets& frame) const;
    CRect ComputeBounds(const CRect& workArea, const CInsets& frame) const;

    // A record of a later version is skipped, and leaves the defaults.
    void Read(CStream& stream);
    void Write(CStream& stream) const;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

} // namespace Orvalo
