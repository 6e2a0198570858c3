#include "standin/BadInput.h"
#include "standin/files/Codecs.h"
#include "standin/files/PictureClaims.h"
#include "standin/files/TiffClient.h"
#include "standin/files/TiffSamples.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>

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

bool InPlanes(TIFF* tiff)
{
    return FieldOf<uint16_t>(tiff, TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE;
}

// The planes of strips or tiles that are decoded. In a file of planes each holds one of a pixel's samples, and only
// those of its colours and its alpha are kept, however many other channels it has. Otherwise one holds all of them.
std::vector<uint16_t> PlanesOf(TIFF* tiff, const TiffSamples& samples)
{
    if (!InPlanes(tiff))
        return {0};
    std::vector<uint16_t> planes(samples.colours);
    std::iota(planes.begin(), planes.end(), uint16_t{0});
    if (samples.alpha >= 0)
        planes.push_back(static_cast<uint16_t>(samples.alpha));
    return planes;
}

// The samples as the rows unpacked from the decoded planes hold them, in the order of the planes.
TiffSamples AsDecoded(TiffSamples samples, TIFF* tiff)
{
    if (!InPlanes(tiff))
        return samples;
    samples.perPixel = samples.colours + (samples.alpha >= 0 ? 1 : 0);
    if (samples.alpha >= 0)
        samples.alpha = samples.colours;
    return samples;
}

// A strip's rows or a tile, decoded: a stretch of columns, holding all of a pixel's samples or those of one plane.
struct Piece {
    TIFF* tiff; // the handle that it is decoded through
    std::string_view file;
    uint16_t plane = 0;
    uint32_t left = 0;
    uint32_t columns = 0;
    int firstSample = 0;
    int samples = 0;
    uint64_t rowBytes = 0;
    uint64_t room = 0; // the most that one of its decodes takes
    std::vector<uint8_t> bytes;
};

// Each decodes the first `size` bytes of the piece's part of the band whose first row is `top`, whole rows of it, and
// says whether they all decoded.
using DecodePiece = bool (*)(Piece& piece, uint32_t top, uint64_t size);

bool DecodeRow(Piece& piece, uint32_t top, uint64_t)
{
    return TIFFReadScanline(piece.tiff, piece.bytes.data(), top, piece.plane) == 1;
}

// An uncompressed strip holds its rows one after the other as they are, so each is taken from the file itself, as
// libtiff would give it. Its byte count is not asked: writers may leave the last one running past the end of the file.
// The weighing of a file's claim finds every row within it, but a caller of the decoder may not have weighed it.
bool DecodeStoredRow(Piece& piece, uint32_t top, uint64_t)
{
    TIFF* tiff = piece.tiff;
    const uint64_t offset = TIFFGetStrileOffset(tiff, TIFFComputeStrip(tiff, top, piece.plane));
    const uint64_t row = top % FieldOf<uint32_t>(tiff, TIFFTAG_ROWSPERSTRIP);
    const uint64_t rowsInFile = offset <= piece.file.size() ? (piece.file.size() - offset) / piece.rowBytes : 0;
    if (row >= rowsInFile)
        return false;
    std::memcpy(piece.bytes.data(), piece.file.data() + offset + row * piece.rowBytes, piece.rowBytes);
    if (FieldOf<uint16_t>(tiff, TIFFTAG_FILLORDER) == FILLORDER_LSB2MSB)
        TIFFReverseBits(piece.bytes.data(), static_cast<tmsize_t>(piece.rowBytes));
    if (TIFFIsByteSwapped(tiff) && FieldOf<uint16_t>(tiff, TIFFTAG_BITSPERSAMPLE) == 16)
        TIFFSwabArrayOfShort(reinterpret_cast<uint16_t*>(piece.bytes.data()),
                             static_cast<tmsize_t>(piece.rowBytes / 2));
    return true;
}

bool DecodeStrip(Piece& piece, uint32_t top, uint64_t size)
{
    const uint32_t strip = TIFFComputeStrip(piece.tiff, top, piece.plane);
    const auto request = static_cast<tmsize_t>(size);
    return TIFFReadEncodedStrip(piece.tiff, strip, piece.bytes.data(), request) == request;
}

bool DecodeTile(Piece& piece, uint32_t top, uint64_t size)
{
    const uint32_t tile = TIFFComputeTile(piece.tiff, piece.left, top, 0, piece.plane);
    const auto request = static_cast<tmsize_t>(size);
    return TIFFReadEncodedTile(piece.tiff, tile, piece.bytes.data(), request) == request;
}

// How the pixels are read, a band of rows at a time. libtiff decodes a strip only onwards from the row it decoded last,
// and holds one strip at a time, so compressed strips are read a row at a time, each plane's through a handle of its
// own: a strip then costs a row's room, however tall it is. A run of PackBits may go on into the next row, which
// libtiff decodes only within a whole strip, and a tile is decoded whole; their room grows with what of them decodes.
// Uncompressed bytes are what they decode to, and the file's length has been weighed against them.
struct Reading {
    DecodePiece decode;
    uint32_t bandRows;
    bool handlePerPlane;
    bool grows;
};

Reading ReadingOf(TIFF* tiff, uint32_t height)
{
    const auto compression = FieldOf<uint16_t>(tiff, TIFFTAG_COMPRESSION);
    if (TIFFIsTiled(tiff))
        return {DecodeTile, BandRows(tiff, height), false, compression != COMPRESSION_NONE};
    if (compression == COMPRESSION_NONE)
        return {DecodeStoredRow, 1, false, false};
    if (compression == COMPRESSION_PACKBITS)
        return {DecodeStrip, BandRows(tiff, height), false, true};
    return {DecodeRow, 1, true, false};
}

struct Handle {
    explicit Handle(std::string_view bytes) : source{bytes}, tiff(OpenForPixels(source)) {}
    Handle(Handle&&) = delete; // libtiff holds on to the source

    TiffSource source;
    TiffOwner tiff;
};

// The handles of the decoded planes after the first, which is read through the file's own.
using Handles = std::vector<std::unique_ptr<Handle>>;

Handles OpenHandles(std::string_view bytes, size_t planes, const Reading& reading)
{
    Handles handles;
    for (size_t plane = 1; reading.handlePerPlane && plane < planes; ++plane)
        handles.push_back(std::make_unique<Handle>(bytes));
    return handles;
}

// The pieces of a band: each decoded plane's strip or row of it, or each decoded plane's tiles across the band.
std::vector<Piece> PiecesOf(TIFF* tiff, std::string_view file, const std::vector<uint16_t>& planes,
                            const Handles& handles, const TiffSamples& samples, const Reading& reading)
{
    const bool tiled = TIFFIsTiled(tiff);
    const uint32_t width = FieldOf<uint32_t>(tiff, TIFFTAG_IMAGEWIDTH);
    const uint32_t step = tiled ? FieldOf<uint32_t>(tiff, TIFFTAG_TILEWIDTH) : width;
    const uint64_t rowBytes = tiled ? TIFFTileRowSize64(tiff) : TIFFScanlineSize64(tiff);
    const uint64_t pieceBytes = tiled ? TIFFTileSize64(tiff) : rowBytes * reading.bandRows;
    if (step == 0 || rowBytes == 0 || pieceBytes < rowBytes * reading.bandRows)
        RefuseDamage();
    const bool inPlanes = InPlanes(tiff);
    std::vector<Piece> pieces;
    for (size_t decoded = 0; decoded < planes.size(); ++decoded) {
        TIFF* handle = decoded == 0 || handles.empty() ? tiff : handles[decoded - 1]->tiff.get();
        for (uint32_t left = 0; left < width; left += std::min(step, width - left))
            pieces.push_back(Piece{.tiff = handle,
                                   .file = file,
                                   .plane = planes[decoded],
                                   .left = left,
                                   .columns = std::min(step, width - left),
                                   .firstSample = static_cast<int>(decoded),
                                   .samples = inPlanes ? 1 : samples.perPixel,
                                   .rowBytes = rowBytes,
                                   .room = pieceBytes});
    }
    return pieces;
}

// What of a piece a band decodes: a tile whole, also where it reaches beyond the picture, and a strip's rows.
uint64_t BandBytes(const Piece& piece, uint32_t rows)
{
    return TIFFIsTiled(piece.tiff) ? piece.room : piece.rowBytes * rows;
}

// Room that grows starts at whole rows of this many bytes.
constexpr uint64_t kFirstRoom = 1 << 20;

// The room of a piece's first decode in a band. One that has decoded whole keeps its room.
uint64_t FirstSize(const Piece& piece, uint64_t whole, const Reading& reading)
{
    if (!reading.grows || piece.bytes.size() >= whole)
        return whole;
    return std::min(whole, DivideRoundingUp(kFirstRoom, piece.rowBytes) * piece.rowBytes);
}

// Room is made for each piece as it is first decoded, so that the first bad one costs its own alone. Where it grows, a
// piece is decoded from its start into twice the room each time until it is whole: a damaged one then costs about
// twice what of it decoded, and an honest one about twice its time, once. The room given up is given back before more
// is made, so that an honest piece costs its room alone.
void DecodeBand(std::vector<Piece>& pieces, const Reading& reading, uint32_t top, uint32_t rows)
{
    for (Piece& piece : pieces) {
        const uint64_t whole = BandBytes(piece, rows);
        for (uint64_t size = FirstSize(piece, whole, reading);; size = std::min(whole, 2 * size)) {
            if (piece.bytes.size() < size) {
                piece.bytes = {};
                piece.bytes.resize(size);
            }
            if (!reading.decode(piece, top, size))
                RefuseDamage();
            if (size == whole)
                break;
        }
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
    const TiffSamples fileSamples = SamplesOf(tiff);
    const auto width = FieldOf<uint32_t>(tiff, TIFFTAG_IMAGEWIDTH);
    const auto height = FieldOf<uint32_t>(tiff, TIFFTAG_IMAGELENGTH);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        RefuseDamage();
    RefuseOversizedTiles(tiff, width, height);

    const Reading reading = ReadingOf(tiff, height);
    const std::vector<uint16_t> planes = PlanesOf(tiff, fileSamples);
    const Handles handles = OpenHandles(bytes, planes.size(), reading);
    const TiffSamples samples = AsDecoded(fileSamples, tiff);
    std::vector<Piece> pieces = PiecesOf(tiff, bytes, planes, handles, samples, reading);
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
