// What the colour planes of a picture stand for.
#pragma once

#include <cstdint>

namespace Orvalo {

enum class ColorModel : int32_t { kRgb, kHsb, kCmyk, kLab, kGray, kHsl };

} // namespace Orvalo
