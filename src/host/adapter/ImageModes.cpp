#include "host/adapter/ImageModes.h"

using Tavenir::ImageMode;

namespace Orvalo {
namespace {

struct ModeTraits {
    ImageMode mode;
    int32_t planeCount = 1;
    int32_t bits = 8;
    ColorModel colorModel = ColorModel::kRgb;
};

constexpr ModeTraits kModes[] = {
    {ImageMode::kBitmap, 1, 1, ColorModel::kGray},
    {ImageMode::kGray, 1, 8, ColorModel::kGray},
    {ImageMode::kIndexed, 1, 8, ColorModel::kRgb},
    {ImageMode::kRgb, 3, 8, ColorModel::kRgb},
    {ImageMode::kCmyk, 4, 8, ColorModel::kCmyk},
    {ImageMode::kHsl, 3, 8, ColorModel::kHsl},
    {ImageMode::kHsb, 3, 8, ColorModel::kHsb},
    {ImageMode::kMultichannel, 1, 8, ColorModel::kGray},
    {ImageMode::kDuotone, 1, 8, ColorModel::kGray},
    {ImageMode::kLab, 3, 8, ColorModel::kLab},
    {ImageMode::kGray16, 1, 16, ColorModel::kGray},
    {ImageMode::kRgb16, 3, 16, ColorModel::kRgb},
    {ImageMode::kLab16, 3, 16, ColorModel::kLab},
    {ImageMode::kCmyk16, 4, 16, ColorModel::kCmyk},
    {ImageMode::kMultichannel16, 1, 16, ColorModel::kGray},
    {ImageMode::kDuotone16, 1, 16, ColorModel::kGray},
};

ModeTraits TraitsOf(ImageMode mode)
{
    const auto known = std::ranges::find(kModes, mode, &ModeTraits::mode);
    return known != std::end(kModes) ? *known : ModeTraits{mode};
}

} // namespace

int32_t GetPlaneCountForMode(ImageMode mode)
{
    return TraitsOf(mode).planeCount;
}

int32_t GetBitsForMode(ImageMode mode)
{
    return TraitsOf(mode).bits;
}

ColorModel GetColorModelForMode(ImageMode mode)
{
    return TraitsOf(mode).colorModel;
}

} // namespace Orvalo
