// The owners of GDI objects, and the conversions between our geometry and Windows'.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/UniqueHandle.h"
#include "runtime/Win32.h"

namespace Orvalo {

using BitmapHandle = UniqueHandle<HBITMAP, ::DeleteObject>;
using BrushHandle = UniqueHandle<HBRUSH, ::DeleteObject>;
using FontHandle = UniqueHandle<HFONT, ::DeleteObject>;
using PaletteHandle = UniqueHandle<HPALETTE, ::DeleteObject>;
using PenHandle = UniqueHandle<HPEN, ::DeleteObject>;
using RegionHandle = UniqueHandle<HRGN, ::DeleteObject>;
// For a context that was created; one fetched from a window is released, not deleted.
using DCHandle = UniqueHandle<HDC, ::DeleteDC>;

constexpr RECT ToNative(const CRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

constexpr POINT ToNative(CPoint p)
{
    return {p.x, p.y};
}

constexpr CRect FromNative(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

constexpr CPoint FromNative(POINT p)
{
    return {p.x, p.y};
}

} // namespace Orvalo
