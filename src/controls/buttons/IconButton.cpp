#include "controls/buttons/IconButton.h"

#include "layout/NamedAttributes.h"

namespace Orvalo {

CIconButton::CIconButton(CView& supervisor, const PaneSetup& setup, const CStateImageSet& icon, CPoint iconOffset,
                         const ButtonSetup& button)
    : CButton(supervisor, setup, button), mIcon(icon), mIconOffset(iconOffset)
{
}

CIconButton::CIconButton(CView& supervisor, const UlaLayoutRecord& record)
    : CButton(supervisor, record), mIcon(ReadIconAttribute(record)), mIconOffset(ReadIconOffsetAttributes(record))
{
}

void CIconButton::SetIcon(const CStateImageSet& icon, bool now)
{
    mIcon = icon;
    DrawExposedNow(now);
}

void CIconButton::SetIconOffset(CPoint offset, bool now)
{
    mIconOffset = offset;
    DrawExposedNow(now);
}

void CIconButton::DrawButtonContent(const CDrawRequest& request, const CRect& content)
{
    DrawIconIn(request.port, content, GetVisualState());
}

void CIconButton::DrawIconIn(CSystemPort& port, const CRect& area, SkinState state) const
{
    port.DrawImageAligned(mIcon.GetImageAt(state), area.Center() + mIconOffset, kCentered);
}

} // namespace Orvalo
