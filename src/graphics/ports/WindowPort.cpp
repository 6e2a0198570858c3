/*
 * Answers a window's client size, screen position and visible shape by asking Windows afresh on
 * each call, so nothing here goes stale when the window moves.
 */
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

CRegion CWindowPort::GetWindowRegion() const
{
    CRegion shape;
    RECT frame;
    // GetWindowRgn reports ERROR for a window that has no region, and then the whole client area
    // counts.
    if (::GetWindowRgn(GetWindowHandle(), shape.GetHandle()) == ERROR || !::GetWindowRect(GetWindowHandle(), &frame))
        return GetBounds();
    // Windows gives the shape relative to the frame's corner.
    return shape.Offset(ScreenToDevicePoint(FromNative(frame).TopLeft())) & GetBounds();
}

} // namespace Orvalo
