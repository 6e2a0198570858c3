#include "runtime/input/InputState.h"

#include "runtime/Win32.h"

namespace Orvalo {
namespace {

bool AreButtonsSwapped()
{
    return ::GetSystemMetrics(SM_SWAPBUTTON) != 0;
}

bool IsCapsLockOn()
{
    constexpr int kToggled = 1;
    return IsKeyDown(VK_CAPITAL, KeyState::kQueue) || (::GetKeyState(VK_CAPITAL) & kToggled);
}

} // namespace

bool IsKeyDown(uint32_t virtualKey, KeyState state)
{
    const int key = static_cast<int>(virtualKey);
    return (state == KeyState::kQueue ? ::GetKeyState(key) : ::GetAsyncKeyState(key)) < 0;
}

KeyModifiers GetKeyModifiers(KeyState state)
{
    KeyModifiers modifiers;
    modifiers.SetControl(IsKeyDown(VK_CONTROL, state));
    modifiers.SetAlt(IsKeyDown(VK_MENU, state));
    modifiers.SetCommand(modifiers.HasControl());
    modifiers.SetShift(IsKeyDown(VK_SHIFT, state));
    modifiers.SetCapsLock(IsCapsLockOn());
    modifiers.SetSpace(IsKeyDown(VK_SPACE, state));
    return modifiers;
}

bool IsPrimaryButtonDown(KeyState state)
{
    return IsKeyDown(AreButtonsSwapped() ? VK_RBUTTON : VK_LBUTTON, state);
}

bool IsSecondaryButtonDown(KeyState state)
{
    return IsKeyDown(AreButtonsSwapped() ? VK_LBUTTON : VK_RBUTTON, state);
}

bool IsMiddleButtonDown(KeyState state)
{
    return IsKeyDown(VK_MBUTTON, state);
}

bool IsInputWaiting()
{
    return HIWORD(::GetQueueStatus(QS_KEY | QS_MOUSE)) != 0;
}

CPoint GetCursorPosition()
{
    POINT point{};
    ::GetCursorPos(&point);
    return {point.x, point.y};
}

} // namespace Orvalo
