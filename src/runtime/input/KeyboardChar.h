// A key decoded from a native key message: the virtual key and the character that goes with it.
#pragma once

#include "runtime/Win32.h"

#include <cstdint>

namespace Orvalo {

struct KeyboardChar {
    uint32_t virtualKey = 0;
    char32_t character = 0;

    // A key going down or up gets the character it types unshifted. A message that is no key message gives zeros.
    static KeyboardChar Decode(UINT nativeMessage, WPARAM wParam, LPARAM lParam);

    bool IsLeftOrRightArrow() const { return virtualKey == VK_LEFT || virtualKey == VK_RIGHT; }
    bool IsUpOrDownArrow() const { return virtualKey == VK_UP || virtualKey == VK_DOWN; }
    bool IsArrow() const { return IsLeftOrRightArrow() || IsUpOrDownArrow(); }
    bool IsControlChar() const;
    bool IsPrintable() const { return !IsControlChar(); }
    bool IsDigit() const { return character >= U'0' && character <= U'9'; }
    // A period, or the user's decimal separator.
    bool IsDecimalPoint() const;
    // Not the Ctrl combinations that happen to type the same characters.
    bool IsEnter() const;
    bool IsEscape() const;

    bool operator==(const KeyboardChar&) const = default;
};

} // namespace Orvalo
