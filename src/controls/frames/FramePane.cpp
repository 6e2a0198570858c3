/*
 * Lays out and paints a pane whose margin can carry a frame. The margin is worked out in one
 * place, GetInteriorInsets, and the default layout margins, the content areas and the outline of
 * the frame all derive from it, so they agree with each other.
 */
#include "controls/frames/FramePane.h"

#include "layout/NamedAttributes.h"

namespace Orvalo {

CInsets FrameSetup::GetInteriorInsets() const
{
    const CInsets line = GetFrameInsets(kind);
    return {std::max(sizes.left, line.left), std::max(sizes.top, line.top), std::max(sizes.right, line.right),
            std::max(sizes.bottom, line.bottom)};
}

FrameSetup ReadFrameSetup(const UlaLayoutRecord& record)
{
    return {ReadFrameStyleAttribute(record, kFrameEmpty), ReadFrameSizeAttributes(record)};
}

CFramePane::CFramePane(CView& supervisor, const PaneSetup& setup, const FrameSetup& frame)
    : CPane(supervisor, setup.With(kView_Target)), mFrame(frame)
{
}

CFramePane::CFramePane(CView& supervisor, const UlaLayoutRecord& record)
    : CFramePane(supervisor, ReadPaneSetup(supervisor, record), ReadFrameSetup(record))
{
}

void CFramePane::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    // Works from the record alone. The default size is just enough for the margins, with nothing
    // left for the interior.
    const CInsets insets = ReadFrameSetup(record).GetInteriorInsets();
    SetDefaultSize(record, insets.Total());
    SetDefaultMargins(record, insets);
}

void CFramePane::SetDefaultMargins(UlaLayoutRecord& record, const CInsets& margins)
{
    // A general margin in the record rules out all defaults, and one for width or height rules out
    // those of its two sides. A single side that is given is kept: with a left margin of 10 and
    // defaults of 4, the left stays 10 and the right becomes 4.
    if (record.margin)
        return;
    if (!record.margin_width) {
        record.margin_left = record.margin_left.value_or(margins.left);
        record.margin_right = record.margin_right.value_or(margins.right);
    }
    if (!record.margin_height) {
        record.margin_top = record.margin_top.value_or(margins.top);
        record.margin_bottom = record.margin_bottom.value_or(margins.bottom);
    }
}

void CFramePane::SetFrameSizes(const CInsets& sizes)
{
    // Later calls of GetContentArea work from the new sizes; the call itself only asks for
    // repainting, and not while the pane is hidden.
    mFrame.sizes = sizes;
    if (IsVisible())
        InvalidateExposed();
}

CRect CFramePane::GetContentArea(InteriorKind kind) const
{
    const CRect& image = GetImage();
    const CRect interior = image.Inset(GetInteriorInsets());
    switch (kind) {
    // The top and bottom bands run the full width and the side bands the full height, so they
    // overlap at the corners.
    case kInterior_FrameInsertTop:
        return {image.left, image.top, image.right, interior.top};
    case kInterior_FrameInsertLeft:
        return {image.left, image.top, interior.left, image.bottom};
    case kInterior_FrameInsertBottom:
        return {image.left, interior.bottom, image.right, image.bottom};
    case kInterior_FrameInsertRight:
        return {interior.right, image.top, image.right, image.bottom};
    default:
        return interior;
    }
}

CRect CFramePane::GetFrameOutline() const
{
    // The margin is never thinner than the line, so the distance can't be negative. A margin of 9
    // with a line of 2 leaves 7 to share: (7 + 1) / 2 puts 4 outside the frame and 3 inside.
    const CInsets margin = GetInteriorInsets();
    const CInsets line = GetFrameInsets(mFrame.kind);
    // An odd pixel goes outside the frame.
    const auto outside = [&](int32_t CInsets::*side) { return (margin.*side - line.*side + 1) / 2; };
    return GetImage().Inset(
        {outside(&CInsets::left), outside(&CInsets::top), outside(&CInsets::right), outside(&CInsets::bottom)});
}

void CFramePane::DrawContent(const CDrawRequest& request)
{
    if (mFrame.kind == kFrameEmpty)
        return DrawFrameBackground(request);

    const CRect outline = GetFrameOutline();
    const CFrameGraphic frame(outline, mFrame.kind);
    // A plain frame covers its whole ring, so the background is left out there and those pixels
    // aren't painted twice. A themed frame isn't counted on to cover anything, and gets background
    // beneath all of it.
    const CRegion opaque = frame.IsThemed() ? CRegion() : CRegion(outline) - frame.GetInteriorRect();
    if (const CRegion background = request.region - opaque; !background.IsEmpty())
        DrawFrameBackground({request, background});
    // The frame comes after the background, which would otherwise paint over a themed one.
    request.port.DrawGraphicObject(frame);
}

} // namespace Orvalo
