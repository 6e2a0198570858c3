// An area of any shape: a clip, what a view must redraw, a frame's ring. A region is a value, and each owns one GDI
// region. Whatever GDI cannot do is raised as a CSystemError.
#pragma once

#include "graphics/GdiHandles.h"

namespace Orvalo {

class CRegion {
public:
    CRegion() : CRegion(CRect{}) {}
    CRegion(const CRect& rect);
    CRegion(int32_t left, int32_t top, int32_t right, int32_t bottom) : CRegion(CRect{left, top, right, bottom}) {}
    CRegion(const CRegion& other);
    CRegion& operator=(const CRegion& other);

    HRGN GetHandle() const { return mHandle.get(); }

    bool IsEmpty() const;
    CRect GetBounds() const;
    bool ContainsPoint(CPoint point) const;

    CRegion& SetEmpty() { return SetRect({}); }
    CRegion& SetRect(const CRect& rect);
    CRegion& SetRectMinusRect(const CRect& outer, const CRect& hole) { return SetRect(outer) -= hole; }

    // Offset moves this region; Moved answers a moved copy.
    CRegion& Offset(CPoint by);
    [[nodiscard]] CRegion Moved(CPoint by) const;

    // Each answers whether the result holds anything. The result may be one of the operands.
    bool UnionInto(const CRegion& other, CRegion& result) const { return Combine(other, RGN_OR, result); }
    bool IntersectInto(const CRegion& other, CRegion& result) const { return Combine(other, RGN_AND, result); }
    bool DifferenceInto(const CRegion& other, CRegion& result) const { return Combine(other, RGN_DIFF, result); }
    bool XorInto(const CRegion& other, CRegion& result) const { return Combine(other, RGN_XOR, result); }

    static CRegion MakeIntersection(const CRegion& a, const CRegion& b) { return {a, b, &CRegion::IntersectInto}; }

    CRegion& operator|=(const CRegion& other);
    CRegion& operator&=(const CRegion& other);
    CRegion& operator-=(const CRegion& other);
    friend CRegion operator|(const CRegion& a, const CRegion& b) { return {a, b, &CRegion::UnionInto}; }
    friend CRegion operator&(const CRegion& a, const CRegion& b) { return MakeIntersection(a, b); }
    friend CRegion operator-(const CRegion& a, const CRegion& b) { return {a, b, &CRegion::DifferenceInto}; }
    friend bool operator==(const CRegion& a, const CRegion& b) { return ::EqualRgn(a.GetHandle(), b.GetHandle()); }

private:
    using Operation = bool (CRegion::*)(const CRegion&, CRegion&) const;

    CRegion(const CRegion& a, const CRegion& b, Operation operation) : CRegion() { (a.*operation)(b, *this); }
    bool Combine(const CRegion& other, int mode, CRegion& result) const;

    RegionHandle mHandle;
};

} // namespace Orvalo
