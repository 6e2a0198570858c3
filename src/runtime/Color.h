// A colour as one word, 0xAARRGGBB, and its conversions to and from Windows' COLORREF, 0x00BBGGRR.
#pragma once

#include <cstdint>

#include "runtime/io/Stream.h"

namespace Orvalo {

struct CColor {
    uint32_t argb = 0;

    constexpr CColor() = default;
    constexpr explicit CColor(uint32_t word) : argb(word) {}

    static constexpr CColor FromRgb(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 0xFF)
    {
        return CColor(uint32_t{alpha} << 24 | uint32_t{red} << 16 | uint32_t{green} << 8 | blue);
    }
    // Opaque.
    static constexpr CColor FromColorRef(uint32_t colorRef)
    {
        return FromRgb(static_cast<uint8_t>(colorRef), static_cast<uint8_t>(colorRef >> 8),
                       static_cast<uint8_t>(colorRef >> 16));
    }

    constexpr uint8_t Alpha() const { return static_cast<uint8_t>(argb >> 24); }
    constexpr uint8_t Red() const { return static_cast<uint8_t>(argb >> 16); }
    constexpr uint8_t Green() const { return static_cast<uint8_t>(argb >> 8); }
    constexpr uint8_t Blue() const { return static_cast<uint8_t>(argb); }

    // Both drop the alpha. The second has GDI take the nearest colour of the palette in use.
    constexpr uint32_t ToColorRef() const { return uint32_t{Blue()} << 16 | uint32_t{Green()} << 8 | Red(); }
    constexpr uint32_t ToPaletteColorRef() const
    {
        constexpr uint32_t kPaletteRelative = 0x02000000;
        return kPaletteRelative | ToColorRef();
    }

    void Write(CStream& stream) const { stream.WriteUInt32(argb); }
    void Read(CStream& stream) { argb = stream.GetUInt32(); }

    constexpr bool operator==(const CColor&) const = default;
};

} // namespace Orvalo
