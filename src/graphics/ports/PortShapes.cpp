// A port's lines, shapes and frames.
#include "graphics/ports/SystemPort.h"

#include "graphics/skin/DrawTools.h"

#include <cmath>

namespace Orvalo {
namespace {

// Draws only the outline that `trace` describes. For a patterned pen the outline is widened into an area, and that is
// filled with the pen's brush.
template <typename Trace>
void Stroke(HDC dc, const CPen& pen, Trace trace)
{
    // The pen must already be selected, here for the lines and below for WidenPath, which takes
    // its width from it. The null brush keeps the inside of a closed shape unpainted.
    if (pen.GetInk().IsSolid()) {
        ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
        trace();
        return;
    }
    ::BeginPath(dc);
    trace();
    ::EndPath(dc);
    ::WidenPath(dc);
    // Where a stroke crosses itself, as at a corner, the alternating rule would leave a hole.
    const int previousRule = ::SetPolyFillMode(dc, WINDING);
    ::FillPath(dc);
    ::SetPolyFillMode(dc, previousRule);
}

void TraceLine(HDC dc, CPoint from, CPoint to)
{
    ::MoveToEx(dc, from.x, from.y, nullptr);
    ::LineTo(dc, to.x, to.y);
}

void TraceEdges(HDC dc, const CRect& r)
{
    // Polygon joins the last corner to the first. Its edges lie on the coordinates themselves: for
    // 0, 0 to 10, 10 the right edge is at x = 10, where Rectangle would put a thin one at 9.
    const POINT corners[] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    ::Polygon(dc, corners, std::size(corners));
}

// GDI leaves out a line's last pixel, so it is asked for a line one step longer.
CPoint OneStepBeyond(CPoint from, CPoint to)
{
    const CPoint delta = to - from;
    const CAxis major = std::abs(delta.y) >= std::abs(delta.x) ? CAxis::Vertical() : CAxis::Horizontal();
    const int32_t length = major.Along(delta);
    const int32_t longer = length + (length > 0 ? 1 : -1);
    // Keeps the slope while the longer axis grows by one in its own direction: from 0, 0 to -10,
    // -4 gives -11 along and -4.4 across, so the end is -11, -4. The two points must differ, or
    // this would divide by 0.
    const double across = static_cast<double>(longer) * major.Across(delta) / length;
    return from + major.Point(longer, static_cast<int32_t>(std::lround(across)));
}

void PaintSolidly(HDC dc, const CRect& rect, HBRUSH brush)
{
    const RECT native = ToNative(rect);
    if (!rect.IsEmpty())
        ::FillRect(dc, &native, brush);
}

} // namespace

void CSystemPort::DrawLineWithPen(CPoint from, CPoint to, const CPen& pen)
{
    DrawLineSegment(from, to, pen);
    mPenPosition = to;
}

void CSystemPort::DrawLineSegment(CPoint from, CPoint to, const CPen& pen)
{
    const HDC dc = GetDC();
    SetPen(pen);
    // GDI draws nothing for a line without length, so the nib itself is painted around the point:
    // a 4 by 4 nib at 10, 10 covers 8, 8 to 12, 12. This also keeps equal points away from
    // OneStepBeyond.
    if (from == to) {
        const CPoint nib = pen.GetSize();
        PaintSolidly(dc, CRect::At(from - CPoint{nib.x / 2, nib.y / 2}, nib), pen.GetBrush());
        return;
    }
    const CPoint end = pen.IsThin() ? OneStepBeyond(from, to) : to;
    Stroke(dc, pen, [&] { TraceLine(dc, from, end); });
}

const CFill& CSystemPort::InvertFill()
{
    return GetDrawTools().GetInvertFill();
}

void CSystemPort::SelectTools(const ShapeTools& tools)
{
    // The back fill counts only when both others are missing, and then it must not be null.
    if (tools.fill && tools.pen)
        SetFillAndPen(*tools.fill, *tools.pen);
    else if (tools.fill)
        SetFill(*tools.fill);
    else if (tools.pen)
        SetPen(*tools.pen);
    else
        SetBackFill(*tools.backFill);
}

template <typename Trace>
void CSystemPort::DrawCurvedShape(const ShapeTools& tools, Trace trace)
{
    SelectTools(tools);
    // With a fill or back fill, one GDI call paints the shape with the selected tools; only a lone
    // pen needs Stroke.
    if (tools.pen && !tools.fill)
        Stroke(GetDC(), *tools.pen, trace);
    else
        trace();
}

void CSystemPort::DoDrawRect(const CRect& r, const ShapeTools& tools)
{
    const HDC dc = GetDC();
    SelectTools(tools);
    if (tools.fill && tools.pen) {
        ::Rectangle(dc, r.left, r.top, r.right, r.bottom);
        return;
    }
    if (tools.pen) {
        Stroke(dc, *tools.pen, [&] { TraceEdges(dc, r); });
        return;
    }

    // GDI's plain rectangle fill pays no heed to the transfer mode.
    const CFill& fill = tools.fill ? *tools.fill : *tools.backFill;
    if (fill.GetInk().mode == TransferMode::kCopy)
        PaintSolidly(dc, r, fill.GetBrush());
    else
        ::PaintRgn(dc, CRegion(r).GetHandle());
}

void CSystemPort::DoDrawOval(const CRect& rect, const ShapeTools& tools)
{
    // Every pen but a thin one, a fill's own edge included, draws inside the box.
    const CRect box = tools.pen && tools.pen->IsThin() ? rect : rect.Outset({.left = 1, .top = 1});
    DrawCurvedShape(tools, [&] { ::Ellipse(GetDC(), box.left, box.top, box.right, box.bottom); });
}

void CSystemPort::DoDrawRoundRect(const CRect& r, const ShapeTools& tools, CPoint corner)
{
    // Anything below 1 counts as 1, and GDI gets one less. A corner of 8, -1 becomes 7 by 7,
    // because a negative height copies the width, and 0, 0 gives square corners.
    const int32_t width = std::max(corner.x, 1) - 1;
    const int32_t height = corner.y < 0 ? width : std::max(corner.y, 1) - 1;
    DrawCurvedShape(tools, [&] { ::RoundRect(GetDC(), r.left, r.top, r.right, r.bottom, width, height); });
}

void CSystemPort::DoDrawRegion(const CRegion& area, const ShapeTools& tools)
{
    if (tools.fill || tools.backFill) {
        // The pen is held back, so only the fill is selected here. The frame is drawn afterwards
        // and lies over the region's edge.
        SelectTools({.fill = tools.fill, .backFill = tools.backFill});
        ::PaintRgn(GetDC(), area.GetHandle());
    }
    if (const CPen* pen = tools.pen) {
        SetPen(*pen);
        ::FrameRgn(GetDC(), area.GetHandle(), pen->GetBrush(), pen->GetSize().x, pen->GetSize().y);
    }
}

void CSystemPort::FillFrame(const CRect& rect, const CInsets& insets, const CFill& fill)
{
    FillRegionWith(CRegion().SetRectMinusRect(rect, rect.Inset(insets)), fill);
}

void CSystemPort::FillFrameSides(const CRect& rect, const CInsets& insets, const FrameSides& fills,
                                 FrameCorners corners)
{
    const CRect inner = rect.Inset(insets);
    const CRect left{rect.left, rect.top, inner.left, rect.bottom};
    const CRect top{rect.left, rect.top, rect.right, inner.top};
    const CRect right{inner.right, rect.top, rect.right, rect.bottom};
    const CRect bottom{rect.left, inner.bottom, rect.right, rect.bottom};

    // The strips run the full length of their sides and overlap at the corners, where the last one
    // painted wins. With kBottomRight the top-right corner goes to the right side and the
    // bottom-left to the bottom; otherwise they go to the top and the left. The other two corners
    // belong to left and right in both orders. A null fill leaves its corners to the strip
    // beneath.
    if (corners == FrameCorners::kBottomRight)
        FillPieces({{top, fills.top}, {left, fills.left}, {bottom, fills.bottom}, {right, fills.right}});
    else
        FillPieces({{bottom, fills.bottom}, {right, fills.right}, {top, fills.top}, {left, fills.left}});
}

void CSystemPort::FillFramePieces(const CRect& rect, const CInsets& insets, const FramePieces& fills)
{
    const auto [left, top, right, bottom] = rect;
    const auto [x1, y1, x2, y2] = rect.Inset(insets);
    // While the insets fit into the rectangle, these pieces touch but do not overlap, so their
    // order does not matter. For 0, 0 to 100, 50 with insets of 10, the top-left piece is 10 by 10
    // and the top one 80 by 10.
    FillPieces({
        {{left, y1, x1, y2}, fills.left},
        {{left, top, x1, y1}, fills.topLeft},
        {{x1, top, x2, y1}, fills.top},
        {{x2, top, right, y1}, fills.topRight},
        {{x2, y1, right, y2}, fills.right},
        {{x2, y2, right, bottom}, fills.bottomRight},
        {{x1, y2, x2, bottom}, fills.bottom},
        {{left, y2, x1, bottom}, fills.bottomLeft},
    });
}

void CSystemPort::FillPieces(std::initializer_list<std::pair<CRect, const CFill*>> pieces)
{
    for (const auto& [rect, fill] : pieces) {
        if (fill)
            FillRectWith(rect, *fill);
    }
}

} // namespace Orvalo
