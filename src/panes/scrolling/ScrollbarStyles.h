// The measures and the looks of the scroll bars that the framework draws itself. A number that names no style counts as
// the default one.
#pragma once

#include "graphics/ports/SystemPort.h"
#include "layout/options/SliderOptions.h"

namespace Orvalo {

enum class ScrollbarPart { kNone, kTrack, kThumb, kDecrementArrow, kIncrementArrow, kPageBefore, kPageAfter };

// Where the parts of a bar lie. One that has no range is all track.
struct ScrollbarParts {
    CAxis axis;
    CRect track{};
    CRect thumb{};
    CRect decrementArrow{};
    CRect incrementArrow{};

    // The page areas end at the thumb's edges or, `toCenter`, meet under it.
    CRect GetRect(ScrollbarPart part, bool toCenter = false) const;
    int32_t GetThumbOffset() const { return thumb.IsEmpty() ? 0 : axis.Start(thumb) - axis.Start(track); }
};

struct ScrollbarLook {
    ScrollbarStyle style;
    bool enabled;
    bool active;
    ScrollbarPart hot;
    ScrollbarPart pressed;
};

struct ScrollbarMetrics {
    int32_t thickness;
    int32_t arrowLength;
    int32_t minimumThumbLength;
    int32_t length;      // of a bar that is given none
    int32_t overlap = 0; // with the frame around a scroller
};

ScrollbarMetrics GetScrollbarMetrics(ScrollbarStyle style);

inline int32_t GetScrollbarStyleThickness(ScrollbarStyle style)
{
    return GetScrollbarMetrics(style).thickness;
}

inline int32_t GetScrollbarStyleLength(ScrollbarStyle style)
{
    return GetScrollbarMetrics(style).length;
}

inline int32_t GetScrollbarStyleOverlap(ScrollbarStyle style)
{
    return GetScrollbarMetrics(style).overlap;
}

void DrawScrollbar(CSystemPort& port, const ScrollbarParts& parts, const ScrollbarLook& look);

} // namespace Orvalo
