#include "graphics/skin/FrameGraphic.h"

#include "graphics/ports/SystemPort.h"
#include "graphics/skin/DrawTools.h"
#include "graphics/skin/Theme.h"

namespace Orvalo {
namespace {

constexpr CInsets kHairline = CInsets::All(1);
constexpr int32_t kDividerThickness = 2;

bool IsDivider(FrameKind kind)
{
    return kind >= kDividerLeft && kind <= kDividerTopBottom;
}

// The lower fill takes the two corners where the halves meet.
void DrawBevel(CSystemPort& port, const CRect& rect, const CFill& upper, const CFill& lower)
{
    port.FillFrameSides(rect, kHairline, {&upper, &upper, &lower, &lower}, FrameCorners::kBottomRight);
}

void DrawSunken(CSystemPort& port, const CRect& rect)
{
    DrawBevel(port, rect, GetDrawTools().GetShadowFill(), GetDrawTools().GetHilightFill());
}

void DrawRaised(CSystemPort& port, const CRect& rect)
{
    const CFill* light = &GetDrawTools().GetHilightFill();
    const CFill* dark = &GetDrawTools().GetShadowFill();
    port.FillFrameSides(rect, kHairline, {light, light, dark, dark}, FrameCorners::kTopLeft);
}

void DrawWell(CSystemPort& port, const CRect& rect)
{
    DrawSunken(port, rect);
    DrawBevel(port, rect.Inset(1), GetDrawTools().GetDarkShadowFill(), GetDrawTools().GetFaceFill());
}

void DrawEtched(CSystemPort& port, const CRect& rect)
{
    DrawSunken(port, rect);
    DrawBevel(port, rect.Inset(1), GetDrawTools().GetHilightFill(), GetDrawTools().GetShadowFill());
}

void DrawGroup(CSystemPort& port, const CRect& rect)
{
    if (const CThemeHandle theme(port, L"BUTTON"); theme.IsOpen())
        theme.DrawBackground(port.PrepareDC(), BP_GROUPBOX, GBS_NORMAL, rect);
    else
        DrawEtched(port, rect);
}

void DrawSoftRing(CSystemPort& port, const CRect& rect, const CFill& side, const CFill& corner)
{
    port.FillFramePieces(rect, kHairline, {&side, &corner, &side, &corner, &side, &corner, &side, &corner});
}

CColor Darkened(CColor color)
{
    const auto darken = [](uint8_t channel) { return static_cast<uint8_t>(channel * 3 / 4); };
    return CColor::FromRgb(darken(color.Red()), darken(color.Green()), darken(color.Blue()));
}

void DrawTargetRing(CSystemPort& port, const CRect& rect)
{
    CDrawTools& tools = GetDrawTools();
    DrawSoftRing(port, rect, tools.GetShadowFill(), tools.GetFaceFill());
    DrawSoftRing(port, rect.Inset(1), CFill(Darkened(tools.GetShadowColor())), tools.GetShadowFill());
}

void DrawThemedDivider(CSystemPort& port, const CRect& rect, const CInsets& edges, const CThemeHandle& theme)
{
    CDrawTools& tools = GetDrawTools();
    const int part = edges.Total().x > 0 ? TP_SEPARATOR : TP_SEPARATORVERT;
    const CFill line(theme.GetColor(part, TS_NORMAL, TMT_FILLCOLORHINT, tools.GetShadowColor()));
    const CInsets oneLine{edges.left / 2, edges.top / 2, edges.right / 2, edges.bottom / 2};
    port.FillFrame(rect.Inset(oneLine), oneLine, tools.GetFaceFill());
    port.FillFrame(rect, oneLine, line);
}

void DrawPlainDivider(CSystemPort& port, const CRect& rect, const CInsets& edges)
{
    const CRect inner = rect.Inset(edges);
    for (const CAxis axis : {CAxis::Horizontal(), CAxis::Vertical()}) {
        const CRect strips[] = {axis.WithSpan(rect, axis.Start(rect), axis.Start(inner)),
                                axis.WithSpan(rect, axis.End(inner), axis.End(rect))};
        for (const CRect& strip : strips) {
            if (!strip.IsEmpty())
                DrawSunken(port, strip);
        }
    }
}

void DrawDivider(CSystemPort& port, const CRect& rect, const CInsets& edges)
{
    if (const CThemeHandle theme(port, L"TOOLBAR"); theme.IsOpen())
        DrawThemedDivider(port, rect, edges, theme);
    else
        DrawPlainDivider(port, rect, edges);
}

} // namespace

CInsets GetFrameInsets(FrameKind kind)
{
    switch (kind) {
    case kFrameSolidDark:
    case kFrameSolidGray:
    case kFrameSolidLight:
    case kFrameOut3D:
    case kFrameIn3D:
        return kHairline;
    case kFrameScrollerWell:
    case kFrameEtched:
    case kFrameTargetRing:
        return CInsets::All(2);
    case kDividerLeft:
        return {.left = kDividerThickness};
    case kDividerTop:
        return {.top = kDividerThickness};
    case kDividerRight:
        return {.right = kDividerThickness};
    case kDividerBottom:
        return {.bottom = kDividerThickness};
    case kDividerLeftRight:
        return {.left = kDividerThickness, .right = kDividerThickness};
    case kDividerTopBottom:
        return {.top = kDividerThickness, .bottom = kDividerThickness};
    default:
        return IsThemedFrameKind(kind) ? GetFrameInsets(kFrameEtched) : CInsets{};
    }
}

CRect OutsetRectByFrame(const CRect& interior, FrameKind kind)
{
    return interior.Outset(GetFrameInsets(kind));
}

bool IsThemedFrameKind(FrameKind kind)
{
    return kind == kFramePrimaryGroup || kind == kFrameSecondaryGroup || kind == kFrameActiveBorder ||
           kind == kFrameDimBorder || kind == kFramePlacard;
}

void DrawFrameKind(CSystemPort& port, const CRect& rect, FrameKind kind)
{
    if (IsThemedFrameKind(kind))
        return DrawGroup(port, rect);
    if (IsDivider(kind))
        return DrawDivider(port, rect, GetFrameInsets(kind));

    switch (kind) {
    case kFrameSolidDark:
        return port.FillFrame(rect, kHairline, GetDrawTools().GetBlackFill());
    case kFrameSolidGray:
        return port.FillFrame(rect, kHairline, GetDrawTools().GetShadowFill());
    case kFrameSolidLight:
        return port.FillFrame(rect, kHairline, GetDrawTools().GetHilightFill());
    case kFrameOut3D:
        return DrawRaised(port, rect);
    case kFrameIn3D:
        return DrawSunken(port, rect);
    case kFrameScrollerWell:
        return DrawWell(port, rect);
    case kFrameEtched:
        return DrawEtched(port, rect);
    case kFrameTargetRing:
        return DrawTargetRing(port, rect);
    default:
        return;
    }
}

} // namespace Orvalo
