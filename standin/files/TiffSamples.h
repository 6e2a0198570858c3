// What the samples of a TIFF's first picture are, and how a pixel of them becomes one of the host's kinds: grey or
// RGB, with or without alpha, at 8 or 16 bits. A picture whose samples those kinds cannot hold without a decision on
// colour that the host does not make is refused, its kind named.
#pragma once

#include "standin/Picture.h"

#include <tiffio.h>
#include <vector>

namespace StandIn {

struct TiffSamples {
    enum class Model { kGrey, kInvertedGrey, kRgb, kPalette, kCmyk };

    Model model = Model::kGrey;
    int bits = 8;                 // of each sample
    int colours = 1;              // samples that the model stores a pixel's colour in
    int perPixel = 1;             // samples, the colours first
    int alpha = -1;               // which of them is the opacity, if one is
    bool associated = false;      // whether the colours have been multiplied by the opacity
    std::vector<uint8_t> palette; // red, green and blue of each entry, at 8 bits
    PixelFormat format;           // what the picture becomes

    int MaxStored() const { return (1 << bits) - 1; }
};

// Throws BadInput when the host cannot hold them.
TiffSamples SamplesOf(TIFF* tiff);

// Puts a row of stored samples, `perPixel` a pixel, into row `y` of the picture. 16-bit samples keep the files' range.
void PutRow(const TiffSamples& samples, std::vector<uint16_t>& stored, Picture& picture, int32_t y);

} // namespace StandIn
