#include "runtime/input/KeyboardMessage.h"

#include "runtime/input/InputState.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/text/String.h"

namespace Orvalo {
namespace {

struct KeyMessageKind {
    UINT nativeMessage = WM_NULL;
    CObjID code{};
    bool repeats = false;
};

constexpr KeyMessageKind kKinds[] = {
    {WM_KEYDOWN, Ids::kKeyDown, true},       {WM_KEYUP, Ids::kKeyUp, false},
    {WM_CHAR, Ids::kKeyChar, true},          {WM_DEADCHAR, Ids::kKeyDeadChar, true},
    {WM_SYSKEYDOWN, Ids::kSysKeyDown, true}, {WM_SYSKEYUP, Ids::kSysKeyUp, false},
    {WM_SYSCHAR, Ids::kSysKeyChar, true},    {WM_SYSDEADCHAR, Ids::kSysKeyDeadChar, true},
};

KeyMessageKind KindOf(UINT nativeMessage)
{
    for (const KeyMessageKind& kind : kKinds) {
        if (kind.nativeMessage == nativeMessage)
            return kind;
    }
    return {};
}

bool EqualIgnoringCase(char32_t a, char32_t b)
{
    return CString(a).CompareCollated(CString(b), Case::kIgnore, Diacritics::kSensitive, Collation::kSystemLocale) == 0;
}

} // namespace

CKeyboardMessage::CKeyboardMessage(const MSG& native, bool autoRepeat)
    : CMessage(nullptr, GetKeyModifiers(KeyState::kQueue), GetMessageTimeSeconds(native), KindOf(native.message).code),
      mKey(KeyboardChar::Decode(native.message, native.wParam, native.lParam)),
      mRepeatCount(KindOf(native.message).repeats ? LOWORD(native.lParam) : 1),
      mIsAutoRepeat(autoRepeat || mRepeatCount > 1)
{
}

CKeyboardMessage::CKeyboardMessage(UINT nativeMessage, WPARAM wParam, LPARAM lParam, bool autoRepeat)
    : CKeyboardMessage(MSG{.message = nativeMessage, .wParam = wParam, .lParam = lParam, .time = ::GetTickCount()},
                       autoRepeat)
{
}

bool CKeyboardMessage::IsKeyDown(KeyCode key) const
{
    // Windows also reports kNoVirtualKey for keys that it has no name for, such as a laptop's Fn combinations.
    const uint32_t virtualKey = FrameworkKeyToVirtualKey(key);
    return IsAnyKeyDown() && virtualKey != kNoVirtualKey && mKey.virtualKey == virtualKey;
}

bool CKeyboardMessage::IsKeyWithModifiers(KeyCode key, KeyModifiers modifiers, bool allowRepeat) const
{
    return IsKeyDown(key) && IsTypedWith(modifiers, allowRepeat);
}

bool CKeyboardMessage::IsEnter() const
{
    return (GetCode() == Ids::kKeyChar || GetCode() == Ids::kKeyDown) && mKey.IsEnter();
}

bool CKeyboardMessage::IsEscape() const
{
    return GetCode() == Ids::kKeyChar && mKey.IsEscape();
}

bool CKeyboardMessage::IsCharacter(char32_t character) const
{
    return GetCode() == Ids::kKeyChar && mKey.character == character;
}

bool CKeyboardMessage::MatchesCharacter(char32_t character, KeyModifiers modifiers, bool allowRepeat) const
{
    return (IsAnyKeyDown() || IsAnyCharacter()) && IsTypedWith(modifiers, allowRepeat) &&
           EqualIgnoringCase(mKey.character, character);
}

bool CKeyboardMessage::IsCharacterWithModifiers(char32_t character, KeyModifiers modifiers, bool allowRepeat) const
{
    return IsAnyCharacter() && MatchesCharacter(character, modifiers, allowRepeat);
}

bool CKeyboardMessage::IsPlainCharacter(char32_t character) const
{
    return GetCode() == Ids::kKeyChar && !GetModifiers().HasAlt() && IsCharacterWithoutControl(character);
}

bool CKeyboardMessage::IsCharacterWithoutControl(char32_t character) const
{
    const KeyModifiers held = GetModifiers();
    return !held.HasControl() && !held.HasCommand() && IsCharacterWithModifiers(character, held, false);
}

bool CKeyboardMessage::IsAnyKeyDown() const
{
    return GetCode() == Ids::kKeyDown || GetCode() == Ids::kSysKeyDown;
}

bool CKeyboardMessage::IsAnyCharacter() const
{
    return GetCode() == Ids::kKeyChar || GetCode() == Ids::kSysKeyChar;
}

bool CKeyboardMessage::IsTypedWith(KeyModifiers modifiers, bool allowRepeat) const
{
    return (allowRepeat || !mIsAutoRepeat) && modifiers.MatchAltCommandShift(GetModifiers());
}

} // namespace Orvalo
