// Letting go of Alt opens a window's menu, unless Alt was held for something else. The system knows that of other keys,
// but not always of the mouse: without this, Alt with a click or with the wheel would end in the menu.
#pragma once

#include "views/window/NativeWindow.h"

namespace Orvalo {

void NoteMouseUse();
void NoteKeyUse(const NativeMessage& key);
// For a WM_SYSCOMMAND: whether it comes of a release of Alt that the user did not mean that way.
bool IsUnwantedMenuRequest(const NativeMessage& command);

} // namespace Orvalo
