/*
 * Turns the bytes of a PNG into a PictureFile and back by way of libpng. Both directions run as
 * steps handed to Png::Do, which brings libpng's failures out as BadInput. Decoding reads the
 * header, weighs the claimed size against the bytes left, then reads the rows, and takes the
 * metadata last, since some of it may follow the pixels. Encoding sets all the metadata before the
 * first row. A cancelled decoding ends in ReadCancelled, a cancelled encoding in an empty string.
 */
#include "standin/BadInput.h"
#include "standin/files/Codecs.h"

#include <cmath>
#include <png.h>
#include <span>

namespace StandIn {
namespace {

// Five bytes a name. libpng is told not to know these chunks, so it passes them through untouched.
constexpr png_byte kCarriedChunks[] = "sRGB\0gAMA\0cHRM";
// The literal's own closing null ends the third name, so 15 bytes divided by 5 give 3.
constexpr int kCarriedChunkCount = sizeof kCarriedChunks / 5;

// A PNG's EXIF block begins where a JPEG's does after its name.
constexpr std::string_view kExifStart("Exif\0\0", 6);
constexpr double kMetresAnInch = 0.0254;

// libpng's state for reading or writing one file.
class Png {
public:
    enum class Direction { kRead, kWrite };

    // If the first create call gives null, so does png_create_info_struct, so a null mInfo stands
    // for the failure of either. Do reports it.
    explicit Png(Direction direction) : mDirection(direction)
    {
        const auto create = direction == Direction::kRead ? png_create_read_struct : png_create_write_struct;
        // libpng's error handler must not return. The jump lands at the setjmp in Do, and the
        // message is dropped.
        const auto fail = [](png_structp png, png_const_charp) { png_longjmp(png, 1); };
        mPng = create(PNG_LIBPNG_VER_STRING, nullptr, fail, [](png_structp, png_const_charp) {});
        mInfo = png_create_info_struct(mPng);
    }

    ~Png()
    {
        if (mDirection == Direction::kRead)
            png_destroy_read_struct(&mPng, &mInfo, nullptr);
        else
            png_destroy_write_struct(&mPng, &mInfo);
    }

    // Two copies would destroy the same libpng structs twice.
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    // libpng fails by jumping out of the steps, which must therefore hold nothing with a destructor across its calls.
    template <typename Steps>
    void Do(const Steps& steps)
    {
        // This has to come before the setjmp, whose jump buffer lies inside the struct that may be
        // missing.
        if (!mInfo)
            throw std::bad_alloc();
        // setjmp gives 0 when it is first passed and 1 when the error handler jumps back. The
        // exception is thrown from here, so it never has to travel through libpng's C code.
        if (setjmp(png_jmpbuf(mPng)))
            throw BadInput(mDirection == Direction::kRead ? "is a damaged PNG file" : "cannot be written");
        steps(mPng, mInfo);
    }

private:
    Direction mDirection;
    png_structp mPng;
    png_infop mInfo;
};

void ReadFromView(png_structp png, png_bytep data, size_t size)
{
    // This is DecodePng's own view of the file. Each read shortens it from the front, so at any
    // moment its size is what libpng has not yet taken.
    auto& bytes = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (bytes.size() < size)
        png_error(png, "cut short");
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(data), size));
}

void AppendToString(png_structp png, png_bytep data, size_t size)
{
    // No C++ exception may pass through libpng's C code, so a failed allocation becomes a libpng
    // error. png_error jumps away, and is called after the handler has ended, so that the caught
    // exception is properly finished with.
    try {
        static_cast<std::string*>(png_get_io_ptr(png))->append(data, data + size);
        return;
    } catch (const std::bad_alloc&) {
    }
    png_error(png, "out of memory");
}

// Says whether all the rows were read: not where `isCancelled` said to stop.
bool ReadPixels(png_structp png, png_infop info, Picture& picture, bool (*isCancelled)())
{
    // Palettes become RGB, grey of fewer than 8 bits becomes 8, and a tRNS chunk becomes an alpha
    // channel. The swap turns PNG's big-endian 16-bit samples around and leaves 8-bit ones alone.
    // png_read_update_info must follow these requests and precede the getters, which then describe
    // the rows as delivered: a 4-bit palette with tRNS counts as 8-bit RGB with alpha.
    png_set_expand(png);
    png_set_swap(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const int colorType = png_get_color_type(png, info);
    picture = Picture(png_get_image_width(png, info), png_get_image_height(png, info),
                      {.colorPlanes = colorType & PNG_COLOR_MASK_COLOR ? 3 : 1,
                       .hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0,
                       .bits = png_get_bit_depth(png, info)});
    for (int pass = 0; pass < passes; ++pass) {
        // An interlaced file takes 7 passes, any other 1. Each pass goes over all the rows and
        // fills in only its own pixels, so the rows must keep what earlier passes left in them.
        for (int32_t y = 0; y < picture.Height(); ++y) {
            if (isCancelled && isCancelled())
                return false;
            png_read_row(png, picture.Pixel(0, y), nullptr);
        }
    }
    return true;
}

void ReadMetadata(png_structp png, png_infop info, PictureFile& contents)
{
    // The texts and chunks belong to libpng's info struct, which goes when Do's Png does, so what
    // is kept is copied. The first text that yields a packet wins.
    png_textp texts = nullptr;
    const int textCount = png_get_text(png, info, &texts, nullptr);
    for (const png_text& text : std::span(texts, textCount))
        if (contents.xmpPacket.empty())
            contents.xmpPacket = FindXmpPacket(text.text);

    png_unknown_chunkp chunks = nullptr;
    const int chunkCount = png_get_unknown_chunks(png, info, &chunks);
    for (const png_unknown_chunk& chunk : std::span(chunks, chunkCount))
        contents.pngChunks.push_back({{chunk.name, chunk.name + 4}, {chunk.data, chunk.data + chunk.size}});
}

png_const_bytep AsBytes(const std::string& text)
{
    return reinterpret_cast<png_const_bytep>(text.data());
}

// Pixels a metre that are the rounding of a whole number of pixels an inch were written from that number: 2835 from 72.
double PerInch(png_uint_32 perMetre)
{
    // 3000 a metre is 76.2 an inch. The nearest whole number, 76, would have been written as 2992,
    // so 76.2 is kept.
    const double perInch = perMetre * kMetresAnInch;
    const double whole = std::round(perInch);
    return std::round(whole / kMetresAnInch) == perMetre ? whole : perInch;
}

// libpng has checked the profile against the kind of samples, and left out one that does not fit them.
void ReadCarried(png_structp png, png_infop info, CarriedMetadata& carried)
{
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileBytes = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &profileBytes))
        carried.colourProfile.assign(profile, profile + profileBytes);

    png_uint_32 across = 0, down = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    // Without a unit the two numbers give only the shape of a pixel, so they are kept as they are.
    if (png_get_pHYs(png, info, &across, &down, &unit))
        carried.resolution = unit == PNG_RESOLUTION_METER
                                 ? MakeResolution(PerInch(across), PerInch(down), Resolution::Unit::kInch)
                                 : MakeResolution(across, down, Resolution::Unit::kNone);

    png_uint_32 exifBytes = 0;
    png_bytep exif = nullptr;
    // The start is put in front here and taken off again in WriteCarried, so that the carried
    // block has one form in between.
    if (png_get_eXIf_1(png, info, &exifBytes, &exif))
        carried.exif = std::string(kExifStart) + std::string(exif, exif + exifBytes);
}

// pHYs counts pixels a metre, or gives only their proportion.
void WriteResolution(png_structp png, png_infop info, const Resolution& resolution)
{
    // The order must match the enum's values, which serve as the index. 300 an inch becomes 300 /
    // 0.0254, rounded to 11811.
    const double perMetre[] = {1, 1 / kMetresAnInch, 100}; // by Resolution::Unit
    const auto count = [&](double number) {
        const double scaled = std::round(number * perMetre[static_cast<int>(resolution.unit)]);
        // A double outside the integer's range has no defined conversion, and a number that rounds
        // to 0 is written as 1.
        return static_cast<png_uint_32>(std::clamp(scaled, 1.0, double{PNG_UINT_31_MAX}));
    };
    png_set_pHYs(png, info, count(resolution.across), count(resolution.down),
                 resolution.unit == Resolution::Unit::kNone ? PNG_RESOLUTION_UNKNOWN : PNG_RESOLUTION_METER);
}

void WriteCarried(png_structp png, png_infop info, const CarriedMetadata& carried)
{
    // A profile that libpng finds fault with is left out, and the rest is written.
    png_set_benign_errors(png, true);
    if (!carried.colourProfile.empty())
        png_set_iCCP(png, info, "ICC profile", PNG_COMPRESSION_TYPE_BASE, AsBytes(carried.colourProfile),
                     static_cast<png_uint_32>(carried.colourProfile.size()));
    if (carried.resolution)
        WriteResolution(png, info, *carried.resolution);
    // A block that is nothing but the start would leave an empty chunk, so it is not written.
    if (carried.exif.starts_with(kExifStart) && carried.exif.size() > kExifStart.size())
        png_set_eXIf_1(png, info, static_cast<png_uint_32>(carried.exif.size() - kExifStart.size()),
                       const_cast<png_bytep>(AsBytes(carried.exif) + kExifStart.size()));
}

} // namespace

PictureFile DecodePng(std::string_view bytes, bool (*isCancelled)())
{
    PictureFile contents;
    bool wasCancelled = false;
    Png(Png::Direction::kRead).Do([&](png_structp png, png_infop info) {
        png_set_read_fn(png, &bytes, ReadFromView);
        // This lifts libpng's default limit of a million pixels a side, and has to precede the
        // reading of the header. The comparison with the file's size, below, takes over the
        // refusing.
        png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, kCarriedChunks, kCarriedChunkCount);
        png_read_info(png, info);
        // By now `bytes` holds only what follows the chunks before the pixels. The test must come
        // before ReadPixels, which makes room for the whole picture. The height is not 0, as
        // libpng refuses such a header.
        if (png_get_rowbytes(png, info) > bytes.size() * kBestDeflateRatio / png_get_image_height(png, info))
            png_error(png, "more pixels than the file could hold");
        wasCancelled = !ReadPixels(png, info, contents.picture, isCancelled);
        if (wasCancelled)
            return;
        // Texts and EXIF may stand after the pixels, and reach `info` only through this call.
        png_read_end(png, info);
        ReadMetadata(png, info, contents);
        ReadCarried(png, info, contents.carried);
    });
    if (wasCancelled)
        throw ReadCancelled();
    return contents;
}

std::string EncodePng(const PictureFile& contents, bool (*isCancelled)())
{
    constexpr int kCompressionLevel = 3; // higher ones take far longer on photographs, and gain little
    const Picture& picture = contents.picture;
    const PixelFormat& format = picture.Format();
    const int colorType =
        (format.colorPlanes == 3 ? PNG_COLOR_MASK_COLOR : 0) | (format.hasAlpha ? PNG_COLOR_MASK_ALPHA : 0);

    std::string bytes;
    bool wasCancelled = false;
    Png(Png::Direction::kWrite).Do([&](png_structp png, png_infop info) {
        // The flush does nothing, but has to be given: for a null one libpng uses its own, which
        // takes the string for a FILE.
        png_set_write_fn(png, &bytes, AppendToString, [](png_structp) {});
        png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        png_set_compression_level(png, kCompressionLevel);
        png_set_IHDR(png, info, picture.Width(), picture.Height(), format.bits, colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // png_write_info writes what `info` holds at that moment, so the metadata is set first.
        // The PNG's own chunks follow directly, because sRGB, gAMA and cHRM must stand before the
        // pixels.
        WriteCarried(png, info, contents.carried);
        png_write_info(png, info);
        for (const PngChunk& chunk : contents.pngChunks)
            png_write_chunk(png, AsBytes(chunk.name), AsBytes(chunk.data), chunk.data.size());
        png_set_swap(png);
        for (int32_t y = 0; y < picture.Height(); ++y) {
            wasCancelled = isCancelled && isCancelled();
            if (wasCancelled)
                return;
            png_write_row(png, picture.Pixel(0, y));
        }
        png_write_end(png, nullptr);
    });
    // A finished PNG has at least its signature, so an empty string can only mean cancelled.
    if (wasCancelled)
        return {};
    return bytes;
}

} // namespace StandIn
