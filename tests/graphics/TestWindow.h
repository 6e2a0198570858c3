// A bare native window that is its own port.
#pragma once

#include "graphics/ports/WindowPort.h"

namespace Testing {

class TestWindow : public Orvalo::CWindowPort {
public:
    // The rectangle is the whole frame's, on the screen.
    explicit TestWindow(const Orvalo::CRect& frame, DWORD style = 0)
        : mWindow(::CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | style, frame.left, frame.top,
                                    frame.Width(), frame.Height(), nullptr, nullptr, nullptr, nullptr)),
          mDC(::GetDC(mWindow.get()))
    {
    }
    ~TestWindow() override { ::ReleaseDC(mWindow.get(), mDC); }

    HDC GetDC() const override { return mDC; }
    HWND GetWindowHandle() const override { return mWindow.get(); }

private:
    Orvalo::UniqueHandle<HWND, ::DestroyWindow> mWindow;
    HDC mDC;
};

} // namespace Testing
