// The framework's own names for keys, with the virtual key and the display name of each. A shifted character shares
// the virtual key of the unshifted one; a key command that uses it names Shift among its modifiers.
#pragma once

#include <cstdint>
#include <string_view>

namespace Orvalo {

// clang-format off
enum KeyCode : uint32_t {
    kKey_None, kKey_Space, kKey_Backspace, kKey_Tab, kKey_Enter,
    kKey_A = 10, kKey_B, kKey_C, kKey_D, kKey_E, kKey_F, kKey_G, kKey_H, kKey_I, kKey_J, kKey_K, kKey_L, kKey_M,
    kKey_N, kKey_O, kKey_P, kKey_Q, kKey_R, kKey_S, kKey_T, kKey_U, kKey_V, kKey_W, kKey_X, kKey_Y, kKey_Z,
    kKey_1 = 40, kKey_2, kKey_3, kKey_4, kKey_5, kKey_6, kKey_7, kKey_8, kKey_9, kKey_0,
    kKey_Exclamation = 50, kKey_At, kKey_NumberSign, kKey_Dollar, kKey_Percent, kKey_Caret, kKey_Ampersand,
    kKey_Asterisk, kKey_LeftParenthesis, kKey_RightParenthesis,
    kKey_Grave = 60, kKey_Minus, kKey_Equals, kKey_LeftBracket, kKey_RightBracket, kKey_Backslash, kKey_Semicolon,
    kKey_Apostrophe, kKey_Comma, kKey_Period, kKey_Slash,
    kKey_Tilde = 80, kKey_Underscore, kKey_Plus, kKey_LeftBrace, kKey_RightBrace, kKey_Bar, kKey_Colon, kKey_Quote,
    kKey_Less, kKey_Greater, kKey_Question,
    kKey_Escape = 99,
    kKey_F1 = 100, kKey_F2, kKey_F3, kKey_F4, kKey_F5, kKey_F6, kKey_F7, kKey_F8, kKey_F9, kKey_F10, kKey_F11,
    kKey_F12,
    kKey_PrintScreen = 112, kKey_ScrollLock, kKey_Pause,
    kKey_Insert = 130, kKey_Delete, kKey_Home, kKey_End, kKey_PageUp, kKey_PageDown,
    kKey_Left = 140, kKey_Right, kKey_Up, kKey_Down,
    kKey_Pad1 = 150, kKey_Pad2, kKey_Pad3, kKey_Pad4, kKey_Pad5, kKey_Pad6, kKey_Pad7, kKey_Pad8, kKey_Pad9,
    kKey_Pad0,
    kKey_PadDecimal = 160, kKey_PadPlus, kKey_PadMinus, kKey_PadMultiply, kKey_PadDivide, kKey_PadEquals,
    kKey_NumLock = 166, kKey_PadEnter,
};
// clang-format on

inline constexpr uint32_t kNoVirtualKey = 255;

uint32_t FrameworkKeyToVirtualKey(KeyCode code);

// A single character or a localized-string key; empty for a code that names no key.
std::string_view GetKeyDisplayName(KeyCode code);

} // namespace Orvalo
