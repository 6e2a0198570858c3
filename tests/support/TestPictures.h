// Pictures for the stand-in host, and ways to print them in failures.
#pragma once

#include "standin/Picture.h"

#include <cmath>
#include <ostream>

namespace StandIn {

inline std::ostream& operator<<(std::ostream& stream, const PixelFormat& format)
{
    return stream << format.bits << "-bit " << (format.colorPlanes == 1 ? "grey" : "RGB")
                  << (format.hasAlpha ? " with alpha" : "");
}

inline std::ostream& operator<<(std::ostream& stream, const Picture& picture)
{
    return stream << picture.Width() << " x " << picture.Height() << ", " << picture.Format();
}

} // namespace StandIn

namespace Testing {

inline constexpr StandIn::PixelFormat kRgb8{3, false, 8};
inline constexpr StandIn::PixelFormat kRgba8{3, true, 8};
inline constexpr StandIn::PixelFormat kAllFormats[] = {
    {1, false, 8}, {1, true, 8}, kRgb8, kRgba8, {1, false, 16}, {1, true, 16}, {3, false, 16}, {3, true, 16},
};

// `brightness(x, y, plane)` runs from 0 to 1.
template <typename Function>
StandIn::Picture Paint(int width, int height, StandIn::PixelFormat format, Function brightness)
{
    StandIn::Picture picture(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int plane = 0; plane < format.Planes(); ++plane)
                picture.SetSample(x, y, plane, std::lround(brightness(x, y, plane) * format.MaxSample()));
    return picture;
}

// Crossing waves, other ones in each plane. They are steep enough for a tenth of a pixel to show in 8 bits, and gentle
// enough for the rounding of a single-precision position not to show in 16.
inline StandIn::Picture Waves(int width, int height, StandIn::PixelFormat format = kRgb8)
{
    return Paint(width, height, format, [](int x, int y, int plane) {
        return 0.5 + 0.25 * std::sin(0.31 * x + 0.07 * y + 2 * plane) + 0.24 * std::cos(0.29 * y - 0.05 * x * plane);
    });
}

} // namespace Testing
