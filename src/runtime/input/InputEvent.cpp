#include "runtime/input/InputEvent.h"

#include "runtime/Clock.h"

namespace Orvalo {
namespace {

bool IsMouseMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

// A mouse message's point is where that input happened. Any other message's point is only where the system last knew
// the pointer to be, and Wine leaves it there for as long as the pointer lies outside all of its windows: taken at its
// word, every timer would put the pointer back over the view that it left, and the next look would take it away again.
CPoint PointerPositionOf(const MSG& message)
{
    return IsMouseMessage(message.message) ? CPoint{message.pt.x, message.pt.y} : GetCursorPosition();
}

} // namespace

InputEvent InputEvent::FromNativeMessage(const MSG& message)
{
    return {PointerPositionOf(message), GetKeyModifiers(KeyState::kQueue), GetMessageTimeSeconds(message)};
}

InputEvent InputEvent::Now(KeyState state)
{
    return {GetCursorPosition(), GetKeyModifiers(state), GetTickSeconds()};
}

} // namespace Orvalo
