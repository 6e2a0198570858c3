/*
 * Runs a script on a second thread and lets it reach the UI thread through a hidden mailbox
 * window. CallOnUi sends a message there and blocks until the function has run, and every wait
 * polls its condition by that route. Exceptions from either thread are kept and rethrown where the
 * caller can catch them, in the end by Play. All this works only while the UI thread handles
 * messages, so Play goes on dispatching them until the script is over.
 */
#include "support/driver/Driver.h"

#include "support/driver/NativeWindows.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace Testing {
namespace {

constexpr auto kPatience = 30s;
constexpr auto kPollInterval = 2ms;
constexpr auto kCloseInterval = 100ms;
constexpr UINT kCallMessage = WM_APP;

// Lives on the caller's stack. The reference stays valid because SendMessageW returns only after
// the call has been handled.
struct Call {
    const std::function<void()>& function;
    std::exception_ptr failure;
};

LRESULT CALLBACK MailboxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kCallMessage)
        return ::DefWindowProcW(window, message, wParam, lParam);
    auto& call = *reinterpret_cast<Call*>(lParam);
    try {
        call.function();
    } catch (...) {
        // An exception must not unwind through the system's code that called this procedure, so
        // CallOnUi rethrows it on the script's thread.
        call.failure = std::current_exception();
    }
    return 0;
}

HWND CreateMailbox()
{
    HWND window = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window)
        throw std::runtime_error("The driver has no window to reach the UI thread through");
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MailboxProc));
    return window;
}

bool IsQueued(UINT kinds)
{
    // The high word tells what is in the queue now; the low word would tell only what has been
    // added since the last look.
    return HIWORD(::GetQueueStatus(kinds)) != 0;
}

// The characters that key presses are translated into are posted messages, which do not count as input.
bool IsCharacterQueued()
{
    MSG message;
    return ::PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE | PM_QS_POSTMESSAGE);
}

void DispatchNextMessage()
{
    MSG message;
    if (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

} // namespace

Driver::Driver() : mUiThread(::GetCurrentThreadId()), mMailbox(CreateMailbox())
{
    ReleaseEverything();
}

void Driver::Play(const std::function<void()>& ui, const Script& script)
{
    std::exception_ptr scriptFailure;
    std::exception_ptr uiFailure;
    std::atomic<bool> uiReturned = false;

    // A file dialog makes its folder the current one, which could then not be deleted.
    wchar_t folder[MAX_PATH] = {};
    ::GetCurrentDirectoryW(std::size(folder), folder);

    // Set before the thread starts. Otherwise the loop below could find it false, and join would
    // wait for a script that itself waits for this thread.
    mPlaying = true;
    std::thread player([&] {
        try {
            script(*this);
        } catch (...) {
            scriptFailure = std::current_exception();
            ReleaseEverything();
        }
        // Cleared before the message is posted: the message wakes a GetMessageW that is waiting
        // below, and the loop must then see the new value.
        mPlaying = false;
        ::PostMessageW(mMailbox.get(), WM_NULL, 0, 0);
        if (scriptFailure)
            CloseWindowsUntil(uiReturned);
    });

    try {
        ui();
    } catch (...) {
        uiFailure = std::current_exception();
    }
    uiReturned = true;
    // The script may still call into this thread after ui has returned, and would block for good
    // if nobody took its messages.
    while (mPlaying)
        DispatchNextMessage();
    player.join();
    ::SetCurrentDirectoryW(folder);

    // If both sides failed, the failure of ui is the one passed on.
    if (uiFailure || scriptFailure)
        std::rethrow_exception(uiFailure ? uiFailure : scriptFailure);
}

// A failed script leaves nobody to end the menus, alerts and dialogs that the UI thread may be sitting in.
void Driver::CloseWindowsUntil(const std::atomic<bool>& done)
{
    for (std::this_thread::sleep_for(kCloseInterval); !done; std::this_thread::sleep_for(kCloseInterval)) {
        // Listed anew in each round, because closing a modal dialog enables its owner, which can
        // be closed only then. Disabled windows just have their menus and captures cancelled.
        for (HWND window : VisibleWindowsOf(mUiThread)) {
            ::PostMessageW(window, WM_CANCELMODE, 0, 0);
            if (::IsWindowEnabled(window))
                ::PostMessageW(window, WM_CLOSE, 0, 0);
        }
    }
}

void Driver::CallOnUi(const std::function<void()>& function)
{
    Call call{function, nullptr};
    ::SendMessageW(mMailbox.get(), kCallMessage, 0, reinterpret_cast<LPARAM>(&call));
    if (call.failure)
        std::rethrow_exception(call.failure);
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!OnUi(condition)) {
        // Looked at only after a failed test, so the condition is tested at least once and a late
        // success still counts.
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain for " + std::string(what));
        std::this_thread::sleep_for(kPollInterval);
    }
}

void Driver::Settle()
{
    // GetQueueStatus and PeekMessageW report on the calling thread's queue, so the test has to run
    // on the UI thread, as WaitUntil sees to.
    WaitUntil([] { return !IsQueued(QS_KEY | QS_MOUSE) && !IsCharacterQueued(); }, "the input to be taken");
}

void Driver::WaitForPaint()
{
    // Input comes first, since handling it may leave more to paint.
    Settle();
    WaitUntil([] { return !IsPaintWaiting(); }, "the windows to be painted");
}

bool Driver::IsPaintWaiting()
{
    return IsQueued(QS_PAINT);
}

HWND Driver::WaitForMatch(const std::function<bool(HWND)>& matches, std::string_view what)
{
    HWND found = nullptr;
    const auto find = [&] {
        const auto windows = VisibleWindowsOf(mUiThread);
        const auto match = std::ranges::find_if(windows, matches);
        // Written on the UI thread and read on the script's. No lock is needed, as the script's
        // thread is blocked in the call meanwhile.
        found = match == windows.end() ? nullptr : *match;
        return found != nullptr;
    };
    WaitUntil(find, what);
    return found;
}

HWND Driver::WaitForWindow(std::string_view title)
{
    return WaitForMatch([&](HWND window) { return TextOf(window) == title; }, "the window " + std::string(title));
}

HWND Driver::WaitForWindowOfClass(std::string_view className)
{
    return WaitForMatch([&](HWND window) { return ClassOf(window) == className; },
                        "a window of the class " + std::string(className));
}

void Driver::WaitUntilGone(HWND window)
{
    // A destroyed window counts as invisible too, so hiding and destroying both end the wait.
    WaitUntil([&] { return !::IsWindowVisible(window); }, "a window to go");
}

} // namespace Testing
