// How the document stores a pixel: grey or RGB, at 8 or 16 bits, with or without a transparency that may be changed.
#pragma once

#include <cstdint>

namespace Project {

// White, and opaque. The host's 16-bit range ends at 32768, not 65535.
constexpr int32_t GetFullScale(int32_t bitsPerSample)
{
    return bitsPerSample == 16 ? 32768 : 255;
}

struct PixelFormat {
    int32_t colorPlanes = 3;
    int32_t bitsPerSample = 8;
    bool editableTransparency = false;

    constexpr bool IsColor() const { return colorPlanes == 3; }
    // The transparency is always read, for the preview, but corrected and written only when it is editable.
    constexpr int32_t GetSourcePlaneCount() const { return colorPlanes + 1; }
    constexpr int32_t GetResultPlaneCount() const { return colorPlanes + (editableTransparency ? 1 : 0); }

    friend constexpr bool operator==(const PixelFormat&, const PixelFormat&) = default;
};

} // namespace Project
