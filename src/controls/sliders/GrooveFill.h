// The colour that a slider may show in its groove: one colour, a gradient between two, or whatever a function gives.
#pragma once

#include "layout/options/SliderOptions.h"
#include "runtime/Color.h"

#include <functional>

namespace Orvalo {

struct UlaLayoutRecord;

// `fraction` runs from 0 at the minimum's end to 1 at the other.
using FillFunction = std::function<CColor(double fraction)>;

struct GrooveFill {
    SliderFill kind = kSliderFill_None;
    // Their red, green and blue bytes stand for the three channels of the kind's colour model.
    CColor color1{0xFF000000};
    CColor color2{0xFFFFFFFF};
    FillFunction function{}; // for `kSliderFill_Custom`

    bool IsEmpty() const { return kind == kSliderFill_None; }
    // Functions cannot be compared, so a fill that has one is like no other.
    bool IsSameAs(const GrooveFill& other) const;
    CColor ColorAt(double fraction) const;
};

GrooveFill ReadGrooveFill(const UlaLayoutRecord& record);

} // namespace Orvalo
