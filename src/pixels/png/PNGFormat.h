// What the chunks of a PNG file say about its pixels, and how the inflated bytes become planes with that knowledge.
#pragma once

#include "pixels/MemoryPixmap.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Orvalo {

class CPNGFormat {
public:
    virtual ~CPNGFormat() = default;
    virtual void Reset() { *this = {}; }

protected:
    enum class ColorType : uint8_t { kGray = 0, kRgb = 2, kPalette = 3, kGrayAlpha = 4, kRgba = 6 };

    struct Header {
        CPoint size;
        uint8_t bitDepth = 0;
        ColorType colorType = ColorType::kGray;
        bool interlaced = false;
    };

    struct PaletteEntry {
        uint8_t red = 0;
        uint8_t green = 0;
        uint8_t blue = 0;
        uint8_t alpha = 255;
    };

    // Samples in a stored pixel; 0 for an unknown colour type.
    int32_t GetChannelCount() const;
    // How many bytes the compressed data must inflate to; none when that would be 2 GiB or more.
    std::optional<size_t> GetDataSize() const;

    // These two take the inflated data of an 8-bit image of a known colour type.
    void Unfilter(std::span<uint8_t> data) const;
    std::unique_ptr<CMemoryPixmap> PlacePixels(std::span<const uint8_t> data) const;

    Header mHeader;
    std::array<PaletteEntry, 256> mPalette;
    bool mHasTransparency = false;
    // The colour that stands for a transparent pixel; a grey image uses the first value.
    std::array<uint16_t, 3> mTransparentKey{};

private:
    // The whole image, or one of the seven interleaved sub-images of an interlaced one.
    struct Pass {
        CPoint start;
        CPoint step;
        CPoint size;
        size_t rowBytes; // With the leading filter byte.

        size_t GetByteCount() const { return rowBytes * static_cast<size_t>(size.y); }
    };

    std::vector<Pass> GetPasses() const;
    template <typename Split>
    std::unique_ptr<CMemoryPixmap> Place(std::span<const uint8_t> data, Split split) const;
};

} // namespace Orvalo
