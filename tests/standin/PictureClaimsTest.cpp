// A picture file's headers claim its size. The decoders make room for that many pixels before they find out whether
// the file holds them, and some make up what is missing, so a claim that the file's length cannot make good has to be
// refused before: as damage, and with no more memory than a small picture takes. A TIFF whose length could make its
// claim good, but whose data is damaged, is refused as it decodes, having made room only for what decoded.
#include "standin/BadInput.h"
#include "standin/files/Codecs.h"
#include "standin/files/Files.h"
#include "support/AllocationCeiling.h"
#include "support/FlatFiles.h"
#include "support/TemporaryFolder.h"
#include "support/TestPictures.h"

#include <gmock/gmock.h>
#include <random>
#include <tiffio.h>

namespace {

using namespace StandIn;
using namespace Testing;

constexpr size_t kSmallPicture = size_t{4} << 20;

class PictureClaims : public testing::Test {
protected:
    PictureFile Read(std::string_view bytes, Tavenir::Point32 largest = {INT32_MAX, INT32_MAX}) const
    {
        mFolder.Write("file", bytes);
        return ReadPictureFile(mFolder.PathOf("file").ToStdWString(), largest);
    }

    // The complaint, read under a ceiling that only a small picture fits beneath.
    std::string RefusalOf(std::string_view bytes, Tavenir::Point32 largest = {INT32_MAX, INT32_MAX}) const
    {
        const AllocationCeiling ceiling(kSmallPicture);
        std::string complaint = "read";
        try {
            Read(bytes, largest);
        } catch (const BadInput& error) {
            complaint = error.what();
        }
        EXPECT_EQ(ceiling.Refused(), 0u) << "asked for " << ceiling.Largest() << " bytes";
        return complaint;
    }

    static std::string ImpossibleClaim(uint32_t width, uint32_t height, size_t bytes)
    {
        return "is damaged: it claims " + std::to_string(width) + " by " + std::to_string(height) +
               " pixels, more than " + std::to_string(bytes) + " bytes can hold";
    }

    TemporaryFolder mFolder;
};

std::string CutAfter(const std::string& file, size_t bytes, std::string_view ending = "")
{
    return file.substr(0, bytes) + std::string(ending);
}

// Bytes of no meaning, enough of them for LZW at its best to decode into `decoded` bytes: it spends 9 bits on a code
// at least, and a code stands for 4862 bytes at most.
class Noise {
public:
    std::string ForLzw(uint64_t decoded)
    {
        std::string bytes(decoded / 4096 + 1, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(mRandom());
        return bytes;
    }

    // A TIFF of strips of noise.
    std::string LzwStrips(const TiffLayout& layout)
    {
        const uint32_t rowsPerStrip = std::min(layout.rowsPerStrip, layout.height);
        std::vector<std::string> strips;
        for (uint32_t top = 0; top < layout.height; top += rowsPerStrip)
            strips.push_back(
                ForLzw(uint64_t{layout.width} * layout.planes * std::min(rowsPerStrip, layout.height - top)));
        return TiffOf(layout, strips);
    }

    std::string LzwTile(const TiffLayout& layout)
    {
        return TiffOf(layout, {ForLzw(uint64_t{layout.tileWidth} * layout.tileLength * layout.planes)});
    }

    std::string Bytes(size_t count)
    {
        std::string bytes(count, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(mRandom());
        return bytes;
    }

private:
    std::mt19937 mRandom{39};
};

TEST_F(PictureClaims, MorePixelsThanTheFileCouldHoldAreRefusedBeforeRoomIsMadeForThem)
{
    using enum TiffCompression;
    const std::string grey = EncodeJpeg(Waves(16, 16, {1}));
    const std::string colour = EncodeJpeg(Waves(64, 48));
    const std::string progressive = FlatJpeg({16, 16, JpegProcess::kProgressive}, {90});
    const std::string progressiveColour = FlatJpeg({64, 64, JpegProcess::kProgressive}, {100, 160, 90});
    // The decoder would make up what the file lacks, and report success.
    const std::string cutJpeg = CutAfter(FlatJpeg({4000, 3000}, {90}), 3000, "\xFF\xD9");
    const std::string colourJpeg = FlatJpeg({8000, 6000}, {100, 160, 90});
    const std::string cutColourJpeg = CutAfter(colourJpeg, colourJpeg.size() / 2, "\xFF\xD9");
    // Files that end after one component's scan: its DC and AC coefficients, or its AC band alone, before its DC scan.
    const auto oneComponent = [](uint16_t side, JpegProcess process) {
        constexpr size_t kCb = 1, kCbAcBand = 4;
        return FlatJpegScan({side, side, process, 2, 2, false}, {128, 128, 128},
                            process == JpegProcess::kBaseline ? kCb : kCbAcBand);
    };
    const std::string cutLzw = FlatTiff({6000, 4000, 3, kLzw, 16}, {40, 150, 220});
    const struct {
        const char* name;
        std::string bytes;
        uint32_t width, height;
    } cases[] = {
        {"grey JPEG", WithJpegSize(grey, 65500, 65500), 65500, 65500},
        {"grey JPEG that the decoder would pad", WithJpegSize(grey, 8000, 8000), 8000, 8000},
        {"colour JPEG", WithJpegSize(colour, 30000, 20000), 30000, 20000},
        {"progressive grey JPEG", WithJpegSize(progressive, 65500, 65500), 65500, 65500},
        {"progressive colour JPEG", WithJpegSize(progressiveColour, 60000, 60000), 60000, 60000},
        {"JPEG cut short", cutJpeg, 4000, 3000},
        {"colour JPEG cut short", cutColourJpeg, 8000, 6000},
        {"progressive JPEG of one component's AC band", oneComponent(65500, JpegProcess::kProgressive), 65500, 65500},
        {"baseline JPEG of one component of three", oneComponent(30000, JpegProcess::kBaseline), 30000, 30000},
        {"small progressive JPEG of one component's AC band", oneComponent(2000, JpegProcess::kProgressive), 2000,
         2000},
        {"small baseline JPEG of one component of three", oneComponent(2000, JpegProcess::kBaseline), 2000, 2000},
        {"grey TIFF", TiffOf({65536, 32768}, {std::string(16, '\0')}), 65536, 32768},
        {"colour TIFF", TiffOf({65536, 32768, 3}, {std::string(16, '\0')}), 65536, 32768},
        {"TIFF of strips beyond its end", CutAfter(cutLzw, cutLzw.size() / 2), 6000, 4000},
        {"PackBits TIFF", TiffOf({20000, 20000, 1, kPackBits}, {PackBits(std::string(20000, '\0'))}), 20000, 20000},
        {"LZW TIFF", TiffOf({20000, 20000, 3, kLzw}, {Lzw(std::string(60000, '\0'))}), 20000, 20000},
        {"Deflate TIFF", TiffOf({30000, 30000, 1, kDeflate}, {Deflated(std::string(1 << 20, '\0'))}), 30000, 30000},
        {"TIFF of deflated logarithmic samples",
         TiffOf({30000, 30000, 1, kLogDeflate}, {Deflated(std::string(1 << 20, '\0'))}), 30000, 30000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RefusalOf(c.bytes), ImpossibleClaim(c.width, c.height, c.bytes.size()));
    }
}

// The decoder takes no other compression, but would find that out only once it had made room for the pixels.
TEST_F(PictureClaims, ATiffCompressedInAnotherWayIsRefusedBeforeRoomIsMadeForItWithItsCompressionNamed)
{
    const std::pair<uint16_t, std::string> cases[] = {
        {3, "compressed as G3 fax"},     {4, "compressed as G4 fax"},   {7, "compressed as JPEG"},
        {34925, "compressed as LZMA"},   {50001, "compressed as WebP"}, {34676, "compressed as 32-bit LogLuv"},
        {40000, "of compression 40000"},
    };
    for (const auto& [scheme, kind] : cases) {
        const TiffLayout layout = {60000, 60000, 1, static_cast<TiffCompression>(scheme)};
        EXPECT_EQ(RefusalOf(TiffOf(layout, {std::string(64, '\0')})),
                  "is a TIFF " + kind + ", which the host cannot decode");
    }
}

// Each scan costs a pass over the blocks of its components, however few bytes it has. A file of empty ones, far more
// than any writer makes, is refused before the first of them is decoded; one of more than writers make is read.
TEST_F(PictureClaims, AJpegOfFarMoreScansThanAnyWriterMakesIsRefusedBeforeItIsDecoded)
{
    // Its DC scan, and then one of AC coefficients that holds nothing but empty blocks.
    const std::string flat = FlatJpeg({64, 64, JpegProcess::kProgressive}, {90});
    const size_t acScan = flat.rfind("\xFF\xDA");
    const std::string empty = flat.substr(acScan, flat.size() - 2 - acScan);
    const auto withScans = [&](size_t scans) {
        std::string file = flat.substr(0, acScan);
        for (size_t scan = 1; scan < scans; ++scan)
            file += empty;
        return file + "\xFF\xD9";
    };
    EXPECT_EQ(Read(withScans(200)).picture.Height(), 64);

    mFolder.Write("file", withScans(10'001));
    static int questions;
    questions = 0;
    try {
        ReadPictureFile(mFolder.PathOf("file").ToStdWString(), {INT32_MAX, INT32_MAX}, [] { return ++questions < 0; });
        ADD_FAILURE() << "read";
    } catch (const BadInput& refusal) {
        EXPECT_STREQ(refusal.what(), "is damaged: it holds 10001 scans, far more than any writer makes");
    }
    EXPECT_EQ(questions, 0);
}

// The scans are counted to the end of the file, which may come within a marker's length. The picture is whole there.
TEST_F(PictureClaims, AJpegThatEndsWithinAMarkersLengthIsWeighedNoFurther)
{
    const std::string whole = EncodeJpeg(Waves(40, 24));
    const Picture picture = Read(whole).picture;
    const std::string_view beforeTheEnd = std::string_view(whole).substr(0, whole.size() - 2);
    for (const std::string_view ending : {"\xFF\xC4", "\xFF\xC4\x01"}) {
        SCOPED_TRACE(ending.size());
        EXPECT_EQ(Read(std::string(beforeTheEnd) + std::string(ending)).picture, picture);
    }
}

TEST_F(PictureClaims, APictureTooWideOrTallForTheFilterIsRefusedBeforeItIsDecoded)
{
    constexpr Tavenir::Point32 kLargest = {.v = 2'000'000, .h = 2'000'000};
    // Each file truly holds its pixels: only their number across or down is too large.
    const std::string row = Lzw(std::string(2'000'001, '\0'));
    const struct {
        std::string bytes;
        const char* complaint;
    } cases[] = {
        {EncodePng({Picture(2'000'001, 4, {1})}), "is too large for the filter, at 2000001 by 4 pixels"},
        {TiffOf({2'000'001, 40, 1, TiffCompression::kLzw, 1}, std::vector(40, row)),
         "is too large for the filter, at 2000001 by 40 pixels"},
        {TiffOf({1, 2'000'001, 1, TiffCompression::kLzw}, {Lzw(std::string(2'000'001, '\0'))}),
         "is too large for the filter, at 1 by 2000001 pixels"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalOf(c.bytes, kLargest), c.complaint);
    EXPECT_EQ(Read(TiffOf({2'000'000, 1, 1, TiffCompression::kLzw}, {Lzw(std::string(2'000'000, '\0'))}), kLargest)
                  .picture.Width(),
              2'000'000);
}

// A TIFF of noise passes the weighing of its claim, and is found damaged as the first of its strips decodes.
TEST_F(PictureClaims, ATiffOfNoiseIsRefusedWithRoomMadeOnlyForWhatDecoded)
{
    using enum TiffCompression;
    Noise noise;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"grey strips", noise.LzwStrips({20000, 20000, 1, kLzw, 64})},
        {"colour strips of 16 rows", noise.LzwStrips({40000, 40000, 3, kLzw, 16})},
        {"one colour strip", noise.LzwStrips({40000, 40000, 3, kLzw})},
        // Pieces that libtiff decodes only whole, each of them far larger than the ceiling.
        {"one colour tile", TiffOf({3000, 3000, 3, kDeflate, UINT32_MAX, 3008, 3008}, {noise.Bytes(64 << 10)})},
        {"one PackBits strip", TiffOf({4000, 4000, 1, kPackBits}, {noise.Bytes(256 << 10)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RefusalOf(c.bytes), "is a damaged TIFF file");
    }
}

// Some writers leave the last strip's count running past the end of the file, where its rows are all there.
TEST_F(PictureClaims, UncompressedStripsWhoseCountRunsPastTheEndOfTheFileAreReadWhole)
{
    constexpr uint32_t kWidth = 7, kHeight = 12, kRowsPerStrip = 5;
    const auto stored = [](uint32_t x, uint32_t y, int sample) { return (x * 7 + y * 31 + sample * 50) % 256; };
    for (const uint16_t planes : {1, 3}) {
        std::vector<std::string> strips;
        for (uint32_t y = 0; y < kHeight; ++y) {
            if (y % kRowsPerStrip == 0)
                strips.emplace_back();
            for (uint32_t x = 0; x < kWidth; ++x)
                for (int sample = 0; sample < planes; ++sample)
                    strips.back() += static_cast<char>(stored(x, y, sample));
        }
        for (const size_t pastTheEnd : {1, 1000}) {
            SCOPED_TRACE(testing::Message() << planes << " samples, " << pastTheEnd << " bytes past the end");
            std::vector<std::string> pieces = strips;
            pieces.back().append(pastTheEnd, '\0');
            std::string file = TiffOf({kWidth, kHeight, planes, TiffCompression::kNone, kRowsPerStrip}, pieces);
            file.resize(file.size() - pastTheEnd);
            const Picture picture = Read(file).picture;
            ASSERT_EQ(picture.Height(), int32_t{kHeight});
            int wrong = 0;
            for (uint32_t y = 0; y < kHeight; ++y)
                for (uint32_t x = 0; x < kWidth; ++x)
                    for (int sample = 0; sample < planes; ++sample)
                        wrong += picture.Sample(x, y, sample) != static_cast<int>(stored(x, y, sample));
            EXPECT_EQ(wrong, 0);
            // Without its last byte, the file lacks a pixel, which is not made up, nor read from beyond the file
            // where the decoder is asked without the claim's weighing.
            file.pop_back();
            EXPECT_EQ(RefusalOf(file), ImpossibleClaim(kWidth, kHeight, file.size()));
            EXPECT_THROW(DecodeTiffPixels(file, nullptr), BadInput);
        }
    }
}

// A file of planes, each holding one sample of every pixel, a strip a row: its colours, then channels of no meaning to
// the picture, the last of them its alpha.
void WriteTiffOfPlanes(const std::filesystem::path& file, uint32_t side, uint16_t planes,
                       const std::vector<uint8_t>& rgba)
{
    TIFF* tiff = TIFFOpenW(file.c_str(), "w");
    ASSERT_TRUE(tiff);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, side);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, side);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, planes);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_SEPARATE);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 1);
    std::vector<uint16_t> extras(planes - 3, EXTRASAMPLE_UNSPECIFIED);
    extras.back() = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(extras.size()), extras.data());
    for (uint16_t plane = 0; plane < planes; ++plane) {
        const uint8_t sample = plane < 3 ? rgba[plane] : plane == planes - 1 ? rgba[3] : plane % 251;
        std::vector<uint8_t> row(side, sample);
        for (uint32_t y = 0; y < side; ++y)
            TIFFWriteScanline(tiff, row.data(), y, plane);
    }
    TIFFClose(tiff);
}

// Only the planes of the colours and the alpha are decoded, and a file of many more costs about what they do.
TEST_F(PictureClaims, ATiffOfManyPlanesDecodesOnlyThoseThatThePictureKeeps)
{
    constexpr uint32_t kSide = 16;
    constexpr uint16_t kPlanes = 1000;
    const std::vector<uint8_t> rgba = {40, 150, 220, 99};
    WriteTiffOfPlanes(mFolder.PathOf("planes.tif").ToStdWString(), kSide, kPlanes, rgba);
    const std::string file = ReadBytes(mFolder.PathOf("planes.tif").ToStdWString());

    const AllocationCeiling ceiling(kSmallPicture);
    const Picture picture = Read(file).picture;
    EXPECT_EQ(ceiling.Refused(), 0u);
    // A few readings of the directory, each of which takes a few times the file for its lists of strips; a reader for
    // each plane would take a thousand.
    EXPECT_LT(ceiling.Granted(), 40 * file.size());
    ASSERT_EQ(picture.Format(), kRgba8);
    for (const auto& [x, y] : {std::pair{0, 0}, {kSide - 1, kSide - 1}})
        for (int plane = 0; plane < 4; ++plane)
            EXPECT_EQ(picture.Sample(x, y, plane), rgba[plane]) << x << ", " << y;
}

// Writers make tiles of 16 to 1024 pixels a side, or one of about the picture, its sides rounded up to multiples of
// 16. A larger one is damage, which would cost far more than the picture to decode.
TEST_F(PictureClaims, ATileFarLargerThanThePictureIsRefusedBeforeRoomIsMadeForIt)
{
    using enum TiffCompression;
    Noise noise;
    const TiffLayout layouts[] = {
        {10, 10, 1, kLzw, UINT32_MAX, 16000, 16000},
        {10, 10, 3, kLzw, UINT32_MAX, 48000, 48000},
        {10, 10, 1, kLzw, UINT32_MAX, 1040, 1040},
        {1500, 1000, 1, kLzw, UINT32_MAX, 1520, 1008},
    };
    for (const TiffLayout& layout : layouts) {
        SCOPED_TRACE(testing::Message() << layout.tileWidth << " by " << layout.tileLength);
        EXPECT_EQ(RefusalOf(noise.LzwTile(layout)), "is a damaged TIFF file");
    }
}

TEST_F(PictureClaims, TilesAsWritersMakeThemAreRead)
{
    using enum TiffCompression;
    const TiffLayout layouts[] = {
        {10, 10, 1, kLzw, UINT32_MAX, 16, 16},
        {10, 10, 3, kLzw, UINT32_MAX, 1024, 1024},
        {1500, 1000, 1, kLzw, UINT32_MAX, 1504, 1008},
        {1500, 1000, 3, kDeflate, UINT32_MAX, 256, 256},
    };
    for (const TiffLayout& layout : layouts) {
        SCOPED_TRACE(testing::Message() << layout.width << " by " << layout.height << " in tiles of "
                                        << layout.tileWidth << " by " << layout.tileLength);
        const std::vector<uint8_t> samples =
            layout.planes == 1 ? std::vector<uint8_t>{77} : std::vector<uint8_t>{40, 150, 220};
        const Picture picture = Read(FlatTiff(layout, samples)).picture;
        ASSERT_EQ(picture.Width(), static_cast<int32_t>(layout.width));
        ASSERT_EQ(picture.Height(), static_cast<int32_t>(layout.height));
        for (const auto& [x, y] : {std::pair{0, 0}, {picture.Width() - 1, picture.Height() - 1}})
            for (int plane = 0; plane < layout.planes; ++plane)
                EXPECT_EQ(picture.Sample(x, y, plane), samples[plane]) << x << ", " << y;
    }
}

// As a camera or an editor writes them, with far fewer bytes than pixels.
TEST_F(PictureClaims, TruePicturesOfOneColourAreReadWhateverTheirCompression)
{
    using enum TiffCompression;
    // The decoder's colours from Y 100, Cb 160 and Cr 90.
    const std::vector<double> fromYCbCr = {
        100 + 1.402 * (90 - 128), 100 - 0.344136 * (160 - 128) - 0.714136 * (90 - 128), 100 + 1.772 * (160 - 128)};
    // These spend a bit on each DC coefficient and on each end of a block, and no more than runs of empty blocks on
    // the AC bands, so that beyond the least that their coding allows they hold only the later scans' headers. At
    // 3000 by 2008 the luma has an odd number of blocks across and down, short of whole MCUs, which a scan of the luma
    // alone does not pad to.
    const auto leastJpeg = [](JpegLayout layout, size_t components = 3) {
        layout.width = 3000;
        layout.height = 2008;
        return FlatJpeg(layout, std::vector<uint8_t>(components, 128));
    };
    const std::vector<double> midGrey = {128, 128, 128};
    const struct {
        const char* name;
        std::string bytes;
        int32_t width, height;
        std::vector<double> samples;
        size_t leastRatio;
    } cases[] = {
        {"LZW colour TIFF", FlatTiff({8000, 6400, 3, kLzw, 64}, {40, 150, 220}), 8000, 6400, {40, 150, 220}, 100},
        {"large LZW grey TIFF", FlatTiff({20000, 20000, 1, kLzw, 64}, {77}), 20000, 20000, {77}, 100},
        {"LZW colour TIFF of one strip",
         FlatTiff({3000, 2000, 3, kLzw}, {40, 150, 220}),
         3000,
         2000,
         {40, 150, 220},
         100},
        {"Deflate grey TIFF", FlatTiff({8000, 6400, 1, kDeflate, 640}, {77}), 8000, 6400, {77}, 100},
        // The most that PackBits can compress.
        {"PackBits grey TIFF", FlatTiff({3000, 2000, 1, kPackBits, 100}, {200}), 3000, 2000, {200}, 60},
        {"PackBits grey TIFF of one strip", FlatTiff({3000, 2000, 1, kPackBits}, {200}), 3000, 2000, {200}, 60},
        {"progressive colour JPEG", FlatJpeg({8000, 6400, JpegProcess::kProgressive}, {100, 160, 90}), 8000, 6400,
         fromYCbCr, 100},
        {"baseline grey JPEG", FlatJpeg({8000, 6400}, {77}), 8000, 6400, {77}, 100},
        {"least baseline 4:4:4 JPEG", leastJpeg({}), 3000, 2008, midGrey, 100},
        {"least baseline 4:2:0 JPEG", leastJpeg({.lumaAcross = 2, .lumaDown = 2}), 3000, 2008, midGrey, 100},
        {"least baseline 4:2:0 JPEG, a scan a component",
         leastJpeg({.lumaAcross = 2, .lumaDown = 2, .interleaved = false}), 3000, 2008, midGrey, 100},
        {"least baseline 4:2:2 JPEG, a scan a component", leastJpeg({.lumaAcross = 2, .interleaved = false}), 3000,
         2008, midGrey, 100},
        {"least progressive 4:2:0 JPEG",
         leastJpeg({.process = JpegProcess::kProgressive, .lumaAcross = 2, .lumaDown = 2}), 3000, 2008, midGrey, 100},
        {"least progressive 4:2:0 JPEG, a DC scan a component",
         leastJpeg({.process = JpegProcess::kProgressive, .lumaAcross = 2, .lumaDown = 2, .interleaved = false}), 3000,
         2008, midGrey, 100},
        {"least progressive grey JPEG", leastJpeg({.process = JpegProcess::kProgressive}, 1), 3000, 2008, {128}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(size_t{1} * c.width * c.height * c.samples.size() / c.bytes.size(), c.leastRatio);
        const Picture picture = Read(c.bytes).picture;
        ASSERT_EQ(picture.Width(), c.width);
        ASSERT_EQ(picture.Height(), c.height);
        ASSERT_EQ(picture.Format().Planes(), static_cast<int>(c.samples.size()));
        for (const auto& [x, y] : {std::pair{0, 0}, {c.width / 2, c.height / 3}, {c.width - 1, c.height - 1}})
            for (int plane = 0; plane < picture.Format().Planes(); ++plane)
                EXPECT_NEAR(picture.Sample(x, y, plane), c.samples[plane], 1) << x << ", " << y;
    }
}

} // namespace
