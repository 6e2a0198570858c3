// TIFFs of the kinds that photographers' programs write, as libtiff writes them, read into the host's kinds.
#include "standin/BadInput.h"
#include "standin/files/Files.h"
#include "standin/files/PictureFile.h"
#include "standin/files/TiffClient.h"
#include "support/Damage.h"
#include "support/TemporaryFolder.h"
#include "support/TestPictures.h"

#include <cstring>
#include <functional>
#include <gmock/gmock.h>
#include <tiffio.h>

namespace {

using namespace StandIn;
using namespace Testing;

// Writes small TIFFs through libtiff, one for each combination of layout, depth, compression and
// colour kind, and reads them back through ReadPictureFile. The samples come from arithmetic on
// position, so StoredPixel serves twice: Packed lays its values out as file bytes, and the tests
// pass the same values through a kind's expected function to learn what the picture must hold.
// WriteTiff must close the file before it is read. Other tests check that unsupported kinds are
// refused by name, that damaged copies end in a picture or BadInput, and that one large strip
// decodes to its end.
constexpr uint32_t kWidth = 21; // odd, so that samples of a few bits leave a row's last byte part full
// More than one tile and no multiple of the strip's 5 rows, so that the last strip has 3 rows and
// the lower tiles hold only 2 rows of picture.
constexpr uint32_t kHeight = 18;
constexpr uint32_t kTileSide = 16;
constexpr uint16_t kDeflate = 8; // the code that Deflate is registered under

// The samples of a pixel, stored and as the picture has them.
using Samples = std::vector<uint32_t>;

// The tables below fill this by position, leaving off the tail where the defaults do, so a new
// member belongs at the end: one put in the middle would shift the values of the existing rows.
struct TiffKind {
    const char* name;
    uint16_t photometric;
    uint16_t bits;
    uint16_t colours; // the samples ahead of the extra ones
    std::vector<uint16_t> extras = {};
    uint16_t compression = COMPRESSION_NONE;
    bool planar = false;
    bool tiled = false;
    uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    const char* mode = "w"; // as libtiff opens the file: in this machine's byte order, else "wb" for big-endian
    uint16_t fillOrder = FILLORDER_MSB2LSB;
};

int PerPixel(const TiffKind& kind)
{
    return kind.colours + static_cast<int>(kind.extras.size());
}

// A different value for each sample of the first pixels, which runs through a sample's whole range.
uint32_t StoredSample(const TiffKind& kind, uint32_t x, uint32_t y, int sample)
{
    // In 64 bits, since a shift by 32 would overflow a 32-bit one. At 8 bits the factor below is 2
    // and at 16 bits 258, so the first sample at x 1, y 0 is 37 * 2 = 74 or 37 * 258 = 9546.
    const uint64_t full = (uint64_t{1} << kind.bits) - 1;
    return static_cast<uint32_t>((x * 37 + y * 101 + sample * 59) * (full / 255 + 1) % (full + 1));
}

// An opacity that covers the colours below it: none of them is more than it.
Samples StoredPixel(const TiffKind& kind, uint32_t x, uint32_t y)
{
    Samples pixel;
    for (int sample = 0; sample < PerPixel(kind); ++sample)
        pixel.push_back(StoredSample(kind, x, y, sample));
    // The modulus brings each colour into 0 to alpha, and to 0 where alpha is 0. The first 8-bit
    // RGBA pixel starts as 0, 118, 236 and 98, and becomes 0, 19, 38 and 98.
    const bool associated = !kind.extras.empty() && kind.extras[0] == EXTRASAMPLE_ASSOCALPHA;
    for (int colour = 0; associated && colour < kind.colours; ++colour)
        pixel[colour] %= pixel[kind.colours] + 1;
    return pixel;
}

// Red, green and blue of each entry.
uint16_t PaletteEntry(uint32_t entry, int colour)
{
    const uint32_t eightBits[] = {entry & 0xFF, 255 - (entry & 0xFF), entry * 3 % 256};
    // A TIFF's colour map holds 16-bit values, and 257 spreads 0 to 255 over exactly 0 to 65535.
    // Entry 100 is 100, 155 and 44 before that.
    return static_cast<uint16_t>(eightBits[colour] * 257);
}

// Puts the sample of this index, counted in samples from the start of a row, into the row's bytes.
// Samples below 16 bits are merged with OR, so the bytes must start as zeros and the value must
// fit its bits.
void PackInto(std::vector<uint8_t>& bytes, uint64_t index, uint32_t value, int bits)
{
    // Wide samples go in this machine's byte order. For a big-endian file libtiff swaps them
    // itself as it writes.
    if (bits == 16) {
        const auto sample = static_cast<uint16_t>(value);
        std::memcpy(&bytes[2 * index], &sample, sizeof sample);
    } else if (bits == 32) {
        std::memcpy(&bytes[4 * index], &value, sizeof value);
    } else {
        // The first sample takes a byte's highest bits. At 4 bits, sample 2 starts at bit 8 and is
        // shifted by 4 into the upper half of byte 1, and sample 3 at bit 12 is shifted by 0 into
        // the lower half. At 8 bits the shift is 0.
        const uint64_t bit = index * bits;
        bytes[bit / 8] |= static_cast<uint8_t>(value << (8 - bits - bit % 8));
    }
}

// The samples of a stretch of rows and columns, of every plane or of one.
std::vector<uint8_t> Packed(const TiffKind& kind, uint32_t left, uint32_t top, uint32_t columns, uint32_t rows,
                            int plane)
{
    // In planes, a piece holds one sample a pixel, the one that the plane names. Otherwise it
    // holds them all, and the plane is ignored.
    const int samples = kind.planar ? 1 : PerPixel(kind);
    // Rounded up, since each row starts on a whole byte: 21 samples of 4 bits are 84 bits, which
    // take 11 bytes.
    const size_t rowBytes = (size_t{columns} * samples * kind.bits + 7) / 8;
    std::vector<uint8_t> bytes(rowBytes * rows);
    for (uint32_t row = 0; row < rows; ++row) {
        std::vector<uint8_t> packed(rowBytes);
        for (uint32_t column = 0; column < columns; ++column) {
            const uint32_t x = left + column, y = top + row;
            // Tiles reach past the right and bottom edges, and are zeros there. The whole pixel is
            // made even when one plane is wanted, because associated colours depend on the alpha.
            const Samples pixel = x < kWidth && y < kHeight ? StoredPixel(kind, x, y) : Samples(PerPixel(kind));
            for (int sample = 0; sample < samples; ++sample)
                PackInto(packed, uint64_t{column} * samples + sample, pixel[kind.planar ? plane : sample], kind.bits);
        }
        std::copy(packed.begin(), packed.end(), bytes.begin() + row * rowBytes);
    }
    return bytes;
}

// Returns nothing because ASSERT_TRUE can only be used in a function that returns void. The order
// of some fields matters to libtiff: it checks the extra samples against the samples per pixel,
// and takes the length of the colour map from the bits per sample, so those are set first.
void WriteTiff(const std::filesystem::path& file, const TiffKind& kind)
{
    TIFF* tiff = TIFFOpenW(file.c_str(), kind.mode);
    ASSERT_TRUE(tiff);
    TIFFSetField(tiff, TIFFTAG_FILLORDER, kind.fillOrder);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, kind.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, PerPixel(kind));
    TIFFSetField(tiff, TIFFTAG_SAMPLEFORMAT, kind.sampleFormat);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, kind.photometric);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, kind.compression);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, kind.planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    if (!kind.extras.empty())
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(kind.extras.size()), kind.extras.data());
    if (kind.photometric == PHOTOMETRIC_PALETTE) {
        std::vector<uint16_t> maps[3];
        for (int colour = 0; colour < 3; ++colour)
            for (uint32_t entry = 0; entry < 1u << kind.bits; ++entry)
                maps[colour].push_back(PaletteEntry(entry, colour));
        TIFFSetField(tiff, TIFFTAG_COLORMAP, maps[0].data(), maps[1].data(), maps[2].data());
    }
    // Without this libtiff assumes chroma halved both ways, and a row would no longer be three
    // samples for each pixel.
    if (kind.photometric == PHOTOMETRIC_YCBCR)
        TIFFSetField(tiff, TIFFTAG_YCBCRSUBSAMPLING, 1, 1);
    const int planes = kind.planar ? PerPixel(kind) : 1;
    if (kind.tiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, kTileSide);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, kTileSide);
        for (int plane = 0; plane < planes; ++plane)
            for (uint32_t top = 0; top < kHeight; top += kTileSide)
                for (uint32_t left = 0; left < kWidth; left += kTileSide) {
                    // Packed afresh for each call, since libtiff may swap the bytes of the buffer
                    // it is given in place.
                    std::vector<uint8_t> tile = Packed(kind, left, top, kTileSide, kTileSide, plane);
                    TIFFWriteTile(tiff, tile.data(), left, top, 0, static_cast<uint16_t>(plane));
                }
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 5); // the last strip of each plane is shorter
        // Plane by plane and downwards, because libtiff can only append rows to a compressed strip
        // in order.
        for (int plane = 0; plane < planes; ++plane)
            for (uint32_t y = 0; y < kHeight; ++y) {
                std::vector<uint8_t> row = Packed(kind, 0, y, kWidth, 1, plane);
                TIFFWriteScanline(tiff, row.data(), y, static_cast<uint16_t>(plane));
            }
    }
    // Closing writes out the last strip and the directory, without which there is nothing to read
    // back.
    TIFFClose(tiff);
}

// In the host's range, as the picture holds them.
int HostSample(uint32_t value, int bits)
{
    // A deeper sample goes from 0 to 65535 into 0 to 32768, rounded to the nearest: 65535 becomes
    // 32768 and 9546 becomes 4773. The largest product plus 32767 is 2147483647, which fits 32
    // bits.
    return bits == 8 ? static_cast<int>(value) : static_cast<int>((value * 32768 + 32767) / 65535);
}

// A kind to write and what must come back. The format's bits also choose how HostSample scales the
// expected samples before they are compared.
struct ReadKind {
    TiffKind kind;
    PixelFormat format;
    // A pixel's samples in the file's range, at the picture's depth, from those stored.
    std::function<Samples(const Samples& stored)> expected;
};

Samples AsStored(const Samples& stored)
{
    return stored;
}

// The colours of one held at this opacity, at full opacity.
Samples Unmultiplied(const Samples& stored, uint32_t full)
{
    Samples pixel = stored;
    // The alpha is taken to be the last sample. At 0 there is nothing to divide by, and the
    // colours stay as StoredPixel left them, 0. Division rounds down: 19 under an alpha of 98
    // becomes 19 * 255 / 98 = 49.
    const uint32_t alpha = stored.back();
    for (size_t colour = 0; alpha != 0 && colour + 1 < pixel.size(); ++colour)
        pixel[colour] = stored[colour] * full / alpha;
    return pixel;
}

// Each ink and the black take their share of the light away, so no ink gives full. At 8 bits, inks
// of 0, 118 and 236 with a black of 98 give 157, 84 and 11. The product of two 16-bit values still
// fits 32 bits.
Samples FromInks(const Samples& stored, uint32_t full)
{
    Samples pixel;
    for (int colour = 0; colour < 3; ++colour)
        pixel.push_back((full - stored[colour]) * (full - stored[3]) / full);
    return pixel;
}

// The first sample is an index and the second, if there is one, an alpha that is kept as it is.
// Dividing by 257 undoes the widening in PaletteEntry exactly.
Samples FromPalette(const Samples& stored)
{
    Samples pixel;
    for (int colour = 0; colour < 3; ++colour)
        pixel.push_back(PaletteEntry(stored[0], colour) / 257);
    if (stored.size() > 1)
        pixel.push_back(stored[1]);
    return pixel;
}

class TiffFiles : public testing::Test {
protected:
    // Each call writes over the same file, so a test can go through many kinds in one folder.
    PictureFile Read(const TiffKind& kind) const
    {
        const std::filesystem::path file = mFolder.PathOf("file.tif").ToStdWString();
        WriteTiff(file, kind);
        return ReadPictureFile(file);
    }

    TemporaryFolder mFolder;
};

TEST_F(TiffFiles, OfEveryKindThatTheHostCanHoldAreReadAtTheirOwnDepth)
{
    constexpr uint32_t k16 = UINT16_MAX;
    // Stretches a shallow sample to 8 bits: 255 for 1 bit, 85 for 2 bits, where 3 becomes 255. The
    // factor is captured by value because the inner function outlives this call.
    const auto spread = [](uint32_t factor) {
        return [factor](const Samples& stored) { return Samples{stored[0] * factor}; };
    };
    const ReadKind kinds[] = {
        {{"grey, 1 bit", PHOTOMETRIC_MINISBLACK, 1, 1}, {1}, spread(255)},
        {{"grey, 1 bit, filled from the lowest bit",
          PHOTOMETRIC_MINISBLACK,
          1,
          1,
          {},
          COMPRESSION_NONE,
          false,
          false,
          SAMPLEFORMAT_UINT,
          "w",
          FILLORDER_LSB2MSB},
         {1},
         spread(255)},
        {{"grey, 2 bits", PHOTOMETRIC_MINISBLACK, 2, 1, {}, COMPRESSION_LZW}, {1}, spread(85)},
        {{"grey, 4 bits, white as zero", PHOTOMETRIC_MINISWHITE, 4, 1, {}, kDeflate},
         {1},
         [](const Samples& stored) { return Samples{(15 - stored[0]) * 17}; }},
        {{"grey with alpha, 8 bits", PHOTOMETRIC_MINISBLACK, 8, 1, {EXTRASAMPLE_UNASSALPHA}}, {1, true}, AsStored},
        {{"grey with alpha, 16 bits", PHOTOMETRIC_MINISBLACK, 16, 1, {EXTRASAMPLE_UNASSALPHA}, COMPRESSION_LZW},
         {1, true, 16},
         AsStored},
        {{"grey with a channel that is no alpha", PHOTOMETRIC_MINISBLACK, 8, 1, {EXTRASAMPLE_UNSPECIFIED}},
         {1},
         [](const Samples& stored) { return Samples{stored[0]}; }},
        {{"palette, 8 bits, LZW", PHOTOMETRIC_PALETTE, 8, 1, {}, COMPRESSION_LZW}, kRgb8, FromPalette},
        {{"palette, 8 bits", PHOTOMETRIC_PALETTE, 8, 1}, kRgb8, FromPalette},
        {{"palette, 4 bits", PHOTOMETRIC_PALETTE, 4, 1, {}, COMPRESSION_PACKBITS}, kRgb8, FromPalette},
        {{"palette with alpha", PHOTOMETRIC_PALETTE, 8, 1, {EXTRASAMPLE_UNASSALPHA}}, kRgba8, FromPalette},
        {{"RGB in planes, 8 bits, Deflate", PHOTOMETRIC_RGB, 8, 3, {}, kDeflate, true}, kRgb8, AsStored},
        {{"RGB in planes, 16 bits", PHOTOMETRIC_RGB, 16, 3, {}, COMPRESSION_NONE, true}, {3, false, 16}, AsStored},
        {{"RGB in planes, 16 bits, big-endian",
          PHOTOMETRIC_RGB,
          16,
          3,
          {},
          COMPRESSION_NONE,
          true,
          false,
          SAMPLEFORMAT_UINT,
          "wb"},
         {3, false, 16},
         AsStored},
        {{"RGB with alpha in tiles", PHOTOMETRIC_RGB, 8, 3, {EXTRASAMPLE_UNASSALPHA}, COMPRESSION_LZW, false, true},
         kRgba8,
         AsStored},
        {{"RGB with associated alpha, 8 bits", PHOTOMETRIC_RGB, 8, 3, {EXTRASAMPLE_ASSOCALPHA}},
         kRgba8,
         [](const Samples& stored) { return Unmultiplied(stored, UINT8_MAX); }},
        {{"RGB with associated alpha, 16 bits", PHOTOMETRIC_RGB, 16, 3, {EXTRASAMPLE_ASSOCALPHA}, kDeflate},
         {3, true, 16},
         [](const Samples& stored) { return Unmultiplied(stored, k16); }},
        {{"CMYK, 8 bits", PHOTOMETRIC_SEPARATED, 8, 4}, kRgb8, [](const Samples& s) { return FromInks(s, 255); }},
        {{"CMYK, 16 bits, in planes", PHOTOMETRIC_SEPARATED, 16, 4, {}, kDeflate, true},
         {3, false, 16},
         [](const Samples& stored) { return FromInks(stored, k16); }},
    };
    for (const ReadKind& each : kinds) {
        SCOPED_TRACE(each.kind.name);
        Picture picture;
        try {
            picture = Read(each.kind).picture;
        } catch (const BadInput& refusal) {
            // A refusal is reported under the kind's name, and the remaining kinds are still
            // tried.
            ADD_FAILURE() << refusal.what();
            continue;
        }
        EXPECT_EQ(picture.Format(), each.format);
        // A picture of another shape is not sampled, as the loops below rely on this width, height
        // and number of planes.
        if (picture.Format() != each.format || picture.Width() != int32_t{kWidth} ||
            picture.Height() != int32_t{kHeight}) {
            ADD_FAILURE() << picture;
            continue;
        }
        int wrong = 0;
        for (uint32_t y = 0; y < kHeight; ++y)
            for (uint32_t x = 0; x < kWidth; ++x) {
                // Worked out again from the position, and compared without tolerance, so the
                // rounding in the expected functions has to agree with the reader's.
                const Samples expected = each.expected(StoredPixel(each.kind, x, y));
                // Every wrong sample is counted, but only the first three are printed.
                for (int plane = 0; plane < each.format.Planes(); ++plane)
                    if (picture.Sample(x, y, plane) != HostSample(expected[plane], each.format.bits) && ++wrong < 4)
                        ADD_FAILURE() << "at " << x << ", " << y << " in plane " << plane << ": "
                                      << picture.Sample(x, y, plane) << " for " << expected[plane];
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The whole complaint is compared, so a file refused for some other reason fails too. In the
// modes, 8 asks libtiff for a BigTIFF and b for big-endian order.
TEST_F(TiffFiles, WhoseSamplesTheHostCannotHoldAreRefusedWithTheirKindNamed)
{
    const std::pair<TiffKind, const char*> kinds[] = {
        {{"floating point", PHOTOMETRIC_RGB, 32, 3, {}, COMPRESSION_NONE, false, false, SAMPLEFORMAT_IEEEFP},
         "is a floating-point TIFF, which the host cannot hold"},
        {{"signed", PHOTOMETRIC_MINISBLACK, 16, 1, {}, COMPRESSION_NONE, false, false, SAMPLEFORMAT_INT},
         "is a signed-integer TIFF, which the host cannot hold"},
        {{"CIELab", PHOTOMETRIC_CIELAB, 8, 3}, "is a CIELab TIFF, which the host cannot hold"},
        {{"YCbCr", PHOTOMETRIC_YCBCR, 8, 3}, "is a YCbCr TIFF, which the host does not turn into RGB"},
        {{"32 bits", PHOTOMETRIC_MINISBLACK, 32, 1}, "is a TIFF of 32-bit samples, which the host cannot hold"},
        {{"of 8-byte offsets",
          PHOTOMETRIC_MINISBLACK,
          8,
          1,
          {},
          COMPRESSION_NONE,
          false,
          false,
          SAMPLEFORMAT_UINT,
          "w8"},
         "is a BigTIFF file, which the host does not read"},
        {{"of 8-byte offsets, big-endian",
          PHOTOMETRIC_RGB,
          8,
          3,
          {},
          COMPRESSION_LZW,
          false,
          false,
          SAMPLEFORMAT_UINT,
          "w8b"},
         "is a BigTIFF file, which the host does not read"},
    };
    for (const auto& [kind, complaint] : kinds) {
        SCOPED_TRACE(kind.name);
        try {
            Read(kind);
            ADD_FAILURE() << "read";
        } catch (const BadInput& refusal) {
            EXPECT_STREQ(refusal.what(), complaint);
        }
    }
}

// Whatever the damage, in the directory or among the samples, the file is read or refused as the user's mistake.
TEST_F(TiffFiles, DamagedAreReadOrRefused)
{
    const TiffKind kinds[] = {
        {"palette with alpha", PHOTOMETRIC_PALETTE, 4, 1, {EXTRASAMPLE_UNASSALPHA}, COMPRESSION_LZW},
        {"RGB with associated alpha in planes", PHOTOMETRIC_RGB, 16, 3, {EXTRASAMPLE_ASSOCALPHA}, kDeflate, true},
        {"CMYK in tiles", PHOTOMETRIC_SEPARATED, 8, 4, {}, COMPRESSION_LZW, false, true},
    };
    const std::filesystem::path file = mFolder.PathOf("file.tif").ToStdWString();
    for (const TiffKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        WriteTiff(file, kind);
        int read = 0;
        // The intact bytes are read in full before the first damaged copy replaces the file at the
        // same path.
        ForEachDamagedCopy(ReadBytes(file), [&](const std::string& bytes) {
            mFolder.Write("file.tif", bytes);
            // Only BadInput counts as a refusal. An exception of another type leaves the loop and
            // fails the test.
            try {
                const Picture picture = ReadPictureFile(file).picture;
                EXPECT_GT(picture.Width() * picture.Height(), 0);
                ++read;
            } catch (const BadInput&) {
            }
        });
        // Some copies must still be read, or a reader that refused everything would pass.
        EXPECT_GT(read, 0);
    }
}

// Log-deflated samples are decoded into room for two bytes a sample of a whole strip, however few bytes the file has.
TEST_F(TiffFiles, OfOneLargeStripOfLogDeflatedSamplesAreRead)
{
    constexpr uint32_t kSide = 3000;
    const std::filesystem::path file = mFolder.PathOf("flat.tif").ToStdWString();
    TIFF* tiff = TIFFOpenW(file.c_str(), "w");
    ASSERT_TRUE(tiff);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kSide);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kSide);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, kTiffLogDeflate);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    // All rows in one strip: 9,000,000 samples, which at two bytes each need 18,000,000 bytes of
    // room.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, kSide);
    // Seven levels from 0 to 180, repeated across the row, which compress well and yet show a
    // shifted column.
    const auto level = [](uint32_t x) { return static_cast<uint8_t>(x % 7 * 30); };
    std::vector<uint8_t> row(kSide);
    for (uint32_t x = 0; x < kSide; ++x)
        row[x] = level(x);
    for (uint32_t y = 0; y < kSide; ++y)
        TIFFWriteScanline(tiff, row.data(), y, 0);
    TIFFClose(tiff);
    // The premise of the test: the file stays below 1 MiB, far less than the room its strip
    // decodes into.
    ASSERT_LT(std::filesystem::file_size(file), size_t{1} << 20);

    const Picture picture = ReadPictureFile(file).picture;
    ASSERT_EQ(picture.Format(), PixelFormat{1});
    // The last seven columns hold each level once, and the last row is reached only if the strip
    // decoded to its end.
    for (uint32_t x = kSide - 7; x < kSide; ++x)
        EXPECT_EQ(picture.Sample(x, kSide - 1, 0), level(x));
}

} // namespace
