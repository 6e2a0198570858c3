// The driver's mouse and keyboard.
#include "support/driver/Driver.h"

#include "support/driver/NativeWindows.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Testing {
namespace {

// In the order of Button.
constexpr struct {
    int virtualKey;
    // Both X buttons share their flags, and only the data tells which one is meant.
    DWORD down, up, data;
} kButtonEvents[] = {
    {VK_LBUTTON, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0},
    {VK_RBUTTON, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 0},
    {VK_MBUTTON, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, 0},
    {VK_XBUTTON1, MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON1},
    {VK_XBUTTON2, MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON2},
};

// The left-hand keys stand for the modifiers. Hold presses and releases in this order.
constexpr struct {
    HeldKey key;
    int virtualKey;
} kHeldKeys[] = {{kShift, VK_LSHIFT}, {kCtrl, VK_LCONTROL}, {kAlt, VK_LMENU}, {kSpace, VK_SPACE}};

constexpr int kDragSteps = 4;
// The longest that InjectPress waits for a key to show as down; after that it goes on without an
// error.
constexpr DWORD kKeyStateLagMs = 100;
constexpr int kDoubleClickDistance = 4;
// Views that count clicks on release allow this much more than the system's double-click time.
constexpr DWORD kDoubleClickGraceMs = 250;
constexpr DWORD kXdotoolPatienceMs = 10'000;
constexpr DWORD kPointerPollMs = 5;

// With a time of 0 the system stamps the event itself.
INPUT MouseInput(DWORD flags, DWORD data = 0, DWORD time = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    input.mi.time = time;
    return input;
}

INPUT KeyInput(int virtualKey, UINT scanCode, DWORD flags, bool down)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(virtualKey);
    input.ki.wScan = static_cast<WORD>(scanCode);
    input.ki.dwFlags = flags | (down ? 0 : KEYEVENTF_KEYUP);
    return input;
}

INPUT KeyInput(int virtualKey, bool down)
{
    // The range holds the paging, Home, End, arrow, Insert and Delete keys. Without the extended
    // flag they would pass for their twins on the numeric keypad.
    const bool extended = virtualKey >= VK_PRIOR && virtualKey <= VK_DELETE;
    return KeyInput(virtualKey, ::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC), extended ? KEYEVENTF_EXTENDEDKEY : 0,
                    down);
}

INPUT ButtonInput(Button button, bool down, DWORD time = 0)
{
    const auto& events = kButtonEvents[static_cast<size_t>(button)];
    return MouseInput(down ? events.down : events.up, events.data, time);
}

// Absolute positions run from 0 to 65535 across the screen; this aims at the middle of the pixel.
LONG Normalize(int32_t coordinate, int screenMetric)
{
    // This is (coordinate + 0.5) * 65536 / size, rounded. On a screen 1024 wide a pixel spans 64
    // units, so pixel 0 gives 32 and pixel 1023 gives 65504. MulDiv keeps the product in 64 bits.
    return ::MulDiv(2 * coordinate + 1, 0x8000, ::GetSystemMetrics(screenMetric));
}

// All input is sent from the UI thread, so that it cannot arrive between two of that thread's questions about it.
void Inject(INPUT input)
{
    if (::SendInput(1, &input, sizeof input) != 1)
        throw std::runtime_error("The system refused the input");
}

// For 50 ms after a thread found a key up, Wine may tell it so again without looking, and a tracker would take its
// button for released.
void InjectPress(INPUT input, int virtualKey)
{
    Inject(input);
    // The unsigned difference below stays right when the tick count wraps around to zero.
    const DWORD start = ::GetTickCount();
    while (::GetAsyncKeyState(virtualKey) >= 0 && ::GetTickCount() - start < kKeyStateLagMs)
        ::Sleep(1);
}

// Whenever the pointer moves or the focus changes, Wine takes the modifiers afresh from the X server, which knows
// nothing of ours. Once the server has answered two requests, that has happened, and they can be pressed again.
void KeepHeld(HeldKeys keys)
{
    // This is the thread's own key table, which GetKeyState reads, and not the state that
    // GetAsyncKeyState asks for. It is put back at the end, so that pressing keys again does not
    // alter it.
    BYTE queueState[256] = {};
    ::GetKeyboardState(queueState);
    // GetPixel has to bring a pixel back, so each call waits for an answer.
    HDC screen = ::GetDC(nullptr);
    ::GetPixel(screen, 0, 0);
    ::GetPixel(screen, 0, 0);
    ::ReleaseDC(nullptr, screen);
    ::GetQueueStatus(QS_INPUT);

    for (const auto& [key, virtualKey] : kHeldKeys) {
        // Only keys that were lost are pressed again; one still down would otherwise get a second
        // key-down.
        if (keys.Has(key) && ::GetAsyncKeyState(virtualKey) >= 0)
            InjectPress(KeyInput(virtualKey, true), virtualKey);
    }
    if (!keys.IsEmpty())
        ::SetKeyboardState(queueState);
}

} // namespace

void Driver::Send(INPUT input)
{
    // Both steps run in one call on the UI thread, so the modifiers are in place when the input
    // follows.
    OnUi([&] {
        KeepHeld(mHeldKeys);
        Inject(input);
    });
    Settle();
}

// Like Send, but returns only after the key or button shows as down, or the lag has run out.
void Driver::SendPress(INPUT input, int virtualKey)
{
    OnUi([&] {
        KeepHeld(mHeldKeys);
        InjectPress(input, virtualKey);
    });
    Settle();
}

void Driver::MoveTo(CPoint point)
{
    // Button events carry no position, so this record is what MoveBy and the double-click check go
    // by.
    mPointer = point;
    INPUT input = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    input.mi.dx = Normalize(point.x, SM_CXSCREEN);
    input.mi.dy = Normalize(point.y, SM_CYSCREEN);
    OnUi([&] {
        Inject(input);
        // Here the modifiers come after the input, since it is the move itself that can lose them.
        KeepHeld(mHeldKeys);
    });
    Settle();
}

void Driver::MoveBy(CPoint offset)
{
    MoveTo(mPointer + offset);
}

void Driver::MoveThroughX(CPoint point)
{
    mPointer = point;
    RunThroughX("xdotool mousemove " + std::to_string(point.x) + " " + std::to_string(point.y));
    // Once the system has heard nothing of the pointer for a while, it asks the X server where it is.
    const DWORD start = ::GetTickCount();
    // A failed GetCursorPos counts as not having arrived yet.
    for (POINT now{}; !::GetCursorPos(&now) || now.x != point.x || now.y != point.y; ::Sleep(kPointerPollMs)) {
        if (::GetTickCount() - start > kXdotoolPatienceMs)
            throw std::runtime_error("xdotool did not move the pointer");
    }
}

void Driver::SendButton(Button button, bool down, DWORD time)
{
    const INPUT input = ButtonInput(button, down, time);
    down ? SendPress(input, kButtonEvents[static_cast<size_t>(button)].virtualKey) : Send(input);
    // Presses and releases both count, so the double-click time runs from the last release.
    mLastClick = {mPointer, ::GetTickCount()};
}

void Driver::WaitOutDoubleClick()
{
    if (!mLastClick)
        return;
    const CPoint distance = mPointer - mLastClick->point;
    // Each axis is checked by itself: 4 pixels away still waits, 5 pixels on either axis does not.
    if (std::abs(distance.x) > kDoubleClickDistance || std::abs(distance.y) > kDoubleClickDistance)
        return;
    // With a system time of 500 ms, this lasts until more than 750 ms have passed since the last
    // button event.
    WaitUntil([&] { return ::GetTickCount() - mLastClick->time > ::GetDoubleClickTime() + kDoubleClickGraceMs; },
              "the double-click time to pass");
}

void Driver::ButtonDown(Button button)
{
    WaitOutDoubleClick();
    SendButton(button, true);
}

void Driver::ButtonUp(Button button)
{
    SendButton(button, false);
}

void Driver::Click(CPoint point, HeldKeys keys, Button button)
{
    MultiClick(point, 1, keys, button);
}

void Driver::MultiClick(CPoint point, int count, HeldKeys keys, Button button)
{
    const HeldKeys before = mHeldKeys;
    MoveTo(point);
    // Must follow the move, because it compares the new pointer position with that of the last
    // click.
    WaitOutDoubleClick();
    // Keys that the test already holds stay down along with the new ones, and the last line
    // returns to just those.
    Hold(before | keys);
    // The events get consecutive stamps, so a double click carries t, t+1, t+2 and t+3 however
    // long each delivery takes. SendButton is used because ButtonDown would wait out the
    // double-click time between the clicks.
    DWORD time = ::GetTickCount();
    for (int click = 0; click < count; ++click) {
        SendButton(button, true, time++);
        SendButton(button, false, time++);
    }
    Hold(before);
}

void Driver::Drag(CPoint from, CPoint to, HeldKeys keys, Button button)
{
    const HeldKeys before = mHeldKeys;
    const CPoint path = to - from;
    MoveTo(from);
    // The keys go down before the button and come up after it, so both the start of the drag and
    // the drop see them.
    Hold(before | keys);
    ButtonDown(button);
    // Multiplying before dividing makes the last step land exactly on the target: a path of 10
    // goes through 2, 5, 7 and 10.
    for (int step = 1; step <= kDragSteps; ++step)
        MoveTo(from + CPoint{path.x * step / kDragSteps, path.y * step / kDragSteps});
    ButtonUp(button);
    Hold(before);
}

void Driver::Wheel(CPoint point, int notches, HeldKeys keys)
{
    const HeldKeys before = mHeldKeys;
    MoveTo(point);
    Hold(before | keys);
    // A negative count rolls towards the user. Two notches back make -240, which the cast carries
    // in the unsigned field.
    Send(MouseInput(MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA)));
    Hold(before);
}

void Driver::Hold(HeldKeys keys)
{
    for (const auto& [key, virtualKey] : kHeldKeys) {
        if (keys.Has(key) == mHeldKeys.Has(key))
            continue;
        // KeyUp goes through KeepHeld, which could press the key again if it still counted as
        // held.
        mHeldKeys.Clear(key);
        keys.Has(key) ? KeyDown(virtualKey) : KeyUp(virtualKey);
        // Recorded only after the press, or KeepHeld would press the key ahead of KeyDown.
        mHeldKeys.Set(key, keys.Has(key));
    }
}

// Asks the system what is down instead of trusting mHeldKeys, so it also frees a button left down
// by a test that broke off. It does not go through the UI thread.
void Driver::ReleaseEverything()
{
    std::vector<INPUT> inputs;
    for (const auto& button : kButtonEvents) {
        if (::GetAsyncKeyState(button.virtualKey) < 0)
            inputs.push_back(MouseInput(button.up, button.data));
    }
    for (const auto& [key, virtualKey] : kHeldKeys) {
        if (::GetAsyncKeyState(virtualKey) < 0)
            inputs.push_back(KeyInput(virtualKey, false));
    }
    mHeldKeys = {};
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Driver::KeyDown(int virtualKey)
{
    SendPress(KeyInput(virtualKey, true), virtualKey);
}

void Driver::KeyUp(int virtualKey)
{
    Send(KeyInput(virtualKey, false));
}

void Driver::Press(int virtualKey, HeldKeys keys)
{
    const HeldKeys before = mHeldKeys;
    Hold(before | keys);
    KeyDown(virtualKey);
    KeyUp(virtualKey);
    Hold(before);
}

void Driver::Type(std::string_view text)
{
    constexpr SHORT kNeedsShift = 0x100;
    for (wchar_t character : Widen(text)) {
        // The low byte is the key and the high byte the modifiers it needs, or the result is -1 if
        // no key types the character. Enter is the key for a carriage return, hence the swap.
        const SHORT key = ::VkKeyScanW(character == L'\n' ? L'\r' : character);
        // Accepts keys that need nothing or only Shift: on a US layout "A" gives 0x141, the key
        // 0x41 with Shift. Characters needing Ctrl or Alt are sent as Unicode.
        if (key >= 0 && key < 2 * kNeedsShift) {
            Press(LOBYTE(key), HeldKeys().With(kShift, key & kNeedsShift));
            continue;
        }
        // Unicode input wants a virtual key of 0 and the UTF-16 unit as the scan code. With no key
        // to poll, the press goes through Send. A character outside the basic plane goes as its
        // two surrogates in turn.
        Send(KeyInput(0, character, KEYEVENTF_UNICODE, true));
        Send(KeyInput(0, character, KEYEVENTF_UNICODE, false));
    }
}

} // namespace Testing
