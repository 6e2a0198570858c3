#include "graphics/tools/Pattern.h"

#include "runtime/errors/SystemError.h"

namespace Orvalo {

std::array<uint16_t, BitPattern::kSide> PatternToBrushRows(BitPattern pattern)
{
    // Inverted, since a one-bit brush draws its clear bits in the text colour.
    uint64_t bits = ~(uint64_t{pattern.upperRows} << 32 | pattern.lowerRows);
    constexpr uint16_t kPadding = 0xFF00;

    std::array<uint16_t, BitPattern::kSide> rows;
    for (uint16_t& row : rows) {
        row = kPadding | static_cast<uint8_t>(bits >> 56);
        bits <<= 8;
    }
    return rows;
}

BitmapHandle CopyBitmapHandle(HBITMAP bitmap)
{
    if (!bitmap)
        return nullptr;
    BitmapHandle copy(static_cast<HBITMAP>(::CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0)));
    CSystemError::ThrowIfNullHandle(copy.get());
    return copy;
}

} // namespace Orvalo
