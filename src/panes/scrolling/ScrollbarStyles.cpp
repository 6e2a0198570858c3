#include "panes/scrolling/ScrollbarStyles.h"

#include "controls/native/ScrollBar.h"
#include "graphics/skin/DrawTools.h"

namespace Orvalo {
namespace {

using enum ScrollbarPart;
using SkinImage = const CStateImageSet& (CDrawTools::*)();

// The images of a style, for one orientation.
struct Skin {
    SkinImage track, decrementArrow, incrementArrow, thumbStart, thumbMiddle, thumbEnd, grip;
};

constexpr Skin kTrestleHorizontal{
    &CDrawTools::GetTSB1HTrackImageSet,    &CDrawTools::GetTSB1HBtnLeftImageSet,
    &CDrawTools::GetTSB1HBtnRightImageSet, &CDrawTools::GetTSB1HThumbLeftImageSet,
    &CDrawTools::GetTSB1HThumbMidImageSet, &CDrawTools::GetTSB1HThumbRightImageSet,
    &CDrawTools::GetTSB1HGripImageSet,
};
constexpr Skin kTrestleVertical{
    &CDrawTools::GetTSB1VTrackImageSet,    &CDrawTools::GetTSB1VBtnUpImageSet,
    &CDrawTools::GetTSB1VBtnDownImageSet,  &CDrawTools::GetTSB1VThumbTopImageSet,
    &CDrawTools::GetTSB1VThumbMidImageSet, &CDrawTools::GetTSB1VThumbBottomImageSet,
    &CDrawTools::GetTSB1VGripImageSet,
};
constexpr Skin kMiniHorizontal{
    &CDrawTools::GetSBHBackgroundImageSet, &CDrawTools::GetSBHBtnLeftImageSet,  &CDrawTools::GetSBHBtnRightImageSet,
    &CDrawTools::GetSBHThumbLeftImageSet,  &CDrawTools::GetSBHThumbMidImageSet, &CDrawTools::GetSBHThumbRightImageSet,
};
constexpr Skin kMiniVertical{
    &CDrawTools::GetSBVBackgroundImageSet, &CDrawTools::GetSBVBtnUpImageSet,    &CDrawTools::GetSBVBtnDownImageSet,
    &CDrawTools::GetSBVThumbTopImageSet,   &CDrawTools::GetSBVThumbMidImageSet, &CDrawTools::GetSBVThumbBottomImageSet,
};

constexpr int32_t kThumbCapLength = 3;
// From the thumb's middle pixel, along the bar and across it.
constexpr int32_t kGripReachAlong = 3;
constexpr int32_t kGripReachAcross = 2;

CRect GetGripRect(const CRect& thumb, CAxis axis)
{
    const CPoint reach = axis.Point(kGripReachAlong, kGripReachAcross);
    return CRect::At(thumb.Center(), {1, 1}).Inset(-reach.x, -reach.y);
}

void DrawSkinned(CSystemPort& port, const ScrollbarParts& parts, const ScrollbarLook& look, const Skin& skin)
{
    const auto draw = [&](SkinImage image, const CRect& rect, ScrollbarPart part) {
        const bool reacts = part != kTrack;
        const CStateImageSet& looks = (GetDrawTools().*image)();
        port.DrawImage(
            looks.GetImageFor(look.enabled, look.active, reacts && part == look.pressed, reacts && part == look.hot),
            rect);
    };

    const CRect whole = parts.track.Union(parts.decrementArrow).Union(parts.incrementArrow);
    port.FillRectWith(whole, GetDrawTools().GetWhiteFill());
    draw(skin.track, parts.track, kTrack);
    draw(skin.decrementArrow, parts.decrementArrow, kDecrementArrow);
    draw(skin.incrementArrow, parts.incrementArrow, kIncrementArrow);
    if (parts.thumb.IsEmpty())
        return;

    const CAxis axis = parts.axis;
    const int32_t start = axis.Start(parts.thumb);
    const int32_t end = axis.End(parts.thumb);
    draw(skin.thumbStart, axis.WithSpan(parts.thumb, start, start + kThumbCapLength), kThumb);
    draw(skin.thumbMiddle, axis.WithSpan(parts.thumb, start + kThumbCapLength, end - kThumbCapLength), kThumb);
    draw(skin.thumbEnd, axis.WithSpan(parts.thumb, end - kThumbCapLength, end), kThumb);
    if (skin.grip && look.enabled && look.active)
        draw(skin.grip, GetGripRect(parts.thumb, axis), kThumb);
}

// The styles without a skin only mark out the parts, in signal colours.
void DrawPlain(CSystemPort& port, const ScrollbarParts& parts, const ScrollbarLook& look)
{
    constexpr CColor kYellow(0xFFFFFF00), kBlue(0xFF0000FF), kRed(0xFFFF0000);
    constexpr CColor kPressed(0xFFFF00FF), kHot(0xFF00FF00);
    constexpr std::pair<ScrollbarPart, std::optional<CColor>> kBackToFront[] = {
        {kTrack, kYellow},        {kPageBefore, {}},        {kPageAfter, {}},
        {kDecrementArrow, kBlue}, {kIncrementArrow, kBlue}, {kThumb, kRed},
    };
    for (const auto& [part, atRest] : kBackToFront) {
        if (const std::optional<CColor> color = part == look.pressed ? kPressed : part == look.hot ? kHot : atRest)
            port.FillRectWith(parts.GetRect(part, true), CFill(*color));
    }
}

} // namespace

CRect ScrollbarParts::GetRect(ScrollbarPart part, bool toCenter) const
{
    const int32_t center = axis.Along(thumb.Center());
    switch (part) {
    case kTrack:
        return track;
    case kThumb:
        return thumb;
    case kDecrementArrow:
        return decrementArrow;
    case kIncrementArrow:
        return incrementArrow;
    case kPageBefore:
        return thumb.IsEmpty() ? CRect{}
                               : axis.WithSpan(track, axis.Start(track), toCenter ? center : axis.Start(thumb));
    case kPageAfter:
        return thumb.IsEmpty() ? CRect{} : axis.WithSpan(track, toCenter ? center : axis.End(thumb), axis.End(track));
    default:
        return {};
    }
}

ScrollbarMetrics GetScrollbarMetrics(ScrollbarStyle style)
{
    constexpr int32_t length = GetDefaultScrollBarLength();
    switch (style) {
    case kScrollbarStyle_Trestle:
        return {.thickness = 15, .arrowLength = 14, .minimumThumbLength = 15, .length = length};
    case kScrollbarStyle_TrestleMini:
        return {.thickness = 9, .arrowLength = 8, .minimumThumbLength = 8, .length = length};
    default:
        return {.thickness = GetScrollBarThickness(), .arrowLength = 18, .minimumThumbLength = 18, .length = length};
    }
}

void DrawScrollbar(CSystemPort& port, const ScrollbarParts& parts, const ScrollbarLook& look)
{
    const bool vertical = parts.axis.IsVertical();
    switch (look.style) {
    case kScrollbarStyle_Trestle:
        return DrawSkinned(port, parts, look, vertical ? kTrestleVertical : kTrestleHorizontal);
    case kScrollbarStyle_TrestleMini:
        return DrawSkinned(port, parts, look, vertical ? kMiniVertical : kMiniHorizontal);
    default:
        return DrawPlain(port, parts, look);
    }
}

} // namespace Orvalo
