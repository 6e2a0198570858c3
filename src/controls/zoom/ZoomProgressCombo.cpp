/*
 * Puts a zoom panel of natural width at the left and a progress bar in the remaining width, over a
 * ring and a fill that it draws itself. The scroll gap flag goes on to the panel and also decides
 * the minimum size and the outline. The children are looked up by id on request, not kept in
 * members.
 */
#include "controls/zoom/ZoomProgressCombo.h"

#include "controls/buttons/FaceDrawing.h"
#include "graphics/skin/DrawTools.h"
#include "layout/LayoutConstants.h"
#include "runtime/messages/FrameworkIds.h"

namespace Orvalo {

CZoomProgressCombo::CZoomProgressCombo(CView& supervisor, const PaneSetup& setup, bool inScrollGap)
    : CPane(supervisor, setup), mInScrollGap(inScrollGap)
{
    const CRect bounds = GetImage();
    // With bounds from 0 to 232 in a scroll gap, the panel takes 0 to 112 and the bar 113 to 231,
    // which leaves one unit free on either side of the bar.
    const CRect panel = CRect::At(bounds.TopLeft(), {CZoomPanel::GetNaturalSize(inScrollGap).x, bounds.Height()});
    const int32_t barTop = bounds.top + 2;
    const CRect bar{panel.right + 1, barTop, bounds.right - 1, barTop + CSystemProgress::kDefaultSize.y};

    // The panel follows changes of height and the bar changes of width, so extra width goes to the
    // bar.
    AddChild<CZoomPanel>(
        PaneSetup{.frame = panel, .binding = kBind_YSizeable | kBind_Left, .id = Ids::kZoomProgressComboZoom},
        inScrollGap);
    AddChild<CSystemProgress>(
        PaneSetup{.frame = bar, .binding = kBind_XSizeable | kBind_Top, .id = Ids::kZoomProgressComboProgress});
}

CZoomProgressCombo::CZoomProgressCombo(CView& supervisor, const UlaLayoutRecord& record)
    : CZoomProgressCombo(supervisor, ReadPaneSetup(supervisor, record), CZoomPanel::ReadInScrollGap(record))
{
}

CPoint CZoomProgressCombo::GetNaturalSize(bool inScrollGap)
{
    return CZoomPanel::GetNaturalSize(inScrollGap) + CPoint{kProgressWidth, 0};
}

void CZoomProgressCombo::RegisterConstants(UlaLayoutRecord& record)
{
    DefineLayoutConstants(record, {ORVALO_LAYOUT_CONSTANT(kZoomCombo_DefaultWidth)});
}

void CZoomProgressCombo::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    SetDefaultSize(record, GetNaturalSize(CZoomPanel::ReadInScrollGap(record)));
}

CZoomPanel* CZoomProgressCombo::GetZoomPanel() const
{
    return FindDescendant<CZoomPanel>(Ids::kZoomProgressComboZoom);
}

CSystemProgress* CZoomProgressCombo::GetProgress() const
{
    return FindDescendant<CSystemProgress>(Ids::kZoomProgressComboProgress);
}

void CZoomProgressCombo::DrawContent(const CDrawRequest& request)
{
    // The ring comes first because it returns the area inside it, which is then filled.
    const CRect inside = DrawRing(request.port, GetOutlineRect(), GetDrawTools().GetShadowFill());
    request.port.FillRectWith(inside, GetBackgroundFill().fill);
}

} // namespace Orvalo
