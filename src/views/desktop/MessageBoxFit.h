// Wine sizes a message box's text to its measure of that text, and then draws some letters of the dialog font wider
// than it measured them (a "w" by two pixels), so that the end of the widest line could be cut off. While a
// CMessageBoxFit lives, a message box that its thread opens is widened to its text as drawn.
#pragma once

#include "runtime/UniqueHandle.h"
#include "runtime/Win32.h"

namespace Orvalo {

class CMessageBoxFit {
public:
    CMessageBoxFit();

private:
    UniqueHandle<HHOOK, ::UnhookWindowsHookEx> mHook;
};

} // namespace Orvalo
