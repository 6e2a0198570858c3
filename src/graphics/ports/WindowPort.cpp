#include "graphics/ports/WindowPort.h"

namespace Orvalo {

CRect CWindowPort::GetBounds() const
{
    RECT client;
    return ::GetClientRect(GetWindowHandle(), &client) ? FromNative(client) : CRect{};
}

CPoint CWindowPort::GetScreenOffset() const
{
    POINT corner{};
    ::ClientToScreen(GetWindowHandle(), &corner);
    return FromNative(corner);
}

// The system puts a window's drawing on the screen when the window's thread next waits for messages. A caller that
// draws at once and then keeps the thread busy, as a request to a server does, would leave the screen as it was until
// the end. A wait that ends at once, and that no message can wake or dispatch, has it shown now.
void CWindowPort::FlushDrawing()
{
    constexpr DWORD kNoTime = 0;
    constexpr DWORD kNoWakingMessages = 0;
    ::GdiFlush();
    ::MsgWaitForMultipleObjectsEx(0, nullptr, kNoTime, kNoWakingMessages, 0);
}

CRegion CWindowPort::GetWindowRegion() const
{
    CRegion shape;
    RECT frame;
    if (::GetWindowRgn(GetWindowHandle(), shape.GetHandle()) == ERROR || !::GetWindowRect(GetWindowHandle(), &frame))
        return GetBounds();
    // Windows gives the shape relative to the frame's corner.
    return shape.Offset(ScreenToDevicePoint(FromNative(frame).TopLeft())) & GetBounds();
}

} // namespace Orvalo
