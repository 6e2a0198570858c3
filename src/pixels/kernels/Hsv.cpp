/*
 * Converts a colour in integer arithmetic, by working out a few levels and letting the hue's
 * sector decide which channel gets which.
 */
#include "pixels/kernels/Hsv.h"

namespace Orvalo {

RgbBytes HsvToRgb(uint8_t hue, uint8_t saturation, uint8_t value)
{
    if (saturation == 0)
        return {value, value, value};

    constexpr int kSectorCount = 6;
    constexpr int kSectorWidth = 43;
    const auto dimmedBy = [&](int amount) {
        return static_cast<uint8_t>(((65535 - amount * saturation) * value) >> 16);
    };
    // A hue of 100 falls in sector 2, 14 steps in, so along is 84. It reaches 252 at most, and the
    // last sector has just 41 hues, so the index stays below six.
    const int along = hue % kSectorWidth * kSectorCount;
    const uint8_t falling = dimmedBy(along);
    const uint8_t rising = dimmedBy(255 - along);
    const auto lowest = static_cast<uint8_t>(((255 - saturation) * value) >> 8);

    const RgbBytes sectors[kSectorCount] = {
        {value, rising, lowest},  {falling, value, lowest}, {lowest, value, rising},
        {lowest, falling, value}, {rising, lowest, value},  {value, lowest, falling},
    };
    return sectors[hue / kSectorWidth];
}

} // namespace Orvalo
