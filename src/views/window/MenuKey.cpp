#include "views/window/MenuKey.h"

namespace Orvalo {
namespace {

// The system keeps the low bits of a command for itself.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

bool gWasMouseUsedSinceKey = false;
bool gIsMenuKeyDown = false;

bool IsMenuKey(const NativeMessage& key)
{
    return key.wParam == VK_MENU || key.wParam == VK_LMENU || key.wParam == VK_RMENU;
}

} // namespace

void NoteMouseUse()
{
    gWasMouseUsedSinceKey = true;
    // An Alt that was let go of elsewhere, where we did not see it, is up.
    if (::GetKeyState(VK_MENU) >= 0)
        gIsMenuKeyDown = false;
}

// A press of Alt starts afresh, but not a second down while it is held: besides the keyboard's repeat, Wine sends one
// when it reads the keyboard's state anew, and that would forget the click that came between.
void NoteKeyUse(const NativeMessage& key)
{
    const bool isDown = key.id == WM_SYSKEYDOWN || key.id == WM_KEYDOWN;
    const bool isUp = key.id == WM_SYSKEYUP || key.id == WM_KEYUP;
    if (IsMenuKey(key)) {
        if (isDown && !(HIWORD(key.lParam) & KF_REPEAT) && !gIsMenuKeyDown)
            gWasMouseUsedSinceKey = false;
        if (isDown || isUp)
            gIsMenuKeyDown = isDown;
        return;
    }
    if (key.id == WM_SYSKEYDOWN && !(HIWORD(key.lParam) & KF_REPEAT))
        gWasMouseUsedSinceKey = false;
}

bool IsUnwantedMenuRequest(const NativeMessage& command)
{
    const bool isBareMenuKey = (command.wParam & kSystemCommandMask) == SC_KEYMENU && command.lParam == 0;
    return isBareMenuKey && gWasMouseUsedSinceKey;
}

} // namespace Orvalo
