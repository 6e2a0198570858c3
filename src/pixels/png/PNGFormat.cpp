#include "pixels/png/PNGFormat.h"

#include "pixels/png/RowFilters.h"

#include <limits>

namespace Orvalo {
namespace {

struct Lattice {
    CPoint start;
    CPoint step;
};

constexpr Lattice kWholeImage[] = {{{0, 0}, {1, 1}}};
constexpr Lattice kAdam7[] = {
    {{0, 0}, {8, 8}}, {{4, 0}, {8, 8}}, {{0, 4}, {4, 8}}, {{2, 0}, {4, 4}},
    {{0, 2}, {2, 4}}, {{1, 0}, {2, 2}}, {{0, 1}, {1, 2}},
};

int32_t CountPixels(int32_t length, int32_t start, int32_t step)
{
    return length > start ? (length - start - 1) / step + 1 : 0;
}

uint8_t AlphaFor(bool isTransparent)
{
    return isTransparent ? 0 : 255;
}

} // namespace

int32_t CPNGFormat::GetChannelCount() const
{
    switch (mHeader.colorType) {
    case ColorType::kGray:
    case ColorType::kPalette:
        return 1;
    case ColorType::kGrayAlpha:
        return 2;
    case ColorType::kRgb:
        return 3;
    case ColorType::kRgba:
        return 4;
    }
    return 0;
}

std::optional<size_t> CPNGFormat::GetDataSize() const
{
    constexpr size_t kLimit = std::numeric_limits<int32_t>::max();
    size_t total = 0;
    for (const Pass& pass : GetPasses()) {
        if (pass.rowBytes > kLimit || (total += pass.GetByteCount()) > kLimit)
            return std::nullopt;
    }
    return total;
}

// The passes that hold any pixel, in the order of the data.
std::vector<CPNGFormat::Pass> CPNGFormat::GetPasses() const
{
    std::vector<Pass> passes;
    for (const auto& [start, step] : mHeader.interlaced ? std::span<const Lattice>(kAdam7) : kWholeImage) {
        const CPoint size{CountPixels(mHeader.size.x, start.x, step.x), CountPixels(mHeader.size.y, start.y, step.y)};
        const int64_t rowBits = int64_t{size.x} * GetChannelCount() * mHeader.bitDepth;
        if (size.x > 0 && size.y > 0)
            passes.push_back({start, step, size, static_cast<size_t>(1 + (rowBits + 7) / 8)});
    }
    return passes;
}

void CPNGFormat::Unfilter(std::span<uint8_t> data) const
{
    for (const Pass& pass : GetPasses()) {
        UnfilterRows(data.first(pass.GetByteCount()), static_cast<size_t>(GetChannelCount()), pass.rowBytes);
        data = data.subspan(pass.GetByteCount());
    }
}

// `split` turns a stored pixel into an array with one sample for each plane.
template <typename Split>
std::unique_ptr<CMemoryPixmap> CPNGFormat::Place(std::span<const uint8_t> data, Split split) const
{
    constexpr int32_t kPlaneCount = std::tuple_size_v<decltype(split(nullptr))>;
    auto pixmap = std::make_unique<CMemoryPixmap>(8, mHeader.size, kPlaneCount);
    const CPixAccess access = pixmap->GetAccess();
    const int32_t channelCount = GetChannelCount();

    for (const Pass& pass : GetPasses()) {
        for (int32_t row = 0; row < pass.size.y; ++row, data = data.subspan(pass.rowBytes)) {
            const uint8_t* stored = data.data() + 1;
            const int32_t y = pass.start.y + row * pass.step.y;
            for (int32_t column = 0; column < pass.size.x; ++column, stored += channelCount) {
                const auto x = static_cast<size_t>(pass.start.x + column * pass.step.x);
                for (int32_t plane = 0; const uint8_t sample : split(stored))
                    access.GetRow(plane++, y)[x] = sample;
            }
        }
    }
    return pixmap;
}

std::unique_ptr<CMemoryPixmap> CPNGFormat::PlacePixels(std::span<const uint8_t> data) const
{
    using Pixel = const uint8_t*;
    const auto gray = [](Pixel p) { return std::array{p[0]}; };
    const auto grayAlpha = [](Pixel p) { return std::array{p[0], p[1]}; };
    const auto rgb = [](Pixel p) { return std::array{p[0], p[1], p[2]}; };
    const auto rgba = [](Pixel p) { return std::array{p[0], p[1], p[2], p[3]}; };
    const auto grayKey = [this](Pixel p) { return std::array{p[0], AlphaFor(p[0] == mTransparentKey[0])}; };
    const auto rgbKey = [this](Pixel p) {
        return std::array{p[0], p[1], p[2], AlphaFor(std::equal(mTransparentKey.begin(), mTransparentKey.end(), p))};
    };
    const auto palette = [this](Pixel p) {
        const PaletteEntry& entry = mPalette[*p];
        return std::array{entry.red, entry.green, entry.blue};
    };
    const auto paletteAlpha = [this](Pixel p) {
        const PaletteEntry& entry = mPalette[*p];
        return std::array{entry.red, entry.green, entry.blue, entry.alpha};
    };

    switch (mHeader.colorType) {
    case ColorType::kGray:
        return mHasTransparency ? Place(data, grayKey) : Place(data, gray);
    case ColorType::kRgb:
        return mHasTransparency ? Place(data, rgbKey) : Place(data, rgb);
    case ColorType::kPalette:
        return mHasTransparency ? Place(data, paletteAlpha) : Place(data, palette);
    case ColorType::kGrayAlpha:
        return Place(data, grayAlpha);
    case ColorType::kRgba:
        return Place(data, rgba);
    }
    return nullptr;
}

} // namespace Orvalo
