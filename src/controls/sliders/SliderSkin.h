// The measures and the pictures of each style of slider.
#pragma once

#include "graphics/skin/DrawTools.h"
#include "layout/options/ControlOptions.h"
#include "layout/options/SliderOptions.h"

namespace Orvalo {

// Distances from an edge; `to` lies outside.
struct SkinSpan {
    int32_t from;
    int32_t to;
};

struct GrooveImages {
    using Getter = const CImageRef& (CDrawTools::*)();
    Getter startCap, middle, endCap;
};

// By the way that the thumb points.
struct ThumbImages {
    using Getter = const CStateImageSet& (CDrawTools::*)();
    Getter up, down, left, right;
};

struct SliderSkin {
    // Along the track
    int32_t endInset;   // from each end to the last position, and to the fill
    SkinSpan caps;      // from each end
    int32_t thumbReach; // to each side of the position

    // Across it, from the edge that it lies against
    int32_t thickness;
    SkinSpan groove;
    SkinSpan fill;
    SkinSpan thumb;

    GrooveImages horizontalGroove;
    GrooveImages verticalGroove;
    ThumbImages thumbs;
};

const SliderSkin& GetSliderSkin(SliderStyle style, ControlSize size);

} // namespace Orvalo
