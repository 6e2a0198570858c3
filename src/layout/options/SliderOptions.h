// What sliders, dials and scroll bars can be told, in code and, by the same names, in a layout text.
#pragma once

#include "runtime/Flags.h"

#include <cstdint>

namespace Orvalo {

enum SliderStyle : uint32_t {
    kSlider_Standard,
    kSlider_Block,
    kSlider_Ambrey,
};

enum SliderOrientation : uint32_t {
    kSlider_AutoOrient,
    kSlider_Horizontal,
    kSlider_Vertical,
};

enum SliderTicks : uint32_t {
    kTicks_None,
    kTicks_OneLoc,
};

enum SliderFill : uint32_t {
    kSliderFill_None,
    kSliderFill_Custom,
    kSliderFill_SolidRGB,
    kSliderFill_SolidCMY,
    kSliderFill_SolidHSV,
    kSliderFill_GradientRGB,
    kSliderFill_GradientCMY,
    kSliderFill_GradientHSV,
};

enum AngleSliderOption : uint32_t {
    kAngleSlider_Default = 0,
    kAngleSlider_CCW = 0,
    kAngleSlider_CW = 1 << 0,
    kAngleSlider_BiDirectional = 1 << 1,
    kAngleSlider_PinValue = 1 << 2,
};
ORVALO_FLAGS(AngleSliderOption)
using AngleSliderOptions = Flags<AngleSliderOption>;

enum ScrollbarStyle : uint32_t {
    kScrollbarStyle_Default,
    kScrollbarStyle_Outline,
    kScrollbarStyle_Trestle,
    kScrollbarStyle_TrestleMini,
};

} // namespace Orvalo
