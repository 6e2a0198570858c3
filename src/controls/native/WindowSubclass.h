// Takes over the procedure of a native window, until this object or the window goes. What the handler throws is
// reported, and the message answers 0. The handler may destroy the object that called it.
#pragma once

#include "views/window/NativeWindow.h"

#include <functional>

namespace Orvalo {

class CWindowSubclass {
public:
    using Handler = std::function<LRESULT(const NativeMessage&)>;

    CWindowSubclass(HWND window, Handler handler);
    CWindowSubclass(const CWindowSubclass&) = delete;
    CWindowSubclass& operator=(const CWindowSubclass&) = delete;
    ~CWindowSubclass() { Release(); }

    // Null once the window has been destroyed.
    HWND GetHandle() const { return mWindow; }
    // Hands the message to the procedure that the window had before.
    LRESULT CallPrevious(const NativeMessage& message) const;

private:
    static LRESULT CALLBACK NativeWindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);

    void Release();

    HWND mWindow;
    Handler mHandler;
    WNDPROC mPrevious;
};

} // namespace Orvalo
