#include "runtime/input/InputEvent.h"

#include "runtime/Clock.h"

namespace Orvalo {

InputEvent InputEvent::FromNativeMessage(const MSG& message)
{
    return {{message.pt.x, message.pt.y}, GetKeyModifiers(KeyState::kQueue), GetMessageTimeSeconds(message)};
}

InputEvent InputEvent::Now(KeyState state)
{
    return {GetCursorPosition(), GetKeyModifiers(state), GetTickSeconds()};
}

} // namespace Orvalo
