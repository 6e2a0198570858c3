#include "standin/BadInput.h"
#include "standin/files/Codecs.h"
#include "standin/files/PictureClaims.h"
#include "standin/files/TiffClient.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace StandIn {
namespace {

// A strip or a tile, as the decoder hands it over.
struct Piece {
    uint64_t bytes;
    uint32_t bitsPerSample;
};

// The fewest bytes of the file that a piece can come from, for each compression that the decoder takes.
struct Compression {
    uint16_t scheme;
    uint64_t (*leastBytes)(const Piece& piece);
};

// A code of LZW has at least 9 bits, and stands for one byte more than a code before it at most. The decoder's table
// holds 5119 codes, the first 256 of them single bytes, so no code stands for more than 4862 bytes.
constexpr uint64_t kLeastLzwCodeBits = 9;
constexpr uint64_t kLongestLzwString = 4862;
// A run of PackBits is a byte of its length and the byte repeated, up to 128 times.
constexpr uint64_t kLongestPackBitsRun = 128;

uint64_t LeastDeflated(uint64_t bytes)
{
    return DivideRoundingUp(bytes, kBestDeflateRatio);
}

constexpr Compression kCompressions[] = {
    // The decoder fails when a byte is missing.
    {COMPRESSION_NONE, [](const Piece& piece) { return piece.bytes; }},
    {COMPRESSION_PACKBITS, [](const Piece& piece) { return 2 * DivideRoundingUp(piece.bytes, kLongestPackBitsRun); }},
    {COMPRESSION_LZW,
     [](const Piece& piece) {
         return DivideRoundingUp(kLeastLzwCodeBits * DivideRoundingUp(piece.bytes, kLongestLzwString), 8);
     }},
    {kTiffDeflate, [](const Piece& piece) { return LeastDeflated(piece.bytes); }},
    {kTiffOldDeflate, [](const Piece& piece) { return LeastDeflated(piece.bytes); }},
    // Deflate's data holds two bytes a sample, whatever the samples that the decoder makes of them.
    {kTiffLogDeflate,
     [](const Piece& piece) { return LeastDeflated(2 * (piece.bytes * 8 / std::max(piece.bitsPerSample, 1u))); }},
};
// Other compressions are refused: their least is not weighed here, and the decoder would find out that a file lacks
// their data only after room had been made for the pixels.

// The names of those that writers use, by TIFF's numbers for them.
constexpr std::pair<uint16_t, std::string_view> kUndecodedCompressions[] = {
    {2, "CCITT run lengths"},
    {3, "G3 fax"},
    {4, "G4 fax"},
    {6, "old-style JPEG"},
    {7, "JPEG"},
    {9, "JBIG"},
    {10, "JBIG2"},
    {32771, "word-aligned CCITT run lengths"},
    {34661, "JBIG"},
    {34676, "32-bit LogLuv"},
    {34677, "24-bit LogLuv"},
    {34712, "JPEG 2000"},
    {34887, "LERC"},
    {34925, "LZMA"},
    {50000, "Zstandard"},
    {50001, "WebP"},
    {50002, "JPEG XL"},
};

[[noreturn]] void RefuseCompression(uint16_t scheme)
{
    const auto* named =
        std::ranges::find(kUndecodedCompressions, scheme, &std::pair<uint16_t, std::string_view>::first);
    const std::string kind = named != std::end(kUndecodedCompressions)
                                 ? "a TIFF compressed as " + std::string(named->second)
                                 : "a TIFF of compression " + std::to_string(scheme);
    throw BadInput("is " + kind + ", which the host cannot decode");
}

// What the decoder gets of the piece: no more than its byte count, and only what lies within the file.
uint64_t StoredBytes(TIFF* tiff, uint32_t piece, uint64_t fileBytes)
{
    const uint64_t offset = TIFFGetStrileOffset(tiff, piece);
    return offset < fileBytes ? std::min(TIFFGetStrileByteCount(tiff, piece), fileBytes - offset) : 0;
}

// A tile is decoded whole, also where it reaches beyond the picture; the last strip of a plane may be shorter.
uint64_t DecodedBytes(TIFF* tiff, uint32_t piece, uint32_t height)
{
    if (TIFFIsTiled(tiff))
        return TIFFTileSize64(tiff);
    const uint32_t rowsPerStrip = std::clamp(FieldOf<uint32_t>(tiff, TIFFTAG_ROWSPERSTRIP), 1u, height);
    const uint32_t stripsPerPlane = DivideRoundingUp(height, rowsPerStrip);
    const uint32_t firstRow = piece % stripsPerPlane * rowsPerStrip;
    return TIFFVStripSize64(tiff, std::min(rowsPerStrip, height - firstRow));
}

} // namespace

std::optional<ClaimedSize> CheckTiffClaim(std::string_view bytes)
{
    TiffSource source{bytes};
    const TiffOwner owner = OpenTiff(source, LargestTiffRequest(bytes));
    TIFF* tiff = owner.get();
    if (!tiff)
        return std::nullopt;
    const ClaimedSize claim = {FieldOf<uint32_t>(tiff, TIFFTAG_IMAGEWIDTH),
                               FieldOf<uint32_t>(tiff, TIFFTAG_IMAGELENGTH)};
    if (claim.width == 0 || claim.height == 0)
        return std::nullopt;

    const uint16_t scheme = FieldOf<uint16_t>(tiff, TIFFTAG_COMPRESSION);
    const auto* compression =
        std::ranges::find(kCompressions, scheme, [](const Compression& each) { return each.scheme; });
    if (compression == std::end(kCompressions))
        RefuseCompression(scheme);
    const uint32_t bitsPerSample = FieldOf<uint16_t>(tiff, TIFFTAG_BITSPERSAMPLE);
    const uint32_t pieces = TIFFIsTiled(tiff) ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    for (uint32_t piece = 0; piece < pieces; ++piece) {
        const Piece decoded = {DecodedBytes(tiff, piece, claim.height), bitsPerSample};
        if (compression->leastBytes(decoded) > StoredBytes(tiff, piece, bytes.size()))
            RefuseClaim(claim, bytes.size());
    }
    return claim;
}

} // namespace StandIn
