#include "standin/BadInput.h"
#include "standin/files/Codecs.h"
#include "standin/files/PictureClaims.h"
#include "standin/files/TiffClient.h"
#include "standin/files/TiffSamples.h"

#include <algorithm>
#include <cstring>
#include <memory>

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

// Writers make tiles of 16 to 1024 pixels a side, or one tile that covers the picture, its sides rounded up to the
// multiples of 16 that a tile's are. A tile larger than both can only be damage, and would cost far more than the
// picture to decode.
void RefuseOversizedTiles(TIFF* tiff, uint32_t width, uint32_t height)
{
    constexpr uint64_t kTileSideStep = 16;
    constexpr uint64_t kOrdinaryTile = 1024 * 1024;
    if (!TIFFIsTiled(tiff))
        return;
    const uint64_t tile =
        uint64_t{FieldOf<uint32_t>(tiff, TIFFTAG_TILEWIDTH)} * FieldOf<uint32_t>(tiff, TIFFTAG_TILELENGTH);
    const uint64_t covering = DivideRoundingUp(width, kTileSideStep) * DivideRoundingUp(height, kTileSideStep) *
                              kTileSideStep * kTileSideStep;
    if (tile > std::max(covering, kOrdinaryTile))
        RefuseDamage();
}

// Planes of strips or tiles, each holding one of a pixel's samples; or one, holding all of them.
int PlanesOf(TIFF* tiff, const TiffSamples& samples)
{
    return FieldOf<uint16_t>(tiff, TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE ? samples.perPixel : 1;
}

// A strip's rows or a tile, decoded: a stretch of columns, holding all of a pixel's samples or those of one plane.
struct Piece {
    TIFF* tiff; // the handle that it is decoded through
    uint16_t plane = 0;
    uint32_t left = 0;
    uint32_t columns = 0;
    int firstSample = 0;
    int samples = 0;
    uint64_t rowBytes = 0;
    uint64_t room = 0; // the most that one of its decodes takes
    std::vector<uint8_t> bytes;
};

// Each decodes the piece's part of the band whose first row is `top`, and says whether all of it decoded.
using DecodePiece = bool (*)(Piece& piece, uint32_t top, uint32_t rows);

bool DecodeRow(Piece& piece, uint32_t top, uint32_t)
{
    return TIFFReadScanline(piece.tiff, piece.bytes.data(), top, piece.plane) == 1;
}

bool DecodeStrip(Piece& piece, uint32_t top, uint32_t rows)
{
    const auto size = static_cast<tmsize_t>(piece.rowBytes * rows);
    const uint32_t strip = TIFFComputeStrip(piece.tiff, top, piece.plane);
    return TIFFReadEncodedStrip(piece.tiff, strip, piece.bytes.data(), size) == size;
}

bool DecodeTile(Piece& piece, uint32_t top, uint32_t)
{
    const auto size = static_cast<tmsize_t>(piece.bytes.size());
    const uint32_t tile = TIFFComputeTile(piece.tiff, piece.left, top, 0, piece.plane);
    return TIFFReadEncodedTile(piece.tiff, tile, piece.bytes.data(), size) == size;
}

// How the pixels are read, a band of rows at a time. libtiff decodes a strip only onwards from the row it decoded last,
// and holds one strip at a time, so strips are read a row at a time, each plane's through a handle of its own: a strip
// then costs a row's room, however tall it is. A run of PackBits may go on into the next row, which libtiff decodes
// only within a whole strip; such a strip takes a byte of the file for every 64 of its room at least.
struct Reading {
    DecodePiece decode;
    uint32_t bandRows;
    bool handlePerPlane;
};

Reading ReadingOf(TIFF* tiff, uint32_t height)
{
    if (TIFFIsTiled(tiff))
        return {DecodeTile, BandRows(tiff, height), false};
    if (FieldOf<uint16_t>(tiff, TIFFTAG_COMPRESSION) == COMPRESSION_PACKBITS)
        return {DecodeStrip, BandRows(tiff, height), false};
    return {DecodeRow, 1, true};
}

struct Handle {
    explicit Handle(std::string_view bytes) : source{bytes}, tiff(OpenForPixels(source)) {}
    Handle(Handle&&) = delete; // libtiff holds on to the source

    TiffSource source;
    TiffOwner tiff;
};

// The handles of the planes after the first, which is read through the file's own.
using Handles = std::vector<std::unique_ptr<Handle>>;

Handles OpenHandles(std::string_view bytes, int planes, const Reading& reading)
{
    Handles handles;
    for (int plane = 1; reading.handlePerPlane && plane < planes; ++plane)
        handles.push_back(std::make_unique<Handle>(bytes));
    return handles;
}

// The pieces of a band: each plane's strip or row of it, or every plane's tiles across the band.
std::vector<Piece> PiecesOf(TIFF* tiff, const Handles& handles, const TiffSamples& samples, const Reading& reading)
{
    const int planes = PlanesOf(tiff, samples);
    const bool tiled = TIFFIsTiled(tiff);
    const uint32_t width = FieldOf<uint32_t>(tiff, TIFFTAG_IMAGEWIDTH);
    const uint32_t step = tiled ? FieldOf<uint32_t>(tiff, TIFFTAG_TILEWIDTH) : width;
    const uint64_t rowBytes = tiled ? TIFFTileRowSize64(tiff) : TIFFScanlineSize64(tiff);
    const uint64_t pieceBytes = tiled ? TIFFTileSize64(tiff) : rowBytes * reading.bandRows;
    if (step == 0 || rowBytes == 0 || pieceBytes < rowBytes * reading.bandRows)
        RefuseDamage();
    std::vector<Piece> pieces;
    for (int plane = 0; plane < planes; ++plane) {
        TIFF* handle = plane == 0 || handles.empty() ? tiff : handles[plane - 1]->tiff.get();
        for (uint32_t left = 0; left < width; left += std::min(step, width - left))
            pieces.push_back(Piece{.tiff = handle,
                                   .plane = static_cast<uint16_t>(plane),
                                   .left = left,
                                   .columns = std::min(step, width - left),
                                   .firstSample = planes > 1 ? plane : 0,
                                   .samples = planes > 1 ? 1 : samples.perPixel,
                                   .rowBytes = rowBytes,
                                   .room = pieceBytes});
    }
    return pieces;
}

// Room is made for each piece as it is first decoded, so that the first bad one costs its own alone.
void DecodeBand(std::vector<Piece>& pieces, const Reading& reading, uint32_t top, uint32_t rows)
{
    for (Piece& piece : pieces) {
        piece.bytes.resize(piece.room);
        if (!reading.decode(piece, top, rows))
            RefuseDamage();
    }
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

Picture DecodeTiffPixels(std::string_view bytes, bool (*isCancelled)())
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
    RefuseOversizedTiles(tiff, width, height);

    const Reading reading = ReadingOf(tiff, height);
    const Handles handles = OpenHandles(bytes, PlanesOf(tiff, samples), reading);
    std::vector<Piece> pieces = PiecesOf(tiff, handles, samples, reading);
    Picture picture(static_cast<int32_t>(width), 0, samples.format);
    std::vector<uint16_t> stored(size_t{width} * samples.perPixel);
    const Unpack unpack = UnpackerFor(samples.bits);
    const bool copy = HeldAsThePictureHoldsThem(tiff, samples);
    for (uint32_t top = 0; top < height; top += reading.bandRows) {
        if (isCancelled && isCancelled())
            throw ReadCancelled();
        const uint32_t rows = std::min(reading.bandRows, height - top);
        DecodeBand(pieces, reading, top, rows);
        // A file whose first band decodes may well be whole: room is then reserved for the rest, which is touched only
        // as rows decode, and the picture is never copied as it grows. A file of noise has asked for no more.
        if (top == 0)
            picture.ReserveRows(static_cast<int32_t>(height));
        picture.AddRows(static_cast<int32_t>(rows));
        for (uint32_t row = 0; row < rows; ++row) {
            const auto y = static_cast<int32_t>(top + row);
            if (copy) {
                for (const Piece& piece : pieces)
                    std::memcpy(picture.Pixel(piece.left, y), piece.bytes.data() + row * piece.rowBytes,
                                size_t{piece.columns} * samples.format.PixelBytes());
                continue;
            }
            for (const Piece& piece : pieces)
                unpack(piece, row, samples.perPixel, stored);
            PutRow(samples, stored, picture, y);
        }
    }
    return picture;
}

} // namespace StandIn
