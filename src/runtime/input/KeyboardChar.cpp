#include "runtime/input/KeyboardChar.h"

#include "runtime/text/NumberText.h"

namespace Orvalo {
namespace {

constexpr char32_t kEndOfText = 0x03;
constexpr char32_t kEscape = 0x1B;
constexpr char32_t kDelete = 0x7F;

} // namespace

KeyboardChar KeyboardChar::Decode(UINT nativeMessage, WPARAM wParam, LPARAM lParam)
{
    const auto value = static_cast<uint32_t>(wParam);
    const UINT scanCode = LOBYTE(HIWORD(lParam));
    switch (nativeMessage) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        return {value, ::MapVirtualKeyW(value, MAPVK_VK_TO_CHAR)};
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
        return {::MapVirtualKeyW(scanCode, MAPVK_VSC_TO_VK), value};
    default:
        return {};
    }
}

bool KeyboardChar::IsControlChar() const
{
    return character < U' ' || character == kDelete;
}

bool KeyboardChar::IsDecimalPoint() const
{
    return character == U'.' || character == GetDecimalSeparator();
}

bool KeyboardChar::IsEnter() const
{
    return (character == U'\r' && virtualKey != 'M') || (character == kEndOfText && virtualKey != 'C');
}

bool KeyboardChar::IsEscape() const
{
    constexpr uint32_t kLeftBracketKey = VK_OEM_4;
    return character == kEscape && virtualKey != kLeftBracketKey;
}

} // namespace Orvalo
