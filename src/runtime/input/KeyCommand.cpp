#include "runtime/input/KeyCommand.h"

#include "runtime/input/KeyboardMessage.h"
#include "runtime/text/String.h"

namespace Orvalo {
namespace {

// By Shift, then Alt, then command.
constexpr const char* kNameTemplates[2][2][2] = {
    {{"$$$/Orvalo/KeyCommand/ModXXX=^0", "$$$/Orvalo/KeyCommand/ModXXC=Ctrl+^0"},
     {"$$$/Orvalo/KeyCommand/ModXAX=Alt+^0", "$$$/Orvalo/KeyCommand/ModXAC=Ctrl+Alt+^0"}},
    {{"$$$/Orvalo/KeyCommand/ModSXX=Shft+^0", "$$$/Orvalo/KeyCommand/ModSXC=Ctrl+Shft+^0"},
     {"$$$/Orvalo/KeyCommand/ModSAX=Shft+Alt+^0", "$$$/Orvalo/KeyCommand/ModSAC=Ctrl+Shft+Alt+^0"}},
};

} // namespace

bool KeyCommand::Matches(const CKeyboardMessage& message, bool allowRepeat) const
{
    return message.IsKeyWithModifiers(key, modifiers, allowRepeat);
}

CString KeyCommand::GetName() const
{
    const CString keyName = CString::FromUtf8(GetKeyDisplayName(key));
    if (keyName.IsEmpty())
        return {};
    return Localized(kNameTemplates[modifiers.HasShift()][modifiers.HasAlt()][modifiers.HasCommand()], keyName);
}

} // namespace Orvalo
