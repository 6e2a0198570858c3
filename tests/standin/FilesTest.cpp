#include "standin/files/Files.h"
#include "standin/BadInput.h"
#include "standin/DescriptorText.h"
#include "standin/files/Codecs.h"
#include "support/FileParts.h"
#include "support/FlatFiles.h"
#include "support/TemporaryFolder.h"
#include "support/TestLenses.h"
#include "support/TestPictures.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gmock/gmock.h>
#include <jerror.h>
#include <jpeglib.h>

namespace {

using namespace StandIn;
using namespace Testing;
using namespace std::string_literals;

class PictureFiles : public testing::Test {
protected:
    std::filesystem::path PathOf(const char* name) const { return mFolder.PathOf(name).ToStdWString(); }

    PictureFile RoundTrip(const char* name, const PictureFile& contents) const
    {
        WritePictureFile(PathOf(name), contents);
        return ReadPictureFile(PathOf(name));
    }

    PictureFile Decode(std::string_view bytes) const
    {
        mFolder.Write("file", bytes);
        return ReadPictureFile(PathOf("file"));
    }

    // The picture of a file that is to be read, and none where it is refused, which fails the test.
    Picture PictureOf(std::string_view bytes) const
    {
        try {
            return Decode(bytes).picture;
        } catch (const BadInput& refusal) {
            ADD_FAILURE() << "refused: " << refusal.what();
        }
        return {};
    }

    TemporaryFolder mFolder;
};

TEST_F(PictureFiles, PngKeepsEveryFormatAndItsColourSpace)
{
    for (const PixelFormat& format : kAllFormats) {
        const PictureFile original = {.picture = Waves(37, 11, format), .pngChunks = {{"gAMA", "\0\1\2\3"s}}};
        const PictureFile copy = RoundTrip("a.png", original);
        EXPECT_EQ(copy.picture, original.picture);
        ASSERT_EQ(copy.pngChunks.size(), 1u);
        EXPECT_EQ(copy.pngChunks[0].data, original.pngChunks[0].data);
    }
}

TEST_F(PictureFiles, SixteenBitWhiteIsTheHostsWhite)
{
    Picture stored(3, 1, {1, false, 16});
    stored.SetSample(1, 0, 0, 0x4000);
    stored.SetSample(2, 0, 0, 0xFFFF);
    const Picture picture = Decode(EncodePng({stored})).picture;
    EXPECT_EQ(picture.Sample(0, 0, 0), 0);
    EXPECT_EQ(picture.Sample(1, 0, 0), 0x2000);
    EXPECT_EQ(picture.Sample(2, 0, 0), 32768);
}

TEST_F(PictureFiles, JpegKeepsItsColoursAndIsWhiteWhereTransparent)
{
    const Picture orange =
        Paint(64, 16, {3, true, 16}, [](int x, int, int plane) { return plane == 3 ? x < 32 : 0.9 - 0.4 * plane; });
    const PictureFile copy = RoundTrip("a.JPG", {.picture = orange});
    ASSERT_EQ(copy.picture.Format(), kRgb8);
    EXPECT_NEAR(copy.picture.Sample(4, 4, 0), 230, 3);
    EXPECT_NEAR(copy.picture.Sample(4, 4, 2), 25, 3);
    EXPECT_NEAR(copy.picture.Sample(60, 4, 2), 255, 3);
    EXPECT_EQ(RoundTrip("b.jpeg", {Waves(9, 9, {1})}).picture.Format(), PixelFormat{1});
}

// The worst difference between two pictures of the same size, over the colour planes.
int WorstDifference(const Picture& one, const Picture& other)
{
    int worst = 0;
    for (int32_t y = 0; y < one.Height(); ++y)
        for (int32_t x = 0; x < one.Width(); ++x)
            for (int plane = 0; plane < one.Format().colorPlanes; ++plane)
                worst = std::max(worst, std::abs(one.Sample(x, y, plane) - other.Sample(x, y, plane)));
    return worst;
}

// At quality 95 each entry of the usual quantisation tables is scaled to a tenth, rounded; at the usual 75 to a half.
// Their first entries, in the order stored, are 16 11 12 for brightness and 17 18 18 for colour.
TEST_F(PictureFiles, JpegIsWrittenAtQuality95WithTheColoursAtFullResolution)
{
    // Large enough for its file to be written in several pieces.
    const Picture waves = Waves(600, 400);
    const std::string jpeg = EncodeJpeg(waves);
    ASSERT_GT(jpeg.size(), 100'000u);
    const std::vector<std::string> tables = JpegSegments(jpeg, 0xDB);
    std::string entries;
    for (const std::string& table : tables)
        for (size_t at = 0; at + 65 <= table.size(); at += 65)
            entries += table.substr(at, 4);
    EXPECT_EQ(entries, "\0\2\1\1\1\2\2\2"s);

    const std::vector<std::string> frames = JpegSegments(jpeg, 0xC0);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].size(), 6 + 3 * 3u);
    for (int component = 0; component < 3; ++component)
        EXPECT_EQ(frames[0][7 + 3 * component], '\x11') << "component " << component;

    // Columns of red and blue, one pixel wide, which halved colours would blur to purple.
    const Picture stripes =
        Paint(64, 16, kRgb8, [](int x, int, int plane) { return plane == 1 ? 0 : (x + plane / 2) % 2; });
    EXPECT_LE(WorstDifference(Decode(EncodeJpeg(stripes)).picture, stripes), 4);
    EXPECT_LE(WorstDifference(Decode(jpeg).picture, waves), 12);
}

// One uncompressed pixel of three 16-bit samples.
std::string TiffOfOnePixel(uint16_t red, uint16_t green, uint16_t blue)
{
    const std::pair<uint16_t, uint16_t> tags[] = {{256, 1}, {257, 1}, {258, 16}, {262, 2},
                                                  {273, 8}, {277, 3}, {279, 6}};
    std::vector<uint16_t> words = {0x4949, 42, 14, 0, red, green, blue, std::size(tags)};
    for (const auto& [tag, value] : tags)
        words.insert(words.end(), {tag, 3, 1, 0, value, 0});
    words.resize(words.size() + 2);
    return {reinterpret_cast<const char*>(words.data()), 2 * words.size()};
}

TEST_F(PictureFiles, TiffIsReadAtItsFullDepth)
{
    const Picture picture = Decode(TiffOfOnePixel(0xFFFF, 0x1234, 0)).picture;
    ASSERT_EQ(picture.Format(), (PixelFormat{3, false, 16}));
    EXPECT_EQ(picture.Sample(0, 0, 0), 32768);
    EXPECT_EQ(picture.Sample(0, 0, 1), 0x1234 / 2);
}

TEST_F(PictureFiles, GiveUpTheirXmpPacket)
{
    const std::string packet = MetadataText(24);
    const std::string wrapped = "<?xpacket begin=''?>" + packet + "<?xpacket end='w'?>";
    EXPECT_EQ(Decode(EncodePng({Waves(2, 2), "", {{"iTXt", "XML:xmp\0\0\0\0\0"s + wrapped}}})).xmpPacket, packet);
    EXPECT_EQ(Decode(TiffOfOnePixel(0, 0, 0) + wrapped).xmpPacket, packet);
    const std::string segment = "\xFF\xE1"s + char((wrapped.size() + 2) >> 8) + char(wrapped.size() + 2) + wrapped;
    EXPECT_EQ(Decode(EncodeJpeg(Waves(2, 2)).insert(2, segment)).xmpPacket, packet);
}

TEST_F(PictureFiles, AreRefusedWhenCutShort)
{
    for (const std::string& whole : {EncodePng({Waves(20, 20)}), EncodeJpeg(Waves(20, 20))})
        for (size_t size = 0; size < whole.size(); size += 23)
            EXPECT_THROW(Decode(whole.substr(0, size)), BadInput) << size << " of " << whole.size();
}

// The codecs are asked with no state of their own, as they would ask whether Ctrl+C came. This says to stop when it has
// been asked as often as the test set.
int gQuestions = 0;
constexpr int kStopAtQuestion = 12;

bool StopsAtTheQuestionSet()
{
    return ++gQuestions == kStopAtQuestion;
}

// How libjpeg is to code a file, beyond its defaults.
struct Coding {
    bool progressive = false;
    bool arithmetic = false;
    bool optimised = false; // with Huffman tables of the picture's own
    int lumaAcross = 2;     // of colours, the first component's sampling factors, against the others' 1
    int lumaDown = 2;
    int restartRows = 0; // a restart marker after each so many rows of blocks
};

// A JPEG as libjpeg itself writes it, of grey, three colours or four inks: the samples of a picture of one plane, of
// three, or of three and an alpha. The writer of the codecs makes none but a baseline file of grey or colours.
std::string LibraryJpeg(const Picture& samples, const Coding& coding = {})
{
    const int planes = samples.Format().Planes();
    jpeg_compress_struct jpeg = {};
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = samples.Width();
    jpeg.image_height = samples.Height();
    jpeg.input_components = planes;
    jpeg.in_color_space = planes == 1 ? JCS_GRAYSCALE : planes == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 100, true);
    if (planes == 3) {
        jpeg.comp_info[0].h_samp_factor = coding.lumaAcross;
        jpeg.comp_info[0].v_samp_factor = coding.lumaDown;
    }
    jpeg.arith_code = coding.arithmetic;
    jpeg.optimize_coding = coding.optimised;
    jpeg.restart_in_rows = coding.restartRows;
    if (coding.progressive)
        jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, true);
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(samples.Pixel(0, static_cast<int32_t>(jpeg.next_scanline)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

// A progressive JPEG, whose scans a decoder gathers whole before it makes the first row.
std::string ProgressiveJpeg(const Picture& picture)
{
    return LibraryJpeg(picture, {.progressive = true});
}

// The file less its segments of one kind, those before its first scan.
std::string WithoutSegments(std::string file, unsigned char kind)
{
    constexpr unsigned char kScan = 0xDA;
    for (size_t at = 2; at + 4 <= file.size() && static_cast<unsigned char>(file[at + 1]) != kScan;) {
        const size_t length = static_cast<unsigned char>(file[at + 2]) << 8 | static_cast<unsigned char>(file[at + 3]);
        if (static_cast<unsigned char>(file[at + 1]) == kind)
            file.erase(at, 2 + length);
        else
            at += 2 + length;
    }
    return file;
}

// A JPEG of inks comes as the colours that they print. Its inks are stored as their complement where the file has the
// segment that says so, as libjpeg writes it and nearly every such file has it, and as they are where it has not.
TEST_F(PictureFiles, JpegOfInksIsReadAsTheColoursThatTheyPrint)
{
    constexpr int kSide = 16;
    constexpr unsigned char kInkSegment = 0xEE;
    static constexpr double kStored[] = {0, 64, 128, 32};
    const std::string withSegment =
        LibraryJpeg(Paint(kSide, kSide, kRgba8, [](int, int, int plane) { return kStored[plane] / UINT8_MAX; }));
    const std::string withoutSegment = WithoutSegments(withSegment, kInkSegment);
    ASSERT_LT(withoutSegment.size(), withSegment.size());
    // Each colour is what is left of white by its ink, times what is left by black.
    const struct {
        const char* name;
        const std::string& file;
        int colours[3];
    } cases[] = {
        {"with the segment", withSegment, {0 * 32 / 255, 64 * 32 / 255, 128 * 32 / 255}},
        {"without it", withoutSegment, {255 * 223 / 255, 191 * 223 / 255, 127 * 223 / 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = DecodeJpegPixels(c.file);
        ASSERT_EQ(picture.Format(), PixelFormat{3});
        for (int colour = 0; colour < 3; ++colour)
            EXPECT_NEAR(picture.Sample(kSide / 2, kSide / 2, colour), c.colours[colour], 2) << "colour " << colour;
    }
}

// The first scan's data: from the end of its header to the next marker.
struct ScanData {
    size_t start;
    size_t end;

    size_t At(double share) const { return start + static_cast<size_t>(share * (end - start)); }
};

ScanData FirstScanData(const std::string& jpeg)
{
    const size_t scan = jpeg.find("\xFF\xDA"s);
    const size_t start = scan + 2 + (static_cast<uint8_t>(jpeg[scan + 2]) << 8 | static_cast<uint8_t>(jpeg[scan + 3]));
    size_t end = jpeg.find('\xFF', start);
    // The coding puts a zero after each byte of 0xFF in the data.
    while (jpeg[end + 1] == '\0')
        end = jpeg.find('\xFF', end + 2);
    return {start, end};
}

// Arithmetic coding has nothing to say of its white rows, and ends before them.
Picture WhiteBelow()
{
    return Paint(96, 128, kRgb8,
                 [](int x, int y, int plane) { return y < 48 ? 0.5 + 0.4 * std::sin(0.3 * x + 0.2 * y + plane) : 1; });
}

// The file cut at that share of its first scan's data, and given the end of a picture.
std::string CutInItsScan(const std::string& jpeg, double share)
{
    return jpeg.substr(0, FirstScanData(jpeg).At(share)) + "\xFF\xD9";
}

// The first restart marker of that number in the file's first scan, and where it stands.
size_t RestartAt(const std::string& jpeg, int number)
{
    return jpeg.find("\xFF"s + static_cast<char>(0xD0 + number), jpeg.find("\xFF\xDA"s));
}

std::string WithoutRestart(std::string jpeg, int number)
{
    return jpeg.erase(RestartAt(jpeg, number), 2);
}

std::string WithRestartRenumbered(std::string jpeg, int number, int renumbered)
{
    jpeg[RestartAt(jpeg, number) + 1] = static_cast<char>(0xD0 + renumbered);
    return jpeg;
}

// The same, in the scan that ends the file.
std::string CutInItsLastScan(const std::string& jpeg, double share)
{
    const size_t scan = jpeg.rfind("\xFF\xDA"s);
    size_t at = scan + static_cast<size_t>(share * (jpeg.size() - scan));
    while (jpeg[at - 1] == '\xFF')
        ++at;
    return jpeg.substr(0, at) + "\xFF\xD9";
}

std::string WithinItsScan(std::string jpeg, double share, const std::string& inserted)
{
    size_t at = FirstScanData(jpeg).At(share);
    // Not between a byte of 0xFF and the zero after it.
    while (jpeg[at - 1] == '\xFF')
        ++at;
    return jpeg.insert(at, inserted);
}

// A decoder that runs out of a scan's data before its last block would make the rest of the picture up, in grey.
TEST_F(PictureFiles, JpegThatLacksPartOfItsPictureIsRefused)
{
    constexpr int kWidth = 96, kHeight = 64;
    const std::string baseline = EncodeJpeg(Waves(kWidth, kHeight));
    const std::string progressive = ProgressiveJpeg(Waves(kWidth, kHeight));
    // Where its data ends, arithmetic coding goes on from zeros, without a warning; these have rows enough for a cut to
    // fall well before the last of them.
    const Picture tall = Waves(kWidth, 5 * kHeight);
    const std::string arithmetic = LibraryJpeg(tall, {.arithmetic = true});
    const std::string progressiveArithmetic = LibraryJpeg(tall, {.progressive = true, .arithmetic = true});
    const std::string arithmeticWithRestarts = LibraryJpeg(tall, {.arithmetic = true, .restartRows = 1});
    const std::string arithmeticWhiteBelow = LibraryJpeg(WhiteBelow(), {.arithmetic = true});
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut at a quarter", CutInItsScan(baseline, 0.25)},
        {"cut at a half", CutInItsScan(baseline, 0.5)},
        {"cut at nine tenths", CutInItsScan(baseline, 0.9)},
        {"progressive, cut in its first scan", CutInItsScan(progressive, 0.5)},
        {"taller than its scan", WithJpegSize(baseline, kWidth, kHeight + 8)},
        {"wider than its scan", WithJpegSize(baseline, kWidth + 8, kHeight)},
        {"a comment set into its scan", WithinItsScan(baseline, 0.5, "\xFF\xFE\0\4ab"s)},
        {"a restart set into its scan", WithinItsScan(baseline, 0.5, "\xFF\xD0")},
        {"an end set into its scan", WithinItsScan(baseline, 0.5, "\xFF\xD9")},
        {"cut at a half, with no end", baseline.substr(0, FirstScanData(baseline).At(0.5))},
        {"progressive, without its last scan", progressive.substr(0, progressive.rfind("\xFF\xDA"s)) + "\xFF\xD9"},
        {"progressive, without its last scan or end", progressive.substr(0, progressive.rfind("\xFF\xDA"s))},
        {"arithmetic, cut at a tenth", CutInItsScan(arithmetic, 0.1)},
        {"arithmetic, cut at a half", CutInItsScan(arithmetic, 0.5)},
        {"arithmetic, cut at nine tenths", CutInItsScan(arithmetic, 0.9)},
        {"arithmetic, cut at a half, with no end", arithmetic.substr(0, FirstScanData(arithmetic).At(0.5))},
        // After which its decoder decodes nothing more of the scan.
        {"arithmetic, with a code that cannot be read",
         WithinItsScan(arithmetic, 0.5, "\x7F\xFF\0\xFF\0\xFF\0\xFF\0\xFF\0\xFF\0"s)},
        {"arithmetic, white below, cut at a quarter", CutInItsScan(arithmeticWhiteBelow, 0.25)},
        {"arithmetic, white below, cut at a half", CutInItsScan(arithmeticWhiteBelow, 0.5)},
        {"arithmetic, white below, cut at three quarters", CutInItsScan(arithmeticWhiteBelow, 0.75)},
        {"arithmetic, with restarts, cut at a half", CutInItsScan(arithmeticWithRestarts, 0.5)},
        {"arithmetic, with a restart lost", WithoutRestart(arithmeticWithRestarts, 3)},
        {"arithmetic, with a restart twice", WithRestartRenumbered(arithmeticWithRestarts, 3, 2)},
        {"arithmetic progressive, cut in its first scan", CutInItsScan(progressiveArithmetic, 0.5)},
        {"arithmetic progressive, cut in its last scan", CutInItsLastScan(progressiveArithmetic, 0.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Decode(c.bytes);
            ADD_FAILURE() << "read";
        } catch (const BadInput& refusal) {
            EXPECT_STREQ(refusal.what(), "is a damaged JPEG file");
        }
    }
}

// A file that lacks only its end marker, or the last byte of it, holds the whole picture, of whatever kind.
TEST_F(PictureFiles, JpegThatLacksOnlyItsEndMarkerIsReadWhole)
{
    const Picture colours = Waves(96, 64), grey = Waves(96, 64, {1}), inks = Waves(96, 64, kRgba8);
    const Picture whiteBelow = WhiteBelow();
    const struct {
        const char* name;
        const Picture& samples;
        Coding coding;
    } cases[] = {
        {"4:2:0", colours, {}},
        {"4:2:2", colours, {.lumaDown = 1}},
        {"4:4:4", colours, {.lumaAcross = 1, .lumaDown = 1}},
        {"optimised", colours, {.optimised = true}},
        {"progressive", colours, {.progressive = true}},
        {"with restarts", colours, {.restartRows = 1}},
        {"grey", grey, {}},
        {"of inks", inks, {}},
        {"arithmetic", colours, {.arithmetic = true}},
        {"arithmetic progressive", colours, {.progressive = true, .arithmetic = true}},
        {"arithmetic, with restarts", colours, {.arithmetic = true, .restartRows = 1}},
        {"arithmetic, white below", whiteBelow, {.arithmetic = true}},
        {"arithmetic progressive, white below", whiteBelow, {.progressive = true, .arithmetic = true}},
        {"small", Waves(12, 12), {}},
        {"large", Waves(1600, 1200), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string whole = LibraryJpeg(c.samples, c.coding);
        ASSERT_TRUE(whole.ends_with("\xFF\xD9"));
        const Picture picture = PictureOf(whole);
        for (const size_t lost : {1, 2})
            EXPECT_EQ(PictureOf(whole.substr(0, whole.size() - lost)), picture) << lost << " bytes lost";
    }
}

// As libjpeg's own programs read a file: through every warning, each of which is kept.
struct LibraryReading {
    Picture picture;
    std::vector<int> warnings;
};

LibraryReading LibraryRead(const std::string& file)
{
    struct Warnings : jpeg_error_mgr {
        std::vector<int> kept;
    } warnings;
    jpeg_decompress_struct jpeg = {};
    jpeg.err = jpeg_std_error(&warnings);
    warnings.emit_message = [](j_common_ptr common, int level) {
        if (level < 0)
            static_cast<Warnings*>(common->err)->kept.push_back(common->err->msg_code);
    };
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(file.data()), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&jpeg, true);
    jpeg_start_decompress(&jpeg);
    Picture picture(static_cast<int32_t>(jpeg.output_width), static_cast<int32_t>(jpeg.output_height),
                    {jpeg.output_components});
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = picture.Pixel(0, static_cast<int32_t>(jpeg.output_scanline));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return {std::move(picture), std::move(warnings.kept)};
}

// Noise changes what some blocks decode to, and the decoder reads on through it as long as each scan's data lasts,
// warning of all but a flipped bit. It reads each as libjpeg's own programs do.
TEST_F(PictureFiles, JpegWithNoiseInItsScanIsRead)
{
    const Picture waves = Waves(96, 64);
    const std::string baseline = EncodeJpeg(waves);
    std::string flipped = baseline;
    flipped[FirstScanData(flipped).At(0.5)] ^= 0x10;
    // A restart marker numbered as one far from the next, which the decoder takes for the one it expected.
    const std::string renumbered = WithRestartRenumbered(LibraryJpeg(waves, {.restartRows = 1}), 1, 5);
    // The first scan twice: the second time, its coefficients are no news.
    const std::string progressive = ProgressiveJpeg(waves);
    const size_t firstScan = progressive.find("\xFF\xDA"s), secondScan = FirstScanData(progressive).end;
    const std::string repeated =
        std::string(progressive).insert(secondScan, progressive.substr(firstScan, secondScan - firstScan));
    const struct {
        const char* name;
        std::string bytes;
        int warning;
    } cases[] = {
        {"a flipped bit", flipped, 0},
        {"stray bytes before a segment", std::string(baseline).insert(baseline.find("\xFF\xDB"s), 2, '\0'),
         JWRN_EXTRANEOUS_DATA},
        // Longer than any code, in place of one.
        {"a run of ones", WithinItsScan(baseline, 0.9, "\xFF\0\xFF\0\xFF\0\xFF\0"s), JWRN_HUFF_BAD_CODE},
        {"a scan sent twice", repeated, JWRN_BOGUS_PROGRESSION},
        {"a restart marker misnumbered", renumbered, JWRN_MUST_RESYNC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LibraryReading reading = LibraryRead(c.bytes);
        if (c.warning)
            EXPECT_THAT(reading.warnings, testing::Contains(c.warning));
        else
            EXPECT_THAT(reading.warnings, testing::IsEmpty());
        EXPECT_EQ(PictureOf(c.bytes), reading.picture);
    }
}

// A marker may follow fill bytes, 0xFF each, wherever it stands, and the decoder passes over stray bytes before it too.
// A camera's file with them holds the same picture, upright by the same EXIF, and carries the same metadata.
TEST_F(PictureFiles, JpegWithFillOrStrayBytesBeforeItsMarkersIsReadAsWithout)
{
    const std::string camera = ReadBytes(ResolvePath(APLANIS_PHOTOS_FOLDER) / "portrait-6.jpg");
    const PictureFile original = Decode(camera);
    ASSERT_FALSE(original.carried.exif.empty());
    ASSERT_GT(original.picture.Height(), original.picture.Width());
    const auto before = [&](const char* marker) { return camera.find(marker, 2); };
    const struct {
        const char* name;
        size_t at;
        size_t count;
        char byte;
    } cases[] = {
        {"after the start", 2, 1, '\xFF'},
        {"before the EXIF", before("\xFF\xE1"), 3, '\xFF'},
        {"before the tables", before("\xFF\xDB"), 1, '\xFF'},
        {"before the frame", before("\xFF\xC0"), 2, '\xFF'},
        {"before the scan", before("\xFF\xDA"), 1, '\xFF'},
        {"zeros before the EXIF", before("\xFF\xE1"), 2, '\0'},
        {"letters before the tables", before("\xFF\xDB"), 3, 'a'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.at, std::string::npos);
        const PictureFile filled = Decode(std::string(camera).insert(c.at, c.count, c.byte));
        EXPECT_EQ(filled.picture, original.picture);
        EXPECT_EQ(filled.carried.exif, original.carried.exif);
        EXPECT_EQ(filled.carried.resolution, original.carried.resolution);
        EXPECT_EQ(filled.xmpPacket, original.xmpPacket);
    }
}

template <typename Decode>
bool IsCancelled(const Decode& decode)
{
    try {
        decode();
    } catch (const ReadCancelled&) {
        return true;
    }
    return false;
}

// Each codec asks before every row, or band of rows, and stops once it is told to.
TEST_F(PictureFiles, CodecsStopAtTheRowWhereTheyAreToldTo)
{
    const Picture picture = Waves(40, 30);
    const std::string png = EncodePng({picture}), jpeg = EncodeJpeg(picture);
    const std::string tiff = FlatTiff({40, 30, 3, TiffCompression::kLzw, 1}, {40, 150, 220});
    // Fewer rows than questions: only the gathering of its scans is asked often enough to stop.
    const std::string progressive = ProgressiveJpeg(Waves(40, kStopAtQuestion / 2));
    const auto stops = StopsAtTheQuestionSet;
    const struct {
        const char* name;
        std::function<bool()> isCancelled;
    } cases[] = {
        {"JPEG encoder", [&] { return EncodeJpeg(picture, {}, stops).empty(); }},
        {"PNG encoder", [&] { return EncodePng({picture}, stops).empty(); }},
        {"JPEG decoder", [&] { return IsCancelled([&] { DecodeJpegPixels(jpeg, stops); }); }},
        {"progressive JPEG decoder", [&] { return IsCancelled([&] { DecodeJpegPixels(progressive, stops); }); }},
        {"PNG decoder", [&] { return IsCancelled([&] { DecodePng(png, stops); }); }},
        {"TIFF decoder", [&] { return IsCancelled([&] { DecodeTiffPixels(tiff, stops); }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gQuestions = 0;
        EXPECT_TRUE(c.isCancelled());
        EXPECT_EQ(gQuestions, kStopAtQuestion);
    }
}

TEST(Recording, ReadsBackExactly)
{
    Descriptor descriptor;
    for (const char* assignment : {"LnAv=true", "LnRa=+0.1", "LnIh=-3", "LnPr=a=\r\n%0A\\n", "LnIs=255,0,7"})
        Assign(descriptor, assignment);
    const std::string text = FormatRecording(descriptor);
    EXPECT_EQ(text, "LnAv=1\nLnRa=0.1\nLnIh=-3\nLnPr=a=%0D%0A%250A\\n\nLnIs=255,0,7\n");
    EXPECT_EQ(ParseRecording(text), descriptor);
}

// The filter holds them in single precision.
TEST(Recording, TakesTheRealsThatAFloatHolds)
{
    Descriptor descriptor;
    for (const char* assignment : {"LnRa=400", "LnRa=3.4e38", "LnSi=-3.4e38", "LnVp=-0"})
        EXPECT_NO_THROW(Assign(descriptor, assignment)) << assignment;
    for (const char* assignment : {"LnRa=3.5e38", "LnSi=-1e39", "LnRa=1e300", "LnRa=1e999", "LnRa=nan", "LnRa=-inf"})
        EXPECT_THROW(Assign(descriptor, assignment), BadInput) << assignment;
}

} // namespace
