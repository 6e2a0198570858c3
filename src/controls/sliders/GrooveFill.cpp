/*
 * Turns a fill's kind, its two colours and a fraction along the groove into one colour. The
 * gradients mix channel by channel in the colour model of their kind, and only the mixture is
 * converted to RGB. Both a kind without a case of its own and a custom fill without a function
 * give middle gray.
 */
#include "controls/sliders/GrooveFill.h"

#include "layout/NamedAttributes.h"
#include "pixels/kernels/Hsv.h"
#include "runtime/Rounding.h"

namespace Orvalo {
namespace {

constexpr CColor kMidGray = CColor::FromRgb(128, 128, 128);

CColor Mix(CColor from, CColor to, double fraction)
{
    // The fraction has to lie between 0 and 1. At 1.5, mixing 0 and 200 gives 300, which the cast
    // wraps to 44.
    const auto mix = [fraction](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(RoundToInteger(a * (1 - fraction) + b * fraction));
    };
    return CColor::FromRgb(mix(from.Red(), to.Red()), mix(from.Green(), to.Green()), mix(from.Blue(), to.Blue()));
}

CColor Opaque(CColor color)
{
    return CColor::FromRgb(color.Red(), color.Green(), color.Blue());
}

CColor FromCmy(CColor inks)
{
    // Inverting flips the alpha byte too: 0xFFFF0000 becomes 0x0000FFFF. `Opaque` therefore
    // rebuilds the colour from its three channels.
    return Opaque(CColor(~inks.argb));
}

CColor FromHsv(CColor hsv)
{
    const RgbBytes rgb = HsvToRgb(hsv.Red(), hsv.Green(), hsv.Blue());
    return CColor::FromRgb(rgb.red, rgb.green, rgb.blue);
}

} // namespace

bool GrooveFill::IsSameAs(const GrooveFill& other) const
{
    return kind == other.kind && color1 == other.color1 && color2 == other.color2 && !function && !other.function;
}

CColor GrooveFill::ColorAt(double fraction) const
{
    switch (kind) {
    case kSliderFill_Custom:
        return function ? Opaque(function(fraction)) : kMidGray;
    case kSliderFill_SolidRGB:
        return Opaque(color1);
    case kSliderFill_SolidCMY:
        return FromCmy(color1);
    case kSliderFill_SolidHSV:
        return FromHsv(color1);
    case kSliderFill_GradientRGB:
        return Mix(color1, color2, fraction);
    case kSliderFill_GradientCMY:
        return FromCmy(Mix(color1, color2, fraction));
    case kSliderFill_GradientHSV:
        // The hue is mixed as a plain number and does not go round the circle: halfway from 250 to
        // 10 lies 130.
        return FromHsv(Mix(color1, color2, fraction));
    default:
        return kMidGray;
    }
}

GrooveFill ReadGrooveFill(const UlaLayoutRecord& record)
{
    const GrooveFill defaults;
    return {ReadSliderFillAttribute(record, defaults.kind), ReadColor1Attribute(record, defaults.color1),
            ReadColor2Attribute(record, defaults.color2)};
}

} // namespace Orvalo
