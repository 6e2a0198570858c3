// Plays the user. A script runs on a second thread while the thread that owns the windows (the "UI thread") is in its
// event loop, and works them with real mouse and keyboard input. It knows only Win32, so it also drives the built DLL.
//
//     Driver driver;
//     driver.Play([&] { dialog.Run(); }, [&](Driver& user) {
//         user.Click(CenterOf(user.WaitForWindow("Aplanis")));
//         user.Press(VK_ESCAPE);
//     });
//
// Every action returns once the UI thread has taken its input from the queue and looks for more. Points are in screen
// coordinates. A wait that runs out of time throws; Play then closes the windows and passes the failure on.
#pragma once

#include "runtime/Flags.h"
#include "runtime/Geometry.h"
#include "runtime/UniqueHandle.h"
#include "runtime/Win32.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

using Orvalo::CPoint;
using Orvalo::CRect;

enum class Button { kLeft, kRight, kMiddle, kBack, kForward };

enum HeldKey : uint32_t { kShift = 1, kCtrl = 2, kAlt = 4, kSpace = 8 };
ORVALO_FLAGS(HeldKey)
using HeldKeys = Orvalo::Flags<HeldKey>;

// What a system message box showed.
struct Alert {
    std::string title;
    std::string text;
    int defaultButton = 0;
};

struct MenuEntry {
    std::string text; // Without its mnemonic mark and its shortcut; empty for a separator.
    bool enabled = false;
    bool checked = false;

    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

class Driver {
public:
    using Script = std::function<void(Driver&)>;

    // The constructing thread is the UI thread. Both let go of whatever is held down, even by a test that crashed.
    Driver();
    ~Driver() { ReleaseEverything(); }

    // Calls `ui` on this thread while the script plays; should it return first, messages are dispatched until the end.
    void Play(const std::function<void()>& ui, const Script& script);
    bool IsPlaying() const { return mPlaying; }

    // Everything below is for scripts.

    // Runs the function on the UI thread, the next time that thread looks at its queue. It must not block.
    template <typename Function>
    auto OnUi(Function&& function)
    {
        using Result = std::decay_t<decltype(function())>;
        if constexpr (std::is_void_v<Result>) {
            CallOnUi(function);
        } else {
            std::optional<Result> result;
            CallOnUi([&] { result.emplace(function()); });
            return std::move(*result);
        }
    }

    // The condition is tested on the UI thread.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition");
    // Until no input waits in the UI thread's queue.
    void Settle();
    // Until no window waits to be painted either.
    void WaitForPaint();
    // For a condition: whether a window of the UI thread waits to be painted, and so shows less than it holds. A
    // condition is answered before that paint, however long the window has been waiting for it.
    static bool IsPaintWaiting();
    // A visible top-level window of the UI thread.
    HWND WaitForWindow(std::string_view title);
    HWND WaitForWindowOfClass(std::string_view className);
    void WaitUntilGone(HWND window);

    void MoveTo(CPoint point);
    void MoveBy(CPoint offset);
    // As a person's hand moves it: through the X server alone, which tells Wine of the pointer only over Wine's own
    // windows. Input that the system sends, as MoveTo's does, keeps the system's idea of the pointer up to date.
    void MoveThroughX(CPoint point);
    // A press that never joins the previous click into a double click.
    void ButtonDown(Button button = Button::kLeft);
    void ButtonUp(Button button = Button::kLeft);
    void Click(CPoint point, HeldKeys keys = {}, Button button = Button::kLeft);
    void RightClick(CPoint point, HeldKeys keys = {}) { Click(point, keys, Button::kRight); }
    // The clicks bear close time stamps, however slow the machine is.
    void MultiClick(CPoint point, int count, HeldKeys keys = {}, Button button = Button::kLeft);
    void DoubleClick(CPoint point, HeldKeys keys = {}) { MultiClick(point, 2, keys); }
    void Drag(CPoint from, CPoint to, HeldKeys keys = {}, Button button = Button::kLeft);
    // Positive notches turn the wheel away from the user.
    void Wheel(CPoint point, int notches, HeldKeys keys = {});

    // From now on exactly these keys are down.
    void Hold(HeldKeys keys);
    void KeyDown(int virtualKey);
    void KeyUp(int virtualKey);
    void Press(int virtualKey, HeldKeys keys = {});
    // UTF-8; "\t" is Tab and "\n" Enter.
    void Type(std::string_view text);

    // As a person's hand gives them: through the X server, to where its keyboard focus is, and heard by a window
    // manager too. Each returns once the X server has had all of it; what comes of it has to be waited for.
    void PressThroughX(std::string_view keyName); // an X key name: Escape, Return
    void DragThroughX(CPoint from, CPoint to, HeldKeys keys = {}, Button button = Button::kLeft);
    // Like WaitUntil, for a condition that asks the X server: it is tested on the script's thread.
    void WaitUntilX(const std::function<bool()>& condition, std::string_view what);
    // True while the X server's keyboard focus is on the window, which a window manager gives or takes.
    static bool HasXFocus(HWND window);
    // The window's bounds on the X server, which a window manager may have made other than the system's.
    static CRect XBoundsOf(HWND window);
    // Runs a shell command on the X server's side, and gives what it printed once it has ended.
    static std::string RunThroughX(std::string_view command);

    // Waits for a system message box and presses a button of it (IDOK, IDCANCEL, IDYES ...).
    Alert AnswerAlert(int button = IDOK);
    // Waits for the system's open or save dialog and accepts it with this path, or with its own name if that is empty.
    void AnswerFileDialog(std::string_view path);
    void CancelFileDialog();

    // These wait for a popup menu, and work on the innermost one. Choosing a submenu's entry opens the submenu.
    std::vector<MenuEntry> ReadMenu();
    void ChooseMenuItem(std::string_view text);
    void DismissMenus();
    // Opens a menu of the window's menu bar.
    void OpenMenu(HWND window, std::string_view title);

private:
    struct LastClick {
        CPoint point;
        DWORD time = 0;
    };

    void CallOnUi(const std::function<void()>& function);
    HWND WaitForMatch(const std::function<bool(HWND)>& matches, std::string_view what);
    HWND WaitForFileDialog();
    HWND WaitForMenu();
    void PressDialogButton(HWND dialog, int button);
    void WaitOutDoubleClick();
    void SendButton(Button button, bool down, DWORD time = 0);
    void Send(INPUT input);
    void SendPress(INPUT input, int virtualKey);
    void ReleaseEverything();
    void CloseWindowsUntil(const std::atomic<bool>& done);

    DWORD mUiThread;
    Orvalo::UniqueHandle<HWND, ::DestroyWindow> mMailbox;
    std::atomic<bool> mPlaying = false;
    HeldKeys mHeldKeys;
    CPoint mPointer;
    std::optional<LastClick> mLastClick;
};

} // namespace Testing
