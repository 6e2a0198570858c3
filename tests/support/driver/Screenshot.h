// The pixels of windows, to compare or to save. Take them on the thread that owns the windows.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Win32.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

class Screenshot {
public:
    // Points are then the window's client coordinates.
    static Screenshot OfClient(HWND window);
    // With its frame, and with the thread's windows that lie over it, such as menus and tips.
    static Screenshot OfWindow(HWND window);
    // What the screen itself shows there, which lags behind what windows have drawn until their thread lets it catch
    // up: what a person sees. Any thread may take it, also while the windows' thread is kept busy.
    static Screenshot OfScreen(const Orvalo::CRect& area);

    Orvalo::CPoint Size() const { return mSize; }
    // 0xRRGGBB.
    uint32_t At(Orvalo::CPoint point) const;
    Screenshot Cropped(const Orvalo::CRect& area) const;
    void SavePng(const std::string& path) const;

    friend bool operator==(const Screenshot&, const Screenshot&) = default;

private:
    explicit Screenshot(Orvalo::CPoint size);
    static Screenshot OfScreenArea(const Orvalo::CRect& area, const std::vector<HWND>& backToFront);
    // Calls `copy` with a device context whose point 0,0 is the area's corner.
    static Screenshot Capture(Orvalo::CPoint size, const std::function<void(HDC)>& copy);

    Orvalo::CPoint mSize;
    std::vector<uint32_t> mPixels;
};

} // namespace Testing
