// What each of the host's image modes means in planes, bits and colours.
#pragma once

#include "pixels/ColorModel.h"
#include "tavenir/Types.h"

namespace Orvalo {

// A mode that is unknown counts as one plane of 8 bits, in RGB.
int32_t GetPlaneCountForMode(Tavenir::ImageMode mode);
int32_t GetBitsForMode(Tavenir::ImageMode mode);
ColorModel GetColorModelForMode(Tavenir::ImageMode mode);

} // namespace Orvalo
