// A port's state: its origin, its clip and its tools.
#include "graphics/ports/SystemPort.h"

#include "graphics/Graphic.h"

namespace Orvalo {

HDC CSystemPort::PrepareDC()
{
    const HDC dc = GetDC();
    ResetPatternOrigin();
    for (const int stock : {NULL_BRUSH, NULL_PEN, SYSTEM_FONT})
        ::SelectObject(dc, ::GetStockObject(stock));
    const Ink blackOnWhite;
    blackOnWhite.SelectColors(dc);
    blackOnWhite.SelectMode(dc);
    return dc;
}

HDC CSystemPort::Reset()
{
    ResetOriginAndClip();
    return PrepareDC();
}

CDCState CSystemPort::SaveDCState() const
{
    CDCState state;
    state.Save(GetDC());
    return state;
}

CPoint CSystemPort::GetOrigin() const
{
    POINT origin;
    // A failed query counts as origin 0,0, where local and device coordinates coincide.
    return ::GetWindowOrgEx(GetDC(), &origin) ? FromNative(origin) : CPoint{};
}

void CSystemPort::SetOrigin(CPoint origin)
{
    ::SetWindowOrgEx(GetDC(), origin.x, origin.y, nullptr);
    // Must follow the move, because SetPatternOrigin reads the new origin to anchor patterns at
    // local 0,0.
    ResetPatternOrigin();
}

CRegion CSystemPort::GetClip() const
{
    CRegion clip;
    // GetClipRgn answers 1 when a clip is set and gives it in device coordinates, hence the shift
    // to local. With no clip, or on an error, the local bounds stand in.
    if (::GetClipRgn(GetDC(), clip.GetHandle()) == 1)
        clip.Offset(GetOrigin());
    else
        clip.SetRect(GetLocalBounds());
    return clip;
}

// GDI moves its own copy of the region. Nothing here can throw, which CPortStateSaver relies on.
void CSystemPort::SetClip(const CRegion& clip)
{
    // The region arrives in local coordinates, but GDI clips in device ones: with origin 10,20 a
    // clip that starts at 10,20 is moved to 0,0.
    const CPoint origin = GetOrigin();
    ::SelectClipRgn(GetDC(), clip.GetHandle());
    ::OffsetClipRgn(GetDC(), -origin.x, -origin.y);
}

void CSystemPort::SetOriginAndClip(CPoint origin, const CRegion& clip)
{
    // The origin goes first, since SetClip converts the region with the origin then in force.
    SetOrigin(origin);
    SetClip(clip);
}

void CSystemPort::ResetOriginAndClip()
{
    ResetOrigin();
    ResetClip();
}

void CSystemPort::SetFill(const CFill& fill)
{
    fill.SelectInto(GetDC());
    mFill = fill;
}

void CSystemPort::SetPen(const CPen& pen)
{
    pen.SelectInto(GetDC());
    mPen = pen;
}

void CSystemPort::SetFillAndPen(const CFill& fill, const CPen& pen)
{
    fill.SelectWithPen(GetDC(), pen);
    mFill = fill;
    mPen = pen;
}

void CSystemPort::SetBackFill(const CFill& fill)
{
    fill.SelectInto(GetDC());
    mBackFill = fill;
}

void CSystemPort::SetFont(const CFont& font)
{
    font.SelectInto(GetDC());
    mFont = font;
}

void CSystemPort::SetPatternOrigin(CPoint point)
{
    // As a mask this gives the remainder only while kSide is a power of two. It also brings
    // negative coordinates into range: with a side of 8, -3 becomes 5.
    constexpr int32_t kWithinPattern = BitPattern::kSide - 1;
    const CPoint device = point - GetOrigin();
    mPatternOrigin = point;
    ::SetBrushOrgEx(GetDC(), device.x & kWithinPattern, device.y & kWithinPattern, nullptr);
}

void CSystemPort::DrawGraphicObject(const CGraphic& graphic)
{
    graphic.Draw(*this);
}

} // namespace Orvalo
