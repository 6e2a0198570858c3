#include "views/window/MenuKey.h"

namespace Orvalo {
namespace {

// The system keeps the low bits of a command for itself.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

bool gWasMouseUsedSinceKey = false;

} // namespace

void NoteMouseUse()
{
    gWasMouseUsedSinceKey = true;
}

void NoteKeyUse(const NativeMessage& key)
{
    if (key.id == WM_SYSKEYDOWN && !(HIWORD(key.lParam) & KF_REPEAT))
        gWasMouseUsedSinceKey = false;
}

bool IsUnwantedMenuRequest(const NativeMessage& command)
{
    const bool isBareMenuKey = (command.wParam & kSystemCommandMask) == SC_KEYMENU && command.lParam == 0;
    return isBareMenuKey && gWasMouseUsedSinceKey;
}

} // namespace Orvalo
