/*
 * Wraps GDI's region calls so that a failed creation or change raises an error. Copies and set
 * operations all go through Combine, which writes into a region that already has a handle.
 */
#include "graphics/Region.h"

#include "runtime/errors/SystemError.h"

namespace Orvalo {
namespace {

void Require(bool succeeded)
{
    CSystemError::ThrowIfFailedWithCode(succeeded, CSystemError::kOutOfMemory);
}

// GDI would swap the edges of an inverted rectangle, and so make an area of what holds nothing.
CRect ZeroIfEmpty(const CRect& rect)
{
    return rect.IsEmpty() ? CRect{} : rect;
}

} // namespace

CRegion::CRegion(const CRect& rect)
{
    // A rectangle with left 10 and right 5 becomes all zeros here, not the area from 5 to 10.
    const RECT native = ToNative(ZeroIfEmpty(rect));
    mHandle.reset(::CreateRectRgnIndirect(&native));
    Require(mHandle != nullptr);
}

// CombineRgn needs an existing region to write to, so an empty one is made first.
CRegion::CRegion(const CRegion& other) : CRegion()
{
    *this = other;
}

CRegion& CRegion::operator=(const CRegion& other)
{
    // RGN_COPY reads just the first operand; the second merely fills the parameter.
    if (this != &other)
        other.Combine(other, RGN_COPY, *this);
    return *this;
}

bool CRegion::IsEmpty() const
{
    return GetBounds().IsEmpty();
}

CRect CRegion::GetBounds() const
{
    // Zeroed beforehand, so that bounds GDI does not fill in read as empty.
    RECT bounds{};
    ::GetRgnBox(GetHandle(), &bounds);
    return ZeroIfEmpty(FromNative(bounds));
}

bool CRegion::ContainsPoint(CPoint point) const
{
    return ::PtInRegion(GetHandle(), point.x, point.y);
}

CRegion& CRegion::SetRect(const CRect& rect)
{
    const CRect r = ZeroIfEmpty(rect);
    Require(::SetRectRgn(GetHandle(), r.left, r.top, r.right, r.bottom));
    return *this;
}

CRegion& CRegion::Offset(CPoint by)
{
    if (::OffsetRgn(GetHandle(), by.x, by.y) == ERROR)
        throw CSystemError(0);
    return *this;
}

CRegion CRegion::Moved(CPoint by) const
{
    CRegion moved = *this;
    moved.Offset(by);
    return moved;
}

CRegion& CRegion::operator|=(const CRegion& other)
{
    // GDI lets the result be one of the operands, so no temporary is needed.
    UnionInto(other, *this);
    return *this;
}

CRegion& CRegion::operator&=(const CRegion& other)
{
    IntersectInto(other, *this);
    return *this;
}

CRegion& CRegion::operator-=(const CRegion& other)
{
    DifferenceInto(other, *this);
    return *this;
}

bool CRegion::Combine(const CRegion& other, int mode, CRegion& result) const
{
    const int complexity = ::CombineRgn(result.GetHandle(), GetHandle(), other.GetHandle(), mode);
    Require(complexity != ERROR);
    // NULLREGION is a success that holds nothing, unlike ERROR.
    return complexity != NULLREGION;
}

} // namespace Orvalo
