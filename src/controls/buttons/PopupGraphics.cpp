/*
 * Draws popup faces from the outside in: each ring or edge returns the rectangle in which the next
 * step draws. The arrow goes on last, over the finished face. A flyout is a single image, picked
 * by control size and state.
 */
#include "controls/buttons/PopupGraphics.h"

#include "controls/buttons/FaceDrawing.h"
#include "graphics/skin/DrawTools.h"

namespace Orvalo {
namespace {

const CStateImageSet& GetArrowImages(ArrowDirection direction)
{
    CDrawTools& tools = GetDrawTools();
    switch (direction) {
    case ArrowDirection::kUp:
        return tools.GetPopupUpArrowSmImageSet();
    case ArrowDirection::kRight:
        return tools.GetPopupRtArrowSmImageSet();
    case ArrowDirection::kLeft:
        return tools.GetPopupLfArrowSmImageSet();
    default:
        return tools.GetPopupDnArrowSmImageSet();
    }
}

} // namespace

void CPopupGraphic::Draw(CSystemPort& port) const
{
    DrawFace(port);
    // The arrow image is the normal one in every state; only the face and the arrow's place show a
    // press.
    port.DrawImageAligned(GetArrowImages(mDirection).GetNormalImage(), GetArrowCenter(), kCentered);
}

void CPopupGraphic::DrawFace(CSystemPort& port) const
{
    CDrawTools& tools = GetDrawTools();
    // This goes by the order of SkinState: kInactive and whatever follows it get a flat face
    // inside one shadow ring.
    if (mState >= SkinState::kInactive)
        return DrawFlatToolFace(port, DrawRing(port, mRect, tools.GetShadowFill()));

    const CRect edge = DrawRing(port, mRect, tools.GetBlackFill());
    const CFill& upper = mState == SkinState::kPressed ? tools.GetShadowFill() : tools.GetHilightFill();
    DrawFlatToolFace(port, DrawEdge(port, edge, upper, tools.GetShadowFill()));
}

CPoint CPopupGraphic::GetArrowCenter() const
{
    CPoint center = mRect.Inset({.right = 1, .bottom = 1}).Center();
    // The shifts add up: a right arrow on a pressed button moves 2 across and 1 down.
    if (mDirection == ArrowDirection::kRight)
        center.x += 1;
    return mState == SkinState::kPressed ? center + CPoint{1, 1} : center;
}

void CFlyoutGraphic::Draw(CSystemPort& port) const
{
    CDrawTools& tools = GetDrawTools();
    const CStateImageSet& images =
        mSize == kControlSize_Small ? tools.GetIconTabFlyoutImageSet() : tools.GetKEAFlyoutImageSet();
    port.DrawImage(images.GetImageAt(mState), mRect);
}

} // namespace Orvalo
