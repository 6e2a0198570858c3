#include "standin/files/TiffSamples.h"

#include "standin/BadInput.h"
#include "standin/files/TiffClient.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

namespace StandIn {
namespace {

using Model = TiffSamples::Model;

struct Refusal {
    uint16_t value;
    const char* kind;
};

constexpr Refusal kRefusedSampleFormats[] = {
    {SAMPLEFORMAT_INT, "a signed-integer TIFF"},
    {SAMPLEFORMAT_IEEEFP, "a floating-point TIFF"},
    {SAMPLEFORMAT_COMPLEXINT, "a complex-integer TIFF"},
    {SAMPLEFORMAT_COMPLEXIEEEFP, "a complex floating-point TIFF"},
};

// Each of these needs a conversion of colour whose result would be a choice of ours, or holds no picture at all.
constexpr Refusal kRefusedPhotometrics[] = {
    {PHOTOMETRIC_MASK, "a transparency-mask TIFF"},  {PHOTOMETRIC_CIELAB, "a CIELab TIFF"},
    {PHOTOMETRIC_ICCLAB, "an ICCLab TIFF"},          {PHOTOMETRIC_ITULAB, "an ITULab TIFF"},
    {PHOTOMETRIC_CFA, "a colour-filter-array TIFF"}, {PHOTOMETRIC_LOGL, "a LogL TIFF"},
    {PHOTOMETRIC_LOGLUV, "a LogLuv TIFF"},
};

struct ColourModel {
    uint16_t photometric;
    Model model;
    int colours; // stored samples
};

constexpr ColourModel kColourModels[] = {
    {PHOTOMETRIC_MINISWHITE, Model::kInvertedGrey, 1},
    {PHOTOMETRIC_MINISBLACK, Model::kGrey, 1},
    {PHOTOMETRIC_RGB, Model::kRgb, 3},
    {PHOTOMETRIC_PALETTE, Model::kPalette, 1},
    {PHOTOMETRIC_SEPARATED, Model::kCmyk, 4},
};

// The depths that the codec unpacks.
constexpr int kDepths[] = {1, 2, 4, 8, 16};

[[noreturn]] void Refuse(const std::string& kind)
{
    throw BadInput("is " + kind + ", which the host cannot hold");
}

void RefuseListed(std::span<const Refusal> refusals, uint16_t value)
{
    const auto refusal = std::ranges::find(refusals, value, &Refusal::value);
    if (refusal != refusals.end())
        Refuse(refusal->kind);
}

const ColourModel& ColourModelOf(TIFF* tiff)
{
    const auto photometric = FieldOf<uint16_t>(tiff, TIFFTAG_PHOTOMETRIC);
    RefuseListed(kRefusedPhotometrics, photometric);
    // libtiff makes RGB of it only while it also turns the picture by its orientation, which the host does itself.
    if (photometric == PHOTOMETRIC_YCBCR)
        throw BadInput("is a YCbCr TIFF, which the host does not turn into RGB");
    const auto* model = std::ranges::find(kColourModels, photometric, &ColourModel::photometric);
    if (model == std::end(kColourModels))
        Refuse("a TIFF of an unknown kind of colour, " + std::to_string(photometric));
    // Other inks would have to be mixed into colours, which only their printer knows how to do.
    if (model->model == Model::kCmyk && (FieldOf<uint16_t>(tiff, TIFFTAG_INKSET) != INKSET_CMYK ||
                                         FieldOf<uint16_t>(tiff, TIFFTAG_NUMBEROFINKS) != model->colours))
        Refuse("a TIFF of other inks than cyan, magenta, yellow and black");
    return *model;
}

// The first extra sample that is marked as opacity is the picture's alpha; unmarked ones are other channels, which
// a picture of the host's has no room for.
void FindAlpha(TIFF* tiff, TiffSamples& samples)
{
    uint16_t count = 0;
    const uint16_t* kinds = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) || !kinds)
        return;
    for (int extra = 0; extra < count && samples.colours + extra < samples.perPixel; ++extra) {
        if (kinds[extra] == EXTRASAMPLE_ASSOCALPHA || kinds[extra] == EXTRASAMPLE_UNASSALPHA) {
            samples.alpha = samples.colours + extra;
            // A palette's entries are what they are, whatever covers them.
            samples.associated = kinds[extra] == EXTRASAMPLE_ASSOCALPHA && samples.model != Model::kPalette;
            return;
        }
    }
}

// Some writers put 8-bit values into the 16-bit entries of the map.
void ReadPalette(TIFF* tiff, TiffSamples& samples)
{
    const uint16_t* maps[3] = {};
    if (!TIFFGetField(tiff, TIFFTAG_COLORMAP, &maps[0], &maps[1], &maps[2]) || !maps[0] || !maps[1] || !maps[2])
        throw BadInput("is a damaged TIFF file");
    const size_t entries = size_t{1} << samples.bits;
    const bool eightBits = std::ranges::all_of(maps, [&](const uint16_t* map) {
        return std::all_of(map, map + entries, [](uint16_t value) { return value <= UINT8_MAX; });
    });
    samples.palette.resize(3 * entries);
    for (size_t entry = 0; entry < entries; ++entry)
        for (int colour = 0; colour < 3; ++colour) {
            const uint32_t value = maps[colour][entry];
            samples.palette[3 * entry + colour] = eightBits ? value : (value * UINT8_MAX + UINT16_MAX / 2) / UINT16_MAX;
        }
}

// Samples of fewer than 8 bits are spread over 8, and the opacity of a 16-bit palette is narrowed to them.
uint32_t AtPictureDepth(const TiffSamples& samples, uint32_t stored)
{
    const uint32_t full = samples.MaxStored();
    return samples.bits == samples.format.bits ? stored : (stored * UINT8_MAX + full / 2) / full;
}

// What a colour held at alpha would be at full opacity, rounded down as decoders of 8-bit colour do.
void Unmultiply(const TiffSamples& samples, uint16_t* pixel)
{
    const uint32_t alpha = pixel[samples.alpha];
    if (alpha == 0)
        return;
    const uint32_t full = samples.MaxStored();
    for (int colour = 0; colour < samples.colours; ++colour)
        pixel[colour] = std::min(pixel[colour] * full / alpha, full);
}

// A pixel's colours at the picture's depth.
template <Model kModel>
void PutColours(const TiffSamples& samples, const uint16_t* pixel, uint32_t* colours)
{
    const uint32_t full = samples.MaxStored();
    if constexpr (kModel == Model::kGrey) {
        colours[0] = AtPictureDepth(samples, pixel[0]);
    } else if constexpr (kModel == Model::kInvertedGrey) {
        colours[0] = AtPictureDepth(samples, full - pixel[0]);
    } else if constexpr (kModel == Model::kRgb) {
        for (int colour = 0; colour < 3; ++colour)
            colours[colour] = AtPictureDepth(samples, pixel[colour]);
    } else if constexpr (kModel == Model::kPalette) {
        std::copy_n(&samples.palette[3 * size_t{pixel[0]}], 3, colours);
    } else {
        // The inks' plain complement, as the decoder of 8-bit CMYK JPEGs has it.
        for (int colour = 0; colour < 3; ++colour)
            colours[colour] = AtPictureDepth(samples, (full - pixel[colour]) * (full - pixel[3]) / full);
    }
}

template <typename Sample, Model kModel>
void PutRowAs(const TiffSamples& samples, std::vector<uint16_t>& stored, uint8_t* row, int32_t width)
{
    const int colourPlanes = samples.format.colorPlanes;
    for (int32_t x = 0; x < width; ++x) {
        uint16_t* pixel = &stored[static_cast<size_t>(x) * samples.perPixel];
        if (samples.associated)
            Unmultiply(samples, pixel);
        uint32_t values[4];
        PutColours<kModel>(samples, pixel, values);
        if (samples.alpha >= 0)
            values[colourPlanes] = AtPictureDepth(samples, pixel[samples.alpha]);
        for (int plane = 0; plane < samples.format.Planes(); ++plane, row += sizeof(Sample)) {
            const auto value = static_cast<Sample>(values[plane]);
            std::memcpy(row, &value, sizeof value);
        }
    }
}

using PutRowOf = void (*)(const TiffSamples& samples, std::vector<uint16_t>& stored, uint8_t* row, int32_t width);

template <typename Sample>
PutRowOf PutRowFor(Model model)
{
    switch (model) {
    case Model::kGrey:
        return PutRowAs<Sample, Model::kGrey>;
    case Model::kInvertedGrey:
        return PutRowAs<Sample, Model::kInvertedGrey>;
    case Model::kRgb:
        return PutRowAs<Sample, Model::kRgb>;
    case Model::kPalette:
        return PutRowAs<Sample, Model::kPalette>;
    case Model::kCmyk:
        return PutRowAs<Sample, Model::kCmyk>;
    }
    return nullptr;
}

} // namespace

TiffSamples SamplesOf(TIFF* tiff)
{
    RefuseListed(kRefusedSampleFormats, FieldOf<uint16_t>(tiff, TIFFTAG_SAMPLEFORMAT));
    const ColourModel& model = ColourModelOf(tiff);
    TiffSamples samples = {.model = model.model,
                           .bits = FieldOf<uint16_t>(tiff, TIFFTAG_BITSPERSAMPLE),
                           .colours = model.colours,
                           .perPixel = FieldOf<uint16_t>(tiff, TIFFTAG_SAMPLESPERPIXEL)};
    if (std::ranges::find(kDepths, samples.bits) == std::end(kDepths))
        Refuse("a TIFF of " + std::to_string(samples.bits) + "-bit samples");
    if (samples.perPixel < model.colours)
        throw BadInput("is a damaged TIFF file");
    FindAlpha(tiff, samples);
    if (samples.model == Model::kPalette)
        ReadPalette(tiff, samples);
    const bool grey = samples.model == Model::kGrey || samples.model == Model::kInvertedGrey;
    samples.format = {.colorPlanes = grey ? 1 : 3,
                      .hasAlpha = samples.alpha >= 0,
                      .bits = samples.bits == 16 && samples.model != Model::kPalette ? 16 : 8};
    return samples;
}

void PutRow(const TiffSamples& samples, std::vector<uint16_t>& stored, Picture& picture, int32_t y)
{
    const PutRowOf put =
        samples.format.bits == 8 ? PutRowFor<uint8_t>(samples.model) : PutRowFor<uint16_t>(samples.model);
    put(samples, stored, picture.Pixel(0, y), picture.Width());
}

} // namespace StandIn
