// A native key message on its way to the keyboard target. The code is one of `Ids::kKeyDown` to `Ids::kSysKeyDeadChar`;
// each test below is false for the codes it does not name.
#pragma once

#include "runtime/input/KeyCodes.h"
#include "runtime/input/KeyboardChar.h"
#include "runtime/messages/Message.h"

namespace Orvalo {

class CKeyboardMessage final : public CMessage {
public:
    // Both take the modifiers from the message queue's key state.
    explicit CKeyboardMessage(const MSG& native, bool autoRepeat = false);
    CKeyboardMessage(UINT nativeMessage, WPARAM wParam, LPARAM lParam, bool autoRepeat = false);

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CKeyboardMessage>(*this); }

    const KeyboardChar& GetKey() const { return mKey; }
    uint32_t GetRepeatCount() const { return mRepeatCount; }
    bool IsAutoRepeat() const { return mIsAutoRepeat; }

    // A key going down, with or without Alt.
    bool IsKeyDown(KeyCode key) const;
    bool IsKeyWithModifiers(KeyCode key, KeyModifiers modifiers, bool allowRepeat) const;

    // Enter going down, or its character.
    bool IsEnter() const;
    // A character typed without Alt.
    bool IsEscape() const;
    bool IsCharacter(char32_t character) const;

    // The rest ignore case. This one takes a key going down as well as a typed character; the others only the latter.
    bool MatchesCharacter(char32_t character, KeyModifiers modifiers, bool allowRepeat) const;
    bool IsCharacterWithModifiers(char32_t character, KeyModifiers modifiers, bool allowRepeat) const;
    // Neither Ctrl nor Alt is held, and it is no repeat.
    bool IsPlainCharacter(char32_t character) const;
    // A mnemonic: Alt may be held, but not Ctrl, and it is no repeat.
    bool IsCharacterWithoutControl(char32_t character) const;

private:
    bool IsAnyKeyDown() const;
    bool IsAnyCharacter() const;
    bool IsTypedWith(KeyModifiers modifiers, bool allowRepeat) const;

    KeyboardChar mKey;
    uint32_t mRepeatCount;
    bool mIsAutoRepeat;
};

} // namespace Orvalo
