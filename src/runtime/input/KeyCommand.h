// A shortcut, such as a menu item's key equivalent. Of its modifiers only Alt, command and Shift take part in matching.
#pragma once

#include "runtime/input/KeyCodes.h"
#include "runtime/input/KeyModifiers.h"

namespace Orvalo {

class CKeyboardMessage;
class CString;

struct KeyCommand {
    KeyCode key = kKey_None;
    KeyModifiers modifiers{};

    bool Matches(const CKeyboardMessage& message, bool allowRepeat) const;

    // Localized, as in "Ctrl+Shft+M"; empty when the code names no key.
    CString GetName() const;

    bool operator==(const KeyCommand&) const = default;
};

} // namespace Orvalo
