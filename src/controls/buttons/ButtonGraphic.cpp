#include "controls/buttons/ButtonGraphic.h"

#include "controls/buttons/FaceDrawing.h"
#include "graphics/skin/DrawTools.h"
#include "runtime/system/Module.h"

namespace Orvalo {
namespace {

// Without a theme, the plain faces keep a pixel away from their neighbours.
CRect DrawMargin(CSystemPort& port, const CRect& rect)
{
    return DrawRing(port, rect, GetDrawTools().GetFaceFill());
}

} // namespace

void CButtonGraphic::Draw(CSystemPort& port) const
{
    using G = CButtonGraphic;
    // By state, and then by value.
    static constexpr void (G::*kLooks[][3])(CSystemPort&) const = {
        {&G::DrawNormalOff, &G::DrawNormalOn, &G::DrawNormalMixed},
        {&G::DrawPressedOff, &G::DrawPressedOn, &G::DrawPressedMixed},
        {&G::DrawRolloverOff, &G::DrawRolloverOn, &G::DrawRolloverMixed},
        {&G::DrawInactiveOff, &G::DrawInactiveOn, &G::DrawInactiveMixed},
        {&G::DrawDisabledOff, &G::DrawDisabledOn, &G::DrawDisabledMixed},
        {&G::DrawDisabledInactiveOff, &G::DrawDisabledInactiveOn, &G::DrawDisabledInactiveMixed},
    };
    const SkinState state = mState <= SkinState::kDisabledInactive ? mState : SkinState::kNormal;
    const EButtonValue value = mValue <= kNeutral ? mValue : kOff;
    const auto look = kLooks[static_cast<size_t>(state)][value];
    (this->*look)(port);
}

bool CButtonGraphic::DrawThemed(CSystemPort& port, int themeState) const
{
    return DrawThemedToolFace(port, mRect, CThemeHandle(port, VSCLASS_TOOLBAR), themeState);
}

void CButtonGraphic::DrawNormalOff(CSystemPort& port) const
{
    if (!DrawThemed(port, TS_NORMAL))
        DrawFlatToolFace(port, mRect);
}

void CButtonGraphic::DrawNormalOn(CSystemPort& port) const
{
    if (!DrawThemed(port, TS_CHECKED))
        DrawSunkenToolFace(port, DrawMargin(port, mRect), false);
}

void CButtonGraphic::DrawPressedOff(CSystemPort& port) const
{
    if (!DrawThemed(port, TS_PRESSED))
        DrawSunkenToolFace(port, DrawMargin(port, mRect), false);
}

void CButtonGraphic::DrawRolloverOff(CSystemPort& port) const
{
    if (!DrawThemed(port, TS_HOT))
        DrawRaisedToolFace(port, DrawMargin(port, mRect));
}

void CButtonGraphic::DrawRolloverOn(CSystemPort& port) const
{
    if (!DrawThemed(port, TS_HOTCHECKED))
        DrawSunkenToolFace(port, DrawMargin(port, mRect), true);
}

void CButtonGraphic::DrawInactiveOff(CSystemPort& port) const
{
    if (!DrawThemed(port, TS_DISABLED))
        DrawFlatToolFace(port, mRect);
}

void CButtonGraphic::DrawInactiveOn(CSystemPort& port) const
{
    if (!DrawThemed(port, TS_DISABLED))
        DrawFlatToolFace(port, DrawRing(port, DrawMargin(port, mRect), GetDrawTools().GetShadowFill()));
}

CRect CToolButtonGraphic::GetContentRect() const
{
    const CRect content = CButtonGraphic::GetContentRect();
    return GetVisualState() == SkinState::kPressed ? content.Offset({1, 1}) : content;
}

void CBevelButtonGraphic::DrawNormalOff(CSystemPort& port) const
{
    if (DrawThemed(port, TS_HOT))
        return;
    CDrawTools& tools = GetDrawTools();
    const CRect edge = DrawRing(port, GetRect(), tools.GetBlackFill());
    DrawFlatToolFace(port, DrawEdge(port, edge, tools.GetHilightFill(), tools.GetShadowFill()));
}

void CBevelButtonGraphic::DrawNormalOn(CSystemPort& port) const
{
    if (DrawThemed(port, TS_HOTCHECKED))
        return;
    CDrawTools& tools = GetDrawTools();
    const CRect edge = DrawRing(port, GetRect(), tools.GetBlackFill());
    port.FillRectWith(DrawEdge(port, edge, tools.GetDarkShadowFill(), tools.GetShadowFill()), tools.GetShadowFill());
}

void CBevelButtonGraphic::DrawInactiveOff(CSystemPort& port) const
{
    if (!DrawThemed(port, TS_HOT))
        DrawFlatToolFace(port, DrawRing(port, GetRect(), GetDrawTools().GetShadowFill()));
}

bool CDisclosureButtonGraphic::IsFaceless() const
{
    return IsAppThemed();
}

CPoint CDisclosureButtonGraphic::GetBaseSize() const
{
    return IsAppThemed() ? CPoint{16, 17} : CPoint{15, 14};
}

void CDisclosureButtonGraphic::Draw(CSystemPort& port) const
{
    if (!IsFaceless())
        DrawFace(port);
    CDrawTools& tools = GetDrawTools();
    const bool isOpen = GetValue() == kOn || GetValue() == kNeutral;
    const CStateImageSet& glyph =
        isOpen ? tools.GetDiscloseChevronUpImageSet() : tools.GetDiscloseChevronDownImageSet();
    port.DrawImage(glyph.GetImageAt(GetVisualState()), GetRect());
}

// The glyph shows the value, so the face shows only the state.
void CDisclosureButtonGraphic::DrawFace(CSystemPort& port) const
{
    switch (GetVisualState()) {
    case SkinState::kNormal:
        return DrawNormalOff(port);
    case SkinState::kPressed:
        return DrawNormalOn(port);
    case SkinState::kRollover:
        return IsApplicationUnthemed() ? DrawRolloverOff(port) : DrawNormalOff(port);
    default:
        return DrawInactiveOff(port);
    }
}

} // namespace Orvalo
