/*
 * Writes planar 8-bit samples into interleaved bitmaps. One shared loop clips the two rectangles,
 * walks their rows and passes each offscreen pixel, with its samples, to a small function that the
 * converter supplies. Converters that write alpha multiply the colours by it through the
 * process-wide blend table.
 */
#include "pixels/kernels/OffscreenConverters.h"

#include "pixels/kernels/BlendTable.h"

#include <array>

namespace Orvalo {
namespace {

// Rows of the bitmap are viewed directly as this type, so the order of the members and the size of
// four bytes must not change.
struct Bgra {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t alpha;
};

Bgra Premultiplied(const CBlendTable& table, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
{
    return {table.Multiply(alpha, blue), table.Multiply(alpha, green), table.Multiply(alpha, red), alpha};
}

// Calls convert(pixel, sample...) for each offscreen pixel, with the source's sample from each of the listed planes.
template <typename Pixel, int32_t... Planes, typename Convert>
void ConvertPixels(const CBasicPixmap& source, CBasicPixmap& offscreen, const CRect& sourceRect,
                   const CRect& offscreenRect, Convert convert)
{
    const CPixAccess from = source.GetAccessInRect(sourceRect);
    const CPixAccess to = offscreen.GetAccessInRect(offscreenRect);
    // Clipping can leave the two sides with different sizes, and nothing is scaled: 100 columns
    // against 80 converts 80.
    const int32_t width = std::min(from.GetWidth(), to.GetWidth());
    const int32_t height = std::min(from.GetHeight(), to.GetHeight());
    for (int32_t y = 0; y < height; ++y) {
        Pixel* pixels = to.GetRow<Pixel>(0, y).data();
        // The loop below finds a row by its plane number, not by its place in the list. The planes
        // must therefore count up from 0 without gaps, as they do in each call here.
        const std::array<const uint8_t*, sizeof...(Planes)> rows{from.GetRow(Planes, y).data()...};
        for (int32_t x = 0; x < width; ++x)
            convert(pixels[x], rows[Planes][x]...);
    }
}

} // namespace

void ConvertGrayToOffscreen(const CBasicPixmap& source, CBasicPixmap& offscreen, const CRect& sourceRect,
                            const CRect& offscreenRect)
{
    // Inverted because the ramp starts at white: grey 255 becomes index 0. The cast drops the high
    // bits that ~ sets after promotion to int.
    const auto convert = [](uint8_t& index, uint8_t gray) { index = static_cast<uint8_t>(~gray); };
    ConvertPixels<uint8_t, 0>(source, offscreen, sourceRect, offscreenRect, convert);
}

void ConvertGrayAlphaToOffscreen(const CBasicPixmap& source, CBasicPixmap& offscreen, const CRect& sourceRect,
                                 const CRect& offscreenRect)
{
    const auto convert = [&table = *CBlendTable::GetInstance()](Bgra& pixel, uint8_t gray, uint8_t alpha) {
        pixel = Premultiplied(table, gray, gray, gray, alpha);
    };
    ConvertPixels<Bgra, 0, 1>(source, offscreen, sourceRect, offscreenRect, convert);
}

void ConvertRgbToOffscreen(const CBasicPixmap& source, CBasicPixmap& offscreen, const CRect& sourceRect,
                           const CRect& offscreenRect)
{
    const auto convert = [](Bgra& pixel, uint8_t red, uint8_t green, uint8_t blue) {
        // The new value is complete before it is assigned, so the old alpha is read in time.
        pixel = {blue, green, red, pixel.alpha};
    };
    ConvertPixels<Bgra, 0, 1, 2>(source, offscreen, sourceRect, offscreenRect, convert);
}

void ConvertRgbaToOffscreen(const CBasicPixmap& source, CBasicPixmap& offscreen, const CRect& sourceRect,
                            const CRect& offscreenRect)
{
    const CBlendTable& table = *CBlendTable::GetInstance();
    const auto convert = [&table](Bgra& pixel, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
        pixel = Premultiplied(table, red, green, blue, alpha);
    };
    ConvertPixels<Bgra, 0, 1, 2, 3>(source, offscreen, sourceRect, offscreenRect, convert);
}

void ApplyMaskToOffscreen(const CBasicPixmap& mask, CBasicPixmap& offscreen, const CRect& maskRect,
                          const CRect& offscreenRect)
{
    // Reads the colours from the offscreen itself, so they must not be premultiplied yet. Applying
    // an alpha of 128 twice would take 200 to 100 and then to 50.
    const auto convert = [&table = *CBlendTable::GetInstance()](Bgra& pixel, uint8_t alpha) {
        pixel = Premultiplied(table, pixel.red, pixel.green, pixel.blue, alpha);
    };
    ConvertPixels<Bgra, 0>(mask, offscreen, maskRect, offscreenRect, convert);
}

} // namespace Orvalo
