// Colours given as hue, saturation and value, each a byte. The hue's 256 steps go once round the circle, from red.
#pragma once

#include <cstdint>

namespace Orvalo {

struct RgbBytes {
    uint8_t red;
    uint8_t green;
    uint8_t blue;

    friend constexpr bool operator==(RgbBytes, RgbBytes) = default;
};

RgbBytes HsvToRgb(uint8_t hue, uint8_t saturation, uint8_t value);

} // namespace Orvalo
