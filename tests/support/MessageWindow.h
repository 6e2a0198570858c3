// A messenger with a bare, invisible native window, for tests of the event loop below the views.
#pragma once

#include "runtime/UniqueHandle.h"
#include "runtime/messages/Messenger.h"

#include <functional>

namespace Testing {

// Messages pass through a subclass on a message-only STATIC window, so no window class has to be
// registered. Those sent while the window is being created go by unseen, as the subclass is
// installed afterwards.
class MessageWindow : public Orvalo::CMessenger {
public:
    MessageWindow()
        : mWindow(::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
    {
        ::SetWindowSubclass(mWindow.get(), Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
    }

    // Runs before mWindow is destroyed, so the messages of that destruction no longer reach
    // onMessage.
    ~MessageWindow() override { ::RemoveWindowSubclass(mWindow.get(), Procedure, 0); }

    HWND GetWindowHandle() const override { return mWindow.get(); }
    void Post(UINT message, WPARAM wParam = 0) const { ::PostMessageW(mWindow.get(), message, wParam, 1); }

    std::function<void(UINT message)> onMessage = [](UINT) {};

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
    {
        // The observer hears a message before its default handling, and cannot stop it.
        reinterpret_cast<MessageWindow*>(self)->onMessage(message);
        return ::DefSubclassProc(window, message, wParam, lParam);
    }

    Orvalo::UniqueHandle<HWND, ::DestroyWindow> mWindow;
};

} // namespace Testing
