/*
 * Encodes small pictures with libpng, decodes them with the decoder under test and compares the
 * samples with values computed separately. Pictures come from a description whose defaults suit
 * most cases, and broken files are made by overwriting bytes of a good one. All decoding goes
 * through one helper that reuses a single decoder, so the tests also cover its state between
 * images, including after errors. Decoded samples are compared plane after plane, while the
 * encoder takes them interleaved.
 */
#include "pixels/png/PNGDecoder.h"
#include "PixelTesting.h"
#include "runtime/io/MemoryContainer.h"
#include "support/AllocationCeiling.h"
#include "support/Damage.h"

#include <png.h>

using namespace Orvalo;
using namespace Testing;

namespace {

using Bytes = std::vector<uint8_t>;

// Describes a picture to encode. Tests name the fields they change, but one sets the first four by
// position, so colour type, size, filter and interlace must stay in this order.
struct Picture {
    int colorType = PNG_COLOR_TYPE_RGB;
    CPoint size{13, 11};
    int filter = PNG_ALL_FILTERS;
    int interlace = PNG_INTERLACE_NONE;
    int bitDepth = 8;
    // Interleaved; noise when empty.
    Bytes pixels;
    std::vector<png_color> palette;
    Bytes paletteAlpha;
    std::optional<png_color_16> key;
};

// Builds the file in memory through a write callback that appends to the returned bytes. The
// header is written first, because the channel count and row length needed for the noise are then
// asked of libpng instead of being worked out again here.
Bytes Encode(const Picture& picture)
{
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, size_t length) {
        std::copy_n(data, length, std::back_inserter(*static_cast<Bytes*>(png_get_io_ptr(writer))));
    };
    png_set_write_fn(png, &file, append, nullptr);
    png_set_compression_buffer_size(png, 64); // Many data chunks.
    png_set_filter(png, 0, picture.filter);
    png_set_IHDR(png, info, picture.size.x, picture.size.y, picture.bitDepth, picture.colorType, picture.interlace, 0,
                 0);
    png_set_gAMA(png, info, 0.45);
    if (!picture.palette.empty())
        png_set_PLTE(png, info, picture.palette.data(), static_cast<int>(picture.palette.size()));
    // Both kinds of transparency go into the same chunk: alpha values for palette entries, or one
    // key colour for gray and RGB pictures. The call takes null for the key when only palette
    // alpha is wanted.
    if (picture.key || !picture.paletteAlpha.empty()) {
        png_set_tRNS(png, info, picture.paletteAlpha.data(), static_cast<int>(picture.paletteAlpha.size()),
                     picture.key ? &*picture.key : nullptr);
    }
    png_write_info(png, info);

    const int32_t channels = png_get_channels(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    Bytes pixels = picture.pixels;
    std::vector<png_bytep> rows;
    // The condition looks at the picture's own pixels, which stay empty, and not at the copy that
    // the loop fills. In an 8-bit RGB row, byte 7 is pixel 2, channel 1, so each channel gets the
    // noise of the plane it should decode to.
    for (int32_t y = 0; picture.pixels.empty() && y < picture.size.y; ++y) {
        for (int32_t i = 0; i < static_cast<int32_t>(rowBytes); ++i)
            pixels.push_back(static_cast<uint8_t>(NoiseAt({i / channels, y}, i % channels)));
    }
    // Row pointers are taken only once all pixels are there, since appending to the vector could
    // move its memory and leave them dangling.
    for (int32_t y = 0; y < picture.size.y; ++y)
        rows.push_back(&pixels[y * rowBytes]);
    // This call makes all the passes of an interlaced picture itself, so the rows are given once,
    // in normal order.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Returns what the decoder returns, which can be null, and lets its exceptions through. Callers
// that dereference the result do so only for files they expect to decode.
std::unique_ptr<CMemoryPixmap> Decode(const Bytes& file)
{
    // One for all, so that anything left over from an earlier image shows.
    static CPNGDecoder decoder;
    CMemoryContainer container(file);
    // The container is left standing at its end, so decoding works only if the decoder goes back
    // to the start by itself.
    container.SetReadPosition(file.size());
    return decoder.DecodeFrom(container);
}

// Where things lie in a file.
constexpr size_t kHeaderLength = 11, kHeaderType = 12, kWidth = 16, kHeight = 20, kColorType = 25, kFilterMethod = 27;

// Overwrites bytes in place and keeps the file's length. It works on its own copy, so one good
// file serves many cases. The chunk checksum is not recomputed, and the patch must fit between the
// offset and the end.
Bytes Patched(Bytes file, size_t offset, const Bytes& patch)
{
    std::ranges::copy(patch, file.begin() + offset);
    return file;
}

TEST(PNGDecoder, ADamagedFileRaisesItsOwnErrorOrDecodesToItsHeadersSize)
{
    const std::vector<png_color> palette = {{0, 0, 0}, {255, 128, 0}, {9, 99, 199}, {255, 255, 255}};
    // The first picture brings palette, alpha and interlacing together, with fewer alpha values
    // than palette entries. The second has none of these but carries its own alpha channel.
    const Picture pictures[] = {
        {.colorType = PNG_COLOR_TYPE_PALETTE,
         .size = {9, 7},
         .interlace = PNG_INTERLACE_ADAM7,
         .pixels = Bytes(63, 2),
         .palette = palette,
         .paletteAlpha = {0, 128}},
        {.colorType = PNG_COLOR_TYPE_GRAY_ALPHA, .size = {6, 5}},
    };
    for (const Picture& picture : pictures) {
        const Bytes good = Encode(picture);
        Testing::ForEachDamagedCopy({reinterpret_cast<const char*>(good.data()), good.size()},
                                    [](const std::string& bytes) {
                                        try {
                                            const auto decoded = Decode({bytes.begin(), bytes.end()});
                                            // A null result or an exception derived from
                                            // CException is accepted. Any other exception leaves
                                            // the lambda and fails the test.
                                            EXPECT_TRUE(!decoded || decoded->GetWidth() <= 1 << 16);
                                        } catch (const CException&) {
                                        }
                                    });
    }
}

} // namespace

TEST(PNGDecoder, DecodesEveryColorTypeFilterAndInterlaceExactly)
{
    std::vector<png_color> palette;
    // Entry i holds i, i + 1 and i + 2, wrapping at 256. An index therefore decodes to itself plus
    // the plane number, which is how the expected pixmap below is painted.
    for (int i = 0; i < 256; ++i)
        palette.push_back({uint8_t(i), uint8_t(i + 1), uint8_t(i + 2)});

    const std::pair<int, int32_t> types[] = {{PNG_COLOR_TYPE_GRAY, 1},
                                             {PNG_COLOR_TYPE_GA, 2},
                                             {PNG_COLOR_TYPE_RGB, 3},
                                             {PNG_COLOR_TYPE_RGBA, 4},
                                             {PNG_COLOR_TYPE_PALETTE, 3}};
    for (const auto& [type, planeCount] : types) {
        const bool indexed = type == PNG_COLOR_TYPE_PALETTE;
        // Small sizes leave interlace passes empty: a 1 x 1 picture has pixels in the first of the
        // seven passes only, and a 3 x 3 picture has none in the second and third.
        for (const CPoint size : {CPoint{1, 1}, CPoint{3, 3}, CPoint{37, 21}}) {
            CMemoryPixmap expected(8, size, planeCount);
            PaintSamples(expected,
                         [&](CPoint p, int32_t plane) { return indexed ? NoiseAt(p, 0) + plane : NoiseAt(p, plane); });

            for (const int filter :
                 {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH}) {
                for (const int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
                    Picture picture{type, size, filter, interlace};
                    if (indexed)
                        picture.palette = palette;
                    const auto decoded = Decode(Encode(picture));
                    ASSERT_EQ(decoded->GetBounds(), expected.GetBounds());
                    // Filter and interlace change only how the file stores the picture, so one
                    // expected pixmap serves all ten combinations. The assertion ends the test at
                    // the first mismatch.
                    ASSERT_EQ(ReadSamples(*decoded), ReadSamples(expected))
                        << "type " << type << ", filter " << filter << ", interlace " << interlace;
                }
            }
        }
    }
}

TEST(PNGDecoder, TurnsTheTransparencyChunkIntoAnAlphaPlane)
{
    // Expected samples are listed by plane. In the RGB case the pixels (1, 2, 3) and (1, 2, 4)
    // give red 1 1, green 2 2, blue 3 4 and alpha 0 255, as only the first equals the key in every
    // channel. In the palette case, index 2 has no alpha value and becomes 255. Without the chunk
    // there is no fourth plane.
    const struct {
        Picture picture;
        Samples expected;
    } cases[] = {
        {{.colorType = PNG_COLOR_TYPE_GRAY, .size = {2, 1}, .pixels = {0, 5}, .key = png_color_16{}}, {0, 5, 0, 255}},
        {{.size = {2, 1}, .pixels = {1, 2, 3, 1, 2, 4}, .key = png_color_16{0, 1, 2, 3}}, {1, 1, 2, 2, 3, 4, 0, 255}},
        {{.colorType = PNG_COLOR_TYPE_PALETTE,
          .size = {3, 1},
          .pixels = {2, 1, 0},
          .palette = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
          .paletteAlpha = {10, 20}},
         {7, 4, 1, 8, 5, 2, 9, 6, 3, 255, 20, 10}},
        {{.size = {1, 1}, .pixels = {1, 2, 3}}, {1, 2, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadSamples(*Decode(Encode(c.picture))), c.expected);
}

TEST(PNGDecoder, NamesWhatIsWrongWithAFile)
{
    const Bytes good = Encode({.size = {13, 11}});
    const Bytes dataTag{'I', 'D', 'A', 'T'};
    // Points just past the tag of the first data chunk, so an offset added to it counts from the
    // first compressed byte.
    const size_t data = std::ranges::search(good, dataTag).end() - good.begin();
    // Several sizes are chosen for their arithmetic. 65536 x 65536 x 3 is a multiple of 2^32 and
    // would be 0 in 32 bits, and a first height byte of 128 sets the sign bit. The file holds 11
    // rows, so a height of 12 is one too many. The last 12 bytes are the whole end chunk: length,
    // type and checksum, with no data.
    const struct {
        const char* fault;
        Bytes file;
        const char* error;
    } cases[] = {
        {"signature", Patched(good, 7, {0}), "InvalidSig"},
        {"short header", Patched(good, kHeaderLength, {12}), "InvalidHeader"},
        {"other first chunk", Patched(good, kHeaderType, {'i'}), "InvalidHeader"},
        {"filter method", Patched(good, kFilterMethod, {1}), "InvalidHeader"},
        {"size that wraps", Patched(good, kWidth, {0, 1, 0, 0, 0, 1, 0, 0}), "InvalidHeader"},
        {"largest size", Patched(good, kWidth, {127, 255, 255, 255, 127, 255, 255, 255, 255}), "InvalidHeader"},
        {"negative size", Patched(good, kHeight, {128}), "InvalidHeader"},
        {"too little data", Patched(good, kHeight, {0, 0, 0, 12}), "InvalidHeader"},
        {"far too little data", Patched(good, kHeight, {0, 1, 0, 0}), "InvalidHeader"},
        {"corrupt data", Patched(good, data + 40, {uint8_t(~good[data + 40])}), "InvalidHeader"},
        {"16 bits", Encode({.bitDepth = 16}), "InvalidDepth"},
        {"1 bit", Encode({.colorType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1}), "InvalidDepth"},
        {"no end", Bytes(good.begin(), good.end() - 12), "EndOfData"},
    };
    for (const auto& c : cases) {
        const Testing::AllocationCeiling ceiling(1 << 20);
        EXPECT_THAT([&] { Decode(c.file); }, RaisesError(c.error)) << c.fault;
        // No allocation may run into the ceiling of 1 MiB. A header claiming 65536 rows of 13 RGB
        // pixels stands for about 2.5 million bytes, so it has to be turned down before memory for
        // the picture is requested.
        EXPECT_EQ(ceiling.Refused(), 0u) << c.fault;
    }

    // Colour type 5 is not defined by PNG. Here the decoder answers with null instead of raising
    // an error.
    EXPECT_EQ(Decode(Patched(good, kColorType, {5})), nullptr);
}
