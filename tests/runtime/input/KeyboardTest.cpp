/*
 * Checks the path from a native Windows key message to a shortcut or character match. Typed sets
 * the thread's keyboard state and then builds a CKeyboardMessage from it, which the tests query
 * for key, modifiers and repeats or hand to KeyCommand::Matches. Other tests cover the translation
 * of key codes and the names of commands. The state outlives a call, so a test that needs certain
 * keys held must set them itself.
 */
#include "runtime/input/InputState.h"
#include "runtime/input/KeyCommand.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "support/FrameworkScope.h"

#include <gtest/gtest.h>

using namespace Orvalo;

namespace {

constexpr KeyModifiers kCommand = KeyModifiers::kCommand;
constexpr KeyModifiers kAlt = KeyModifiers::kAlt;
constexpr KeyModifiers kShift = KeyModifiers::kShift;

// Makes the message while the queue's key state has these keys down.
CKeyboardMessage Typed(UINT message, WPARAM key, std::initializer_list<int> held = {}, LPARAM repeats = 1)
{
    // Starts with no key down, so keys held for an earlier message do not leak into this one.
    BYTE state[256] = {};
    for (int virtualKey : held)
        state[virtualKey] = 0x80;
    ::SetKeyboardState(state);
    // The last argument is the whole lParam: its low 16 bits are the repeat count, and the scan
    // code starts at bit 16.
    return CKeyboardMessage(message, key, repeats);
}

} // namespace

TEST(Keyboard, MapsKeyCodesToVirtualKeys)
{
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 255},  {1, 32},    {4, 13},    {5, 255},   {10, 65},   {35, 90},   {36, 255}, {40, 49},
        {49, 48},  {50, 49},   {59, 48},   {60, 192},  {65, 220},  {70, 191},  {71, 255}, {80, 192},
        {90, 191}, {99, 27},   {111, 123}, {114, 19},  {131, 46},  {135, 34},  {141, 39}, {150, 97},
        {159, 96}, {160, 110}, {162, 109}, {164, 111}, {165, 255}, {166, 144}, {167, 13}, {168, 255},
    };
    // The pairs test ranges at both ends: 10 gives 65, the key A, and 35 gives 90, the key Z,
    // while 36 gives 255, the answer for a code without a key.
    for (const auto& [code, virtualKey] : cases)
        EXPECT_EQ(FrameworkKeyToVirtualKey(static_cast<KeyCode>(code)), virtualKey) << code;
}

TEST(Keyboard, NamesKeyCommands)
{
    Testing::FrameworkScope framework;
    const std::pair<KeyCommand, const char*> cases[] = {
        {{kKey_M, kCommand | kShift}, "Ctrl+Shft+M"},
        {{kKey_PageDown}, "Page Down"},
        {{kKey_F4, kAlt}, "Alt+F4"},
        {{kKey_Caret, kShift}, "Shft+^"},
        {{kKey_Dollar, kShift | kAlt}, "Shft+Alt+$"},
        {{kKey_Backslash, kCommand}, "Ctrl+\\"},
        {{kKey_PadMultiply, kCommand | kAlt}, "Ctrl+Alt+*"},
        {{kKey_Backspace, kCommand | kAlt | kShift}, "Ctrl+Shft+Alt+Delete"},
        {{kKey_Question, KeyModifiers::kControl}, "?"},
        {{static_cast<KeyCode>(7), kCommand}, ""},
    };
    // Modifiers appear in the fixed order Ctrl, Shft, Alt. kControl by itself adds nothing to the
    // name, and an unknown key gives an empty name even with a modifier.
    for (const auto& [command, name] : cases)
        EXPECT_EQ(command.GetName(), name);
}

TEST(Keyboard, ReadsTheModifiers)
{
    // Two held keys set three bits here, so bits and keys do not match one to one.
    EXPECT_EQ(Typed(WM_KEYDOWN, 'A', {VK_CONTROL, VK_SPACE}).GetModifiers().Bits(), 1u + 4 + 32);
    EXPECT_EQ(Typed(WM_KEYDOWN, 'A', {VK_MENU, VK_SHIFT}).GetModifiers().Bits(), 2u + 8);

    BYTE state[256] = {};
    // The low bit means toggled on, unlike 0x80 for held down, so this is Caps Lock switched on
    // but not pressed.
    state[VK_CAPITAL] = 1;
    ::SetKeyboardState(state);
    EXPECT_EQ(GetKeyModifiers(KeyState::kPhysical).Bits(), 16u);
}

TEST(Keyboard, DecodesNativeMessages)
{
    const CKeyboardMessage down = Typed(WM_KEYDOWN, '7', {}, 3);
    EXPECT_EQ(down.GetKey(), (KeyboardChar{'7', U'7'}));
    EXPECT_EQ(down.GetRepeatCount(), 3u);
    EXPECT_TRUE(down.IsAutoRepeat());

    // A count above one means auto-repeat for a key going down, but not for one coming up.
    const CKeyboardMessage up = Typed(WM_SYSKEYUP, '7', {}, 3);
    EXPECT_EQ(up.GetCode(), Ids::kSysKeyUp);
    EXPECT_FALSE(up.IsAutoRepeat());

    // WM_CHAR carries the character in wParam and tells the key by its scan code alone, so Q has
    // to be found from bits 16 and up.
    const LPARAM scanCodeOfQ = ::MapVirtualKeyW('Q', MAPVK_VK_TO_VSC);
    EXPECT_EQ(Typed(WM_CHAR, 'q', {}, scanCodeOfQ << 16 | 1).GetKey(), (KeyboardChar{'Q', U'q'}));

    const CKeyboardMessage other = Typed(WM_MOUSEMOVE, 'A');
    EXPECT_FALSE(other.GetCode());
    EXPECT_EQ(other.GetKey(), KeyboardChar{});
}

TEST(Keyboard, MatchesShortcutsByAltCommandAndShift)
{
    const KeyCommand redo{kKey_Z, kCommand | kShift};
    // Caps Lock is held as well and must not spoil the match.
    EXPECT_TRUE(redo.Matches(Typed(WM_KEYDOWN, 'Z', {VK_CONTROL, VK_SHIFT, VK_CAPITAL}), false));
    EXPECT_FALSE(redo.Matches(Typed(WM_KEYDOWN, 'Z', {VK_CONTROL}), false));
    EXPECT_FALSE(redo.Matches(Typed(WM_KEYUP, 'Z', {VK_CONTROL, VK_SHIFT}), false));
    // A count of 2 marks a repeat, which matches only if the last argument allows it.
    EXPECT_FALSE(redo.Matches(Typed(WM_KEYDOWN, 'Z', {VK_CONTROL, VK_SHIFT}, 2), false));
    EXPECT_TRUE(redo.Matches(Typed(WM_KEYDOWN, 'Z', {VK_CONTROL, VK_SHIFT}, 2), true));
    // A command without a key must not match a message without one, although both sides are
    // equally empty.
    EXPECT_FALSE(KeyCommand{}.Matches(Typed(WM_KEYDOWN, kNoVirtualKey), true));
}

TEST(Keyboard, MatchesCharactersIgnoringCaseButNotAccents)
{
    EXPECT_TRUE(Typed(WM_CHAR, 'A', {VK_SHIFT}).IsPlainCharacter('a'));
    // Case counts here, whereas IsPlainCharacter above accepts A for a.
    EXPECT_FALSE(Typed(WM_CHAR, 'A').IsCharacter('a'));
    EXPECT_FALSE(Typed(WM_CHAR, L'\u00E1').IsPlainCharacter('a'));
    EXPECT_FALSE(Typed(WM_CHAR, 'a', {}, 2).IsPlainCharacter('a'));
    EXPECT_FALSE(Typed(WM_SYSCHAR, 'a', {VK_MENU}).IsPlainCharacter('a'));
    // Alt is allowed by this check, Ctrl is not.
    EXPECT_TRUE(Typed(WM_SYSCHAR, 'a', {VK_MENU}).IsCharacterWithoutControl('A'));
    EXPECT_FALSE(Typed(WM_CHAR, 'a', {VK_CONTROL}).IsCharacterWithoutControl('a'));
    EXPECT_TRUE(Typed(WM_KEYDOWN, 'A').MatchesCharacter('a', {}, false));
    EXPECT_FALSE(Typed(WM_KEYDOWN, 'A').IsCharacterWithModifiers('a', {}, false));
}

TEST(Keyboard, TellsEnterAndEscapeFromTheirCtrlLookalikes)
{
    EXPECT_TRUE(Typed(WM_KEYDOWN, VK_RETURN).IsEnter());
    EXPECT_FALSE(Typed(WM_KEYUP, VK_RETURN).IsEnter());
    // Ctrl+M types character 13 just as Enter does, so the key has to tell them apart. The same
    // goes for Ctrl+C and character 3, and for Ctrl+[ and character 27.
    EXPECT_FALSE((KeyboardChar{'M', 13}).IsEnter());
    EXPECT_FALSE((KeyboardChar{'C', 3}).IsEnter());
    EXPECT_TRUE((KeyboardChar{VK_CANCEL, 3}).IsEnter());
    EXPECT_TRUE(Typed(WM_CHAR, 27).IsEscape());
    EXPECT_FALSE(Typed(WM_KEYDOWN, VK_ESCAPE).IsEscape());
    EXPECT_FALSE((KeyboardChar{VK_OEM_4, 27}).IsEscape());
}
