/*
 * Pixel loops for the preview: the grid, the reduction from 16 to 8 bits and the fade to white.
 * The grid and the fade choose a loop by the pixmap's sample depth and work on one plane at a
 * time. The last plane holds the transparency, where full scale means opaque.
 */
#include "correction/pipeline/PreviewPixels.h"

#include "correction/PixelFormat.h"
#include "pixels/kernels/BlendTable.h"

using namespace Orvalo;

namespace Project {
namespace {

constexpr int32_t kFull8 = GetFullScale(8);
constexpr int32_t kFull16 = GetFullScale(16);

// The lines of one direction.
struct GridLines {
    int32_t spacing;
    int32_t offset;

    GridLines(int32_t size, int32_t move)
    {
        constexpr int32_t kLargestSpacing = 256;
        constexpr int32_t kFallbackSpacing = 64;
        // Sizes outside 1 to 256 fall back to 64, which also keeps the remainders from dividing by
        // zero.
        spacing = size < 1 || size > kLargestSpacing ? kFallbackSpacing : size;
        // A size of 50 and a move of 120 put the first line at 20. A negative move counts as 0.
        offset = std::max(move % spacing, 0);
    }

    // From a position to the next line, which is 0 on a line.
    int32_t DistanceFrom(int32_t position) const { return ((offset - position) % spacing + spacing) % spacing; }
};

template <typename Sample>
void DrawLines(const CPixAccess& plane, int32_t level, GridLines columns, GridLines rows)
{
    const auto value = static_cast<Sample>(level * GetFullScale(plane.GetBitsPerSample()) / kFull8);
    for (int32_t y = 0; y < plane.GetHeight(); ++y) {
        const std::span<Sample> row = plane.GetRow<Sample>(0, y);
        if (rows.DistanceFrom(plane.GetRect().top + y) == 0)
            std::ranges::fill(row, value);
        // Starts at the first line inside the plane. With spacing 50, offset 20 and a left edge of
        // 256, the distance is 14, which is position 270, or 20 plus five spacings.
        for (int32_t x = columns.DistanceFrom(plane.GetRect().left); x < plane.GetWidth(); x += columns.spacing)
            row[x] = value;
    }
}

uint8_t ToOpacity(uint8_t transparency)
{
    return transparency;
}

uint8_t ToOpacity(uint16_t transparency)
{
    return static_cast<uint8_t>(std::min(transparency * kFull8 / kFull16, kFull8));
}

template <typename Sample>
void FadeToWhite(const CPixAccess& display, const CPixAccess& transparency)
{
    using DisplayPixel = std::array<uint8_t, 4>;
    const CBlendTable& table = *CBlendTable::GetInstance();
    for (int32_t y = 0; y < transparency.GetHeight(); ++y) {
        // The pointer advances once per display pixel, so the display area must be no wider than
        // the transparency plane.
        const Sample* sample = transparency.GetRow<Sample>(0, y).data();
        for (DisplayPixel& pixel : display.GetRow<DisplayPixel>(0, y)) {
            const uint8_t opacity = ToOpacity(*sample++);
            // White fills what the opacity lacks: 200 is added at opacity 55, and nothing at 255.
            // The fourth byte stays as it is.
            for (uint8_t& color : std::span(pixel).first(3))
                color = static_cast<uint8_t>(table.Multiply(opacity, color) + (kFull8 - opacity));
        }
    }
}

CPixAccess GetPlaneAccess(const CBasicPixmap& pixels, int32_t plane)
{
    return pixels.GetAccessAt({}, {}, {plane, 1});
}

} // namespace

void DrawGrid(CBasicPixmap& pixels, const PCorrectionSettings& settings)
{
    if (!settings.gridFlags.Has(GridFlag::kShow))
        return;

    const CColor color = settings.gridColor;
    const bool isGray = pixels.GetPlaneCount() == 2;
    // The lines are written as fully opaque, so they also show where the image is transparent.
    // Grey takes the colour's green.
    const auto levels = isGray ? std::vector<int32_t>{color.Green(), kFull8}
                               : std::vector<int32_t>{color.Red(), color.Green(), color.Blue(), kFull8};
    const auto drawLines = pixels.GetBitsPerSample() == 8 ? DrawLines<uint8_t> : DrawLines<uint16_t>;
    for (int32_t plane = 0; plane < pixels.GetPlaneCount(); ++plane) {
        drawLines(GetPlaneAccess(pixels, plane), levels[plane], {settings.gridSize, settings.gridMoveX},
                  {settings.gridSize, settings.gridMoveY});
    }
}

CMemoryPixmap ReduceTo8Bits(const CBasicPixmap& pixels)
{
    const auto reduce = [](uint16_t sample) {
        // Adding half the divisor rounds to the nearest level, and samples above full scale end at
        // 255.
        return static_cast<uint8_t>(std::min((sample * kFull8 + kFull16 / 2) / kFull16, kFull8));
    };
    CMemoryPixmap reduced(pixels.GetBounds(), 8, pixels.GetPlaneCount());
    const CPixAccess from = pixels.GetAccess();
    const CPixAccess to = reduced.GetAccess();
    for (int32_t plane = 0; plane < from.GetPlaneCount(); ++plane) {
        for (int32_t y = 0; y < from.GetHeight(); ++y)
            std::ranges::transform(from.GetRow<uint16_t>(plane, y), to.GetRow(plane, y).begin(), reduce);
    }
    return reduced;
}

void CompositeOverWhite(const CPixAccess& display, const CBasicPixmap& pixels)
{
    const auto fade = pixels.GetBitsPerSample() == 8 ? FadeToWhite<uint8_t> : FadeToWhite<uint16_t>;
    fade(display, GetPlaneAccess(pixels, pixels.GetPlaneCount() - 1));
}

} // namespace Project
