#include "standin/BadInput.h"
#include "standin/files/Codecs.h"
#include "standin/files/TiffClient.h"
#include "standin/files/TiffSamples.h"

#include <algorithm>
#include <cstring>

namespace StandIn {
namespace {

[[noreturn]] void RefuseDamage()
{
    throw BadInput("is a damaged TIFF file");
}

// The rows that a strip or a row of tiles holds.
uint32_t BandRows(TIFF* tiff, uint32_t height)
{
    if (height == 0)
        RefuseDamage();
    const uint32_t rows = TIFFIsTiled(tiff) ? FieldOf<uint32_t>(tiff, TIFFTAG_TILELENGTH)
                                            : std::clamp(FieldOf<uint32_t>(tiff, TIFFTAG_ROWSPERSTRIP), 1u, height);
    if (rows == 0)
        RefuseDamage();
    return rows;
}

// Reading the directory asks for no more than when the claims were weighed. A codec may then ask for room for the
// samples of a whole band, two bytes each and a row more for log-deflated samples, which the claims have weighed too.
TiffOwner OpenForPixels(TiffSource& source)
{
    const tmsize_t directoryRequest = LargestTiffRequest(source.bytes);
    const TiffOwner directory = OpenTiff(source, directoryRequest);
    if (!directory)
        RefuseDamage();
    TIFF* tiff = directory.get();
    const uint64_t bandRows = BandRows(tiff, FieldOf<uint32_t>(tiff, TIFFTAG_IMAGELENGTH));
    const uint64_t bandBytes = TIFFScanlineSize64(tiff) * (bandRows + 1);
    source.position = 0;
    return OpenTiff(source, std::max(directoryRequest, static_cast<tmsize_t>(2 * bandBytes)));
}

// A strip or a tile, decoded: a stretch of columns, holding all of a pixel's samples or those of one plane.
struct Piece {
    uint32_t left = 0;
    uint32_t columns = 0;
    int firstSample = 0;
    int samples = 0;
    uint64_t rowBytes = 0;
    std::vector<uint8_t> bytes;
};

void Decode(TIFF* tiff, int plane, uint32_t top, uint32_t rows, Piece& piece)
{
    tmsize_t decoded;
    if (TIFFIsTiled(tiff)) {
        piece.rowBytes = TIFFTileRowSize64(tiff);
        piece.bytes.resize(TIFFTileSize64(tiff));
        const uint32_t tile = TIFFComputeTile(tiff, piece.left, top, 0, static_cast<uint16_t>(plane));
        decoded = TIFFReadEncodedTile(tiff, tile, piece.bytes.data(), static_cast<tmsize_t>(piece.bytes.size()));
    } else {
        piece.rowBytes = TIFFScanlineSize64(tiff);
        piece.bytes.resize(TIFFVStripSize64(tiff, rows));
        const uint32_t strip = TIFFComputeStrip(tiff, top, static_cast<uint16_t>(plane));
        decoded = TIFFReadEncodedStrip(tiff, strip, piece.bytes.data(), static_cast<tmsize_t>(piece.bytes.size()));
    }
    if (piece.bytes.empty() || piece.rowBytes * rows > piece.bytes.size() ||
        decoded != static_cast<tmsize_t>(piece.bytes.size()))
        RefuseDamage();
}

// Every plane's strip of the band whose first row is `top`, or every plane's tiles across it.
std::vector<Piece> DecodeBand(TIFF* tiff, const TiffSamples& samples, uint32_t top, uint32_t rows)
{
    const bool planar = FieldOf<uint16_t>(tiff, TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE;
    const uint32_t width = FieldOf<uint32_t>(tiff, TIFFTAG_IMAGEWIDTH);
    const uint32_t step = TIFFIsTiled(tiff) ? FieldOf<uint32_t>(tiff, TIFFTAG_TILEWIDTH) : width;
    if (step == 0)
        RefuseDamage();
    std::vector<Piece> band;
    for (int plane = 0; plane < (planar ? samples.perPixel : 1); ++plane) {
        for (uint32_t left = 0; left < width; left += std::min(step, width - left)) {
            Piece& piece = band.emplace_back(Piece{.left = left,
                                                   .columns = std::min(step, width - left),
                                                   .firstSample = planar ? plane : 0,
                                                   .samples = planar ? 1 : samples.perPixel});
            Decode(tiff, plane, top, rows, piece);
        }
    }
    return band;
}

// Samples of fewer than 8 bits are packed from the highest bit of each byte; 16-bit ones are in this machine's order.
template <int Bits>
uint16_t StoredSample(const uint8_t* row, uint64_t index)
{
    if constexpr (Bits == 16) {
        uint16_t sample;
        std::memcpy(&sample, row + 2 * index, sizeof sample);
        return sample;
    } else if constexpr (Bits == 8) {
        return row[index];
    } else {
        const uint64_t bit = index * Bits;
        return row[bit / 8] >> (8 - Bits - bit % 8) & ((1 << Bits) - 1);
    }
}

template <int Bits>
void UnpackAs(const Piece& piece, uint32_t row, int perPixel, std::vector<uint16_t>& stored)
{
    const uint8_t* bytes = piece.bytes.data() + row * piece.rowBytes;
    for (uint32_t column = 0; column < piece.columns; ++column) {
        uint16_t* pixel = &stored[(size_t{piece.left} + column) * perPixel + piece.firstSample];
        for (int sample = 0; sample < piece.samples; ++sample)
            pixel[sample] = StoredSample<Bits>(bytes, uint64_t{column} * piece.samples + sample);
    }
}

using Unpack = void (*)(const Piece& piece, uint32_t row, int perPixel, std::vector<uint16_t>& stored);

// For each depth that the samples have been found to have.
Unpack UnpackerFor(int bits)
{
    constexpr std::pair<int, Unpack> kUnpackers[] = {
        {1, UnpackAs<1>}, {2, UnpackAs<2>}, {4, UnpackAs<4>}, {8, UnpackAs<8>}, {16, UnpackAs<16>},
    };
    return std::ranges::find(kUnpackers, bits, &std::pair<int, Unpack>::first)->second;
}

// Most TIFFs hold their rows as the picture does, which takes them as they are.
bool HeldAsThePictureHoldsThem(TIFF* tiff, const TiffSamples& samples)
{
    const bool plain = samples.model == TiffSamples::Model::kGrey || samples.model == TiffSamples::Model::kRgb;
    return plain && !samples.associated && samples.bits == samples.format.bits &&
           samples.perPixel == samples.format.Planes() &&
           (samples.perPixel == 1 || FieldOf<uint16_t>(tiff, TIFFTAG_PLANARCONFIG) == PLANARCONFIG_CONTIG);
}

} // namespace

Picture DecodeTiffPixels(std::string_view bytes)
{
    TiffSource source{bytes};
    const TiffOwner owner = OpenForPixels(source);
    TIFF* tiff = owner.get();
    if (!tiff)
        RefuseDamage();
    const TiffSamples samples = SamplesOf(tiff);
    const auto width = FieldOf<uint32_t>(tiff, TIFFTAG_IMAGEWIDTH);
    const auto height = FieldOf<uint32_t>(tiff, TIFFTAG_IMAGELENGTH);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        RefuseDamage();

    Picture picture(static_cast<int32_t>(width), static_cast<int32_t>(height), samples.format);
    std::vector<uint16_t> stored(size_t{width} * samples.perPixel);
    const uint32_t bandRows = BandRows(tiff, height);
    const Unpack unpack = UnpackerFor(samples.bits);
    const bool copy = HeldAsThePictureHoldsThem(tiff, samples);
    for (uint32_t top = 0; top < height; top += bandRows) {
        const uint32_t rows = std::min(bandRows, height - top);
        const std::vector<Piece> band = DecodeBand(tiff, samples, top, rows);
        for (uint32_t row = 0; row < rows; ++row) {
            const auto y = static_cast<int32_t>(top + row);
            if (copy) {
                for (const Piece& piece : band)
                    std::memcpy(picture.Pixel(piece.left, y), piece.bytes.data() + row * piece.rowBytes,
                                size_t{piece.columns} * samples.format.PixelBytes());
                continue;
            }
            for (const Piece& piece : band)
                unpack(piece, row, samples.perPixel, stored);
            PutRow(samples, stored, picture, y);
        }
    }
    return picture;
}

} // namespace StandIn
