#include "controls/fields/DropFieldGraphic.h"

#include "controls/buttons/PopupGraphics.h"
#include "graphics/ports/SystemPort.h"
#include "graphics/skin/DrawTools.h"
#include "graphics/skin/Theme.h"

namespace Orvalo {
namespace {

constexpr CInsets kOnePixel = CInsets::All(1);

int GetButtonThemeState(SkinState state)
{
    switch (state) {
    case SkinState::kNormal:
        return CBXS_NORMAL;
    case SkinState::kRollover:
        return CBXS_HOT;
    case SkinState::kPressed:
        return CBXS_PRESSED;
    default:
        return CBXS_DISABLED;
    }
}

CRect RightEndOf(const CRect& rect, int32_t width)
{
    return {rect.right - width, rect.top, rect.right, rect.bottom};
}

} // namespace

void CDropFieldGraphic::Draw(CSystemPort& port) const
{
    if (!DrawThemed(port))
        DrawClassic(port);
}

bool CDropFieldGraphic::LooksEnabled() const
{
    return GetButtonThemeState(mState) != CBXS_DISABLED;
}

bool CDropFieldGraphic::DrawThemed(CSystemPort& port) const
{
    const CThemeHandle field(port, L"EDIT");
    const CThemeHandle button(port, L"COMBOBOX");
    if (!field.IsOpen() || !button.IsOpen())
        return false;
    field.DrawBackground(port.GetDC(), EP_EDITTEXT, LooksEnabled() ? ETS_NORMAL : ETS_DISABLED, mRect);
    button.DrawBackground(port.GetDC(), CP_DROPDOWNBUTTON, GetButtonThemeState(mState),
                          RightEndOf(mRect.Inset(1), kButtonWidth));
    return true;
}

void CDropFieldGraphic::DrawClassic(CSystemPort& port) const
{
    CDrawTools& tools = GetDrawTools();
    const CFill& face = tools.GetFaceFill();
    const CFill& shadow = tools.GetShadowFill();
    const CFill& hilight = tools.GetHilightFill();
    const CRect inner = mRect.Inset(1);
    const CRect button = RightEndOf(inner, kButtonWidth + 1);

    if (LooksEnabled()) {
        const SkinState state = mState == SkinState::kPressed ? SkinState::kPressed : SkinState::kNormal;
        port.FillRectWith(inner, tools.GetWindowFill());
        port.DrawGraphicObject(CPopupGraphic(button, ArrowDirection::kRight, state));
        port.FillFrameSides(mRect, kOnePixel, {&shadow, &shadow, &hilight, &hilight});
        port.FillFrame(inner, kOnePixel, tools.GetBlackFill());
    } else {
        port.FillRectWith(mRect, face);
        port.DrawGraphicObject(CPopupGraphic(button, ArrowDirection::kRight, SkinState::kInactive));
        port.FillFrame(inner, kOnePixel, shadow);
    }
}

} // namespace Orvalo
