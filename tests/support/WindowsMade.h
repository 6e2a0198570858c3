// Notes the top-level windows that its thread makes while it lives, by class, also those destroyed before they show.
#pragma once

#include "runtime/UniqueHandle.h"
#include "runtime/Win32.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

class WindowsMade {
public:
    // On the thread whose windows it notes.
    WindowsMade()
        : mPrevious(std::exchange(sCurrent, this)),
          mHook(::SetWindowsHookExW(WH_CBT, &Note, nullptr, ::GetCurrentThreadId()))
    {
        if (!mHook)
            throw std::runtime_error("no hook to see the windows made with");
    }
    ~WindowsMade() { sCurrent = mPrevious; }
    WindowsMade(const WindowsMade&) = delete;
    WindowsMade& operator=(const WindowsMade&) = delete;

    const std::vector<std::wstring>& Classes() const { return mClasses; }

private:
    static LRESULT CALLBACK Note(int code, WPARAM window, LPARAM details)
    {
        try {
            if (code == HCBT_CREATEWND && sCurrent &&
                !(reinterpret_cast<const CBT_CREATEWNDW*>(details)->lpcs->style & WS_CHILD)) {
                std::array<wchar_t, 64> name{};
                const int length = ::GetClassNameW(reinterpret_cast<HWND>(window), name.data(), name.size());
                sCurrent->mClasses.emplace_back(name.data(), length);
            }
        } catch (...) {
            // Out of memory: the window goes unnoted.
        }
        return ::CallNextHookEx(nullptr, code, window, details);
    }

    static inline WindowsMade* sCurrent = nullptr;
    WindowsMade* mPrevious;
    Orvalo::UniqueHandle<HHOOK, ::UnhookWindowsHookEx> mHook;
    std::vector<std::wstring> mClasses;
};

} // namespace Testing
