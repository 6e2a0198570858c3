#include "controls/buttons/FaceDrawing.h"

#include "graphics/skin/DrawTools.h"

namespace Orvalo {

CRect DrawRing(CSystemPort& port, const CRect& rect, const CFill& fill)
{
    port.FillFrame(rect, CInsets::All(1), fill);
    return rect.Inset(1);
}

CRect DrawEdge(CSystemPort& port, const CRect& rect, const CFill& upper, const CFill& lower, FrameCorners corners)
{
    port.FillFrameSides(rect, CInsets::All(1), {&upper, &upper, &lower, &lower}, corners);
    return rect.Inset(1);
}

bool DrawThemedToolFace(CSystemPort& port, const CRect& rect, const CThemeHandle& theme, int themeState)
{
    if (!theme.IsOpen())
        return false;
    DrawFlatToolFace(port, rect);
    theme.DrawBackground(port.PrepareDC(), TP_BUTTON, themeState, rect);
    return true;
}

void DrawFlatToolFace(CSystemPort& port, const CRect& rect)
{
    port.FillRectWith(rect, GetDrawTools().GetFaceFill());
}

void DrawRaisedToolFace(CSystemPort& port, const CRect& rect)
{
    CDrawTools& tools = GetDrawTools();
    const CRect inside =
        DrawEdge(port, rect, tools.GetHilightFill(), tools.GetDarkShadowFill(), FrameCorners::kBottomRight);
    DrawFlatToolFace(port, inside);
}

void DrawSunkenToolFace(CSystemPort& port, const CRect& rect, bool hot)
{
    CDrawTools& tools = GetDrawTools();
    const CRect inside = DrawEdge(port, rect, tools.GetBlackFill(), tools.GetShadowFill());
    port.FillRectWith(inside, hot ? tools.GetFaceFill() : tools.GetWindowFill());
}

} // namespace Orvalo
