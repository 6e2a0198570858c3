#include "runtime/input/KeyCodes.h"

#include "runtime/Win32.h"

namespace Orvalo {
namespace {

struct Key {
    uint32_t virtualKey = kNoVirtualKey;
    std::string_view displayName{};
};

struct NamedKey {
    KeyCode code;
    Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {kKey_Space, {VK_SPACE, "$$$/Orvalo/KeyCommand/Space=Space"}},
    {kKey_Backspace, {VK_BACK, "$$$/Orvalo/KeyCommand/Backspace=Delete"}},
    {kKey_Tab, {VK_TAB, "$$$/Orvalo/KeyCommand/Tab=Tab"}},
    {kKey_Enter, {VK_RETURN, "$$$/Orvalo/KeyCommand/Enter=Enter"}},
    {kKey_Escape, {VK_ESCAPE, "$$$/Orvalo/KeyCommand/Escape=Esc"}},
    {kKey_F1, {VK_F1, "$$$/Orvalo/KeyCommand/F1=F1"}},
    {kKey_F2, {VK_F2, "$$$/Orvalo/KeyCommand/F2=F2"}},
    {kKey_F3, {VK_F3, "$$$/Orvalo/KeyCommand/F3=F3"}},
    {kKey_F4, {VK_F4, "$$$/Orvalo/KeyCommand/F4=F4"}},
    {kKey_F5, {VK_F5, "$$$/Orvalo/KeyCommand/F5=F5"}},
    {kKey_F6, {VK_F6, "$$$/Orvalo/KeyCommand/F6=F6"}},
    {kKey_F7, {VK_F7, "$$$/Orvalo/KeyCommand/F7=F7"}},
    {kKey_F8, {VK_F8, "$$$/Orvalo/KeyCommand/F8=F8"}},
    {kKey_F9, {VK_F9, "$$$/Orvalo/KeyCommand/F9=F9"}},
    {kKey_F10, {VK_F10, "$$$/Orvalo/KeyCommand/F10=F10"}},
    {kKey_F11, {VK_F11, "$$$/Orvalo/KeyCommand/F11=F11"}},
    {kKey_F12, {VK_F12, "$$$/Orvalo/KeyCommand/F12=F12"}},
    {kKey_PrintScreen, {VK_SNAPSHOT, "$$$/Orvalo/KeyCommand/PrintScreen=Print Screen"}},
    {kKey_ScrollLock, {VK_SCROLL, "$$$/Orvalo/KeyCommand/ScrollLock=Scroll Lock"}},
    {kKey_Pause, {VK_PAUSE, "$$$/Orvalo/KeyCommand/Pause=Pause"}},
    {kKey_Insert, {VK_INSERT, "$$$/Orvalo/KeyCommand/Insert=Insert"}},
    {kKey_Delete, {VK_DELETE, "$$$/Orvalo/KeyCommand/Delete=Del"}},
    {kKey_Home, {VK_HOME, "$$$/Orvalo/KeyCommand/Home=Home"}},
    {kKey_End, {VK_END, "$$$/Orvalo/KeyCommand/End=End"}},
    {kKey_PageUp, {VK_PRIOR, "$$$/Orvalo/KeyCommand/PageUp=Page Up"}},
    {kKey_PageDown, {VK_NEXT, "$$$/Orvalo/KeyCommand/PageDown=Page Down"}},
    {kKey_Left, {VK_LEFT, "$$$/Orvalo/KeyCommand/Left=Left Arrow"}},
    {kKey_Right, {VK_RIGHT, "$$$/Orvalo/KeyCommand/Right=Right Arrow"}},
    {kKey_Up, {VK_UP, "$$$/Orvalo/KeyCommand/Up=Up Arrow"}},
    {kKey_Down, {VK_DOWN, "$$$/Orvalo/KeyCommand/Down=Down Arrow"}},
    {kKey_NumLock, {VK_NUMLOCK, "$$$/Orvalo/KeyCommand/NumLock=Num Lock"}},
    {kKey_PadEnter, {VK_RETURN, "$$$/Orvalo/KeyCommand/PadEnter=Num Enter"}},
};

// Consecutive codes that are each shown as one character.
struct CharacterKeys {
    KeyCode firstCode;
    std::string_view characters;
    const uint8_t* virtualKeys;
};

constexpr uint8_t kLetterKeys[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr uint8_t kDigitKeys[] = "1234567890";
constexpr uint8_t kPunctuationKeys[] = {VK_OEM_3, VK_OEM_MINUS, VK_OEM_PLUS,  VK_OEM_4,      VK_OEM_6, VK_OEM_5,
                                        VK_OEM_1, VK_OEM_7,     VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_2};
constexpr uint8_t kPadKeys[] = {VK_NUMPAD1,  VK_NUMPAD2,  VK_NUMPAD3, VK_NUMPAD4,   VK_NUMPAD5, VK_NUMPAD6,
                                VK_NUMPAD7,  VK_NUMPAD8,  VK_NUMPAD9, VK_NUMPAD0,   VK_DECIMAL, VK_ADD,
                                VK_SUBTRACT, VK_MULTIPLY, VK_DIVIDE,  kNoVirtualKey};

constexpr CharacterKeys kCharacterKeys[] = {
    {kKey_A, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", kLetterKeys}, {kKey_1, "1234567890", kDigitKeys},
    {kKey_Exclamation, "!@#$%^&*()", kDigitKeys},        {kKey_Grave, "`-=[]\\;',./", kPunctuationKeys},
    {kKey_Tilde, "~_+{}|:\"<>?", kPunctuationKeys},      {kKey_Pad1, "1234567890.+-*/=", kPadKeys},
};

Key FindKey(KeyCode code)
{
    for (const NamedKey& named : kNamedKeys) {
        if (named.code == code)
            return named.key;
    }
    for (const CharacterKeys& run : kCharacterKeys) {
        if (const uint32_t index = code - run.firstCode; index < run.characters.size())
            return {run.virtualKeys[index], run.characters.substr(index, 1)};
    }
    return {};
}

} // namespace

uint32_t FrameworkKeyToVirtualKey(KeyCode code)
{
    return FindKey(code).virtualKey;
}

std::string_view GetKeyDisplayName(KeyCode code)
{
    return FindKey(code).displayName;
}

} // namespace Orvalo
