/*
 * Lays out and draws a strip with two icon buttons at its left and a framed text field with an
 * arrow filling the rest, all measured from the panel's bounds. The buttons are child views made
 * in the constructor, while the panel draws the field itself and hands presses on it to the popup
 * base class. SetZoom and SetUnderlined store a value and invalidate the field, and the text is
 * formatted when the field is drawn.
 */
#include "controls/zoom/ZoomPanel.h"

#include "controls/fields/DropFieldGraphic.h"
#include "graphics/skin/DrawTools.h"
#include "layout/AttributeReaders.h"
#include "layout/LayoutConstants.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/text/NumberText.h"
#include "views/tree/Context.h"
#include "views/tree/SizeBox.h"

namespace Orvalo {
namespace {

constexpr int32_t kButtonWidth = 19;
constexpr int32_t kFreeHeight = 18;
constexpr int32_t kFieldFrame = 2;

} // namespace

CZoomPanel::CZoomPanel(CView& supervisor, const PaneSetup& setup, bool inScrollGap)
    : CMenuPopup(supervisor, setup), mInScrollGap(inScrollGap)
{
    // The buttons cover 0 to 19 and 19 to 38 from the left edge. GetTextRect starts the field at
    // the same 38, so the two must change together.
    AddButton(0, kBind_FixedBottomLeft, Ids::kZoomPanelDecButton, "ZoomMinus.png", {2, 0});
    AddButton(kButtonWidth, kBind_FixedBottomRight, Ids::kZoomPanelIncButton, "ZoomPlus.png", {});
}

CZoomPanel::CZoomPanel(CView& supervisor, const UlaLayoutRecord& record)
    : CZoomPanel(supervisor, ReadPaneSetup(supervisor, record), ReadInScrollGap(record))
{
}

void CZoomPanel::AddButton(int32_t left, ViewBindings binding, CObjID id, const CString& icon, CPoint iconOffset)
{
    const CRect frame = CRect::At(GetBounds().TopLeft() + CPoint{left, 0}, {kButtonWidth, GetBounds().Height()});
    AddChild<CIconButton>(PaneSetup{.frame = frame, .binding = binding, .id = id}, CStateImageSet(icon), iconOffset,
                          ButtonSetup{.style = kButtonStyle_None});
}

CPoint CZoomPanel::GetNaturalSize(bool inScrollGap)
{
    // Outside a scroll gap the panel is one unit wider, 113 by 18. In a gap it is 112 wide, and
    // its height follows the scroll bar.
    return inScrollGap ? CPoint{kZoomPanel_DefaultWidth, GetScrollBarThickness()}
                       : CPoint{kZoomPanel_DefaultWidth + 1, kFreeHeight};
}

bool CZoomPanel::ReadInScrollGap(const UlaLayoutRecord& record)
{
    return ReadBoolAttribute(record, "in_scroll_gap");
}

void CZoomPanel::RegisterConstants(UlaLayoutRecord& record)
{
    DefineLayoutConstants(record, {ORVALO_LAYOUT_CONSTANT(kZoomPanel_DefaultWidth)});
}

void CZoomPanel::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    // Reads the same attribute as the record constructor, so the default size fits the kind of
    // panel that gets built.
    SetDefaultSize(record, GetNaturalSize(ReadInScrollGap(record)));
}

void CZoomPanel::SetZoom(double zoom)
{
    // The exchange stores the new zoom and yields the old one, so setting an equal value causes no
    // redraw.
    if (std::exchange(mZoom, zoom) != zoom)
        InvalidateText();
}

CString CZoomPanel::GetZoomText() const
{
    // A zoom of 0.5 reaches the text as 50, in the place of ^0.
    return Localized("$$$/Orvalo/ZoomPanel/ZoomStr=^0%", RealToString(mZoom * 100, 1, RealFormat::kShortest));
}

void CZoomPanel::SetUnderlined(bool underlined)
{
    if (std::exchange(mIsUnderlined, underlined) != underlined)
        InvalidateText();
}

void CZoomPanel::InvalidateText()
{
    // A hidden panel can skip this, because DrawZoomText formats the current value when it next
    // draws.
    if (IsVisible())
        InvalidateExposedRegion(GetTextRect());
}

CIconButton* CZoomPanel::GetDecButton() const
{
    return FindDescendant<CIconButton>(Ids::kZoomPanelDecButton);
}

CIconButton* CZoomPanel::GetIncButton() const
{
    return FindDescendant<CIconButton>(Ids::kZoomPanelIncButton);
}

CRect CZoomPanel::GetBackImageRect() const
{
    return CRect::At(GetBounds().TopLeft(), {2 * kButtonWidth, kFreeHeight});
}

CRect CZoomPanel::GetTextRect() const
{
    return GetBounds().Inset({.left = 2 * kButtonWidth});
}

CRect CZoomPanel::GetDropDownRect() const
{
    // Insetting the left side by the width less w leaves a strip w wide at the right end. Here w
    // is the arrow button plus the field's frame.
    return GetBounds().Inset({.left = GetBounds().Width() - CDropFieldGraphic::kButtonWidth - kFieldFrame});
}

ViewBackground CZoomPanel::GetBackgroundFill() const
{
    return GetContext() ? GetContext()->GetBackgroundFill() : CMenuPopup::GetBackgroundFill();
}

void CZoomPanel::DrawContent(const CDrawRequest& request)
{
    CSystemPort& port = request.port;
    // In a gap the panel paints its own background. Elsewhere the supervisor's drawing shows
    // behind it.
    if (mInScrollGap)
        port.FillRegionWith(request.region, GetDrawTools().GetFaceFill());
    else
        DrawSupervisorBehind(request);
    // A scroll gap is lower than the image, and cuts off its margins.
    port.DrawImage(mBackImage.GetNormalImage(),
                   GetBackImageRect().Intersection(GetBounds()).Centered(mBackImage.GetSize()));
    // The field goes over the background and the text over the field, so this order must stay.
    port.DrawGraphicObject(CDropFieldGraphic(GetTextRect(), GetSkinState()));
    DrawZoomText(port);
}

void CZoomPanel::DrawZoomText(CSystemPort& port) const
{
    CFont font = GetDrawTools().GetUISmallFont();
    if (mIsUnderlined)
        font.SetStyle(FontStyle::kUnderline);
    // In a panel 112 wide the field has 74. The text gets that less the arrow button's width, and
    // less 2 more on each side.
    const CRect box = GetTextRect().Inset({.right = CDropFieldGraphic::kButtonWidth}).Inset(kFieldFrame);
    port.DrawTextInRectWithFont(GetZoomText(), box, font, kAlign_Center, kAlign_Center,
                                TextOptions().With(TextOption::kDisabled, !IsEnabled() || !IsActive()));
}

void CZoomPanel::OnPrimaryDown(const MouseEvent& event)
{
    // The whole field opens the menu, although only the arrow lights up under the pointer. Presses
    // elsewhere on the panel are ignored here.
    if (GetTextRect().Contains(event.point))
        CMenuPopup::OnPrimaryDown(event);
}

} // namespace Orvalo
