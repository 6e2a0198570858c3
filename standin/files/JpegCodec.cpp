#include "standin/BadInput.h"
#include "standin/files/Codecs.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <iterator>
#include <utility>

// The library was built with its own boolean, an int, which is not the one that windows.h declares.
#define boolean JpegBoolean
#include <jerror.h>
#include <jpeglib.h>
#undef boolean

namespace StandIn {
namespace {

// As an editor saves a photograph at its best: every sample's colour kept at full resolution.
constexpr int kQuality = 95;
static_assert(kLargestJpegSide == JPEG_MAX_DIMENSION);
constexpr size_t kBufferBytes = 64 << 10;

struct Destination : jpeg_destination_mgr {
    std::string bytes;
    char buffer[kBufferBytes];
};

Destination& DestinationOf(j_compress_ptr jpeg)
{
    return *static_cast<Destination*>(jpeg->dest);
}

void StartBuffer(j_compress_ptr jpeg)
{
    Destination& destination = DestinationOf(jpeg);
    destination.next_output_byte = reinterpret_cast<JOCTET*>(destination.buffer);
    destination.free_in_buffer = kBufferBytes;
}

// Appends the first bytes of the buffer, or fails as libjpeg's own calls do.
void Flush(j_compress_ptr jpeg, size_t bytes)
{
    Destination& destination = DestinationOf(jpeg);
    try {
        destination.bytes.append(destination.buffer, bytes);
        StartBuffer(jpeg);
        return;
    } catch (const std::bad_alloc&) {
    }
    ERREXIT(jpeg, JERR_OUT_OF_MEMORY);
}

// libjpeg fails by calling its error handler, which jumps back to where the steps began.
struct Failure {
    jpeg_error_mgr manager;
    std::jmp_buf start;
    // What ended the steps: a failure of libjpeg's, or a stop of their own, which they can only make by the same jump.
    enum class Reason { kFailed, kCancelled, kPictureMissing } reason = Reason::kFailed;
};

[[noreturn]] void Stop(j_common_ptr common, Failure::Reason reason)
{
    auto* failure = reinterpret_cast<Failure*>(common->err);
    failure->reason = reason;
    std::longjmp(failure->start, 1);
}

template <typename Codec>
void ReportTo(Codec& jpeg, Failure& failure)
{
    jpeg.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<Failure*>(common->err)->start, 1);
    };
    // Nothing goes to the console, warnings included: a decoder goes on past what it can make nothing of.
    failure.manager.output_message = [](j_common_ptr) {};
}

// The steps must therefore hold nothing with a destructor across libjpeg's calls.
template <typename Steps>
void Compress(Destination& destination, const Steps& steps)
{
    jpeg_compress_struct jpeg = {};
    Failure failure;
    ReportTo(jpeg, failure);
    destination.init_destination = StartBuffer;
    destination.empty_output_buffer = [](j_compress_ptr jpeg) -> JpegBoolean {
        // Whatever it says is left free, the whole buffer is full.
        Flush(jpeg, kBufferBytes);
        return true;
    };
    destination.term_destination = [](j_compress_ptr jpeg) { Flush(jpeg, kBufferBytes - jpeg->dest->free_in_buffer); };
    if (setjmp(failure.start)) {
        jpeg_destroy_compress(&jpeg);
        throw BadInput("cannot be written as a JPEG file");
    }
    jpeg_create_compress(&jpeg);
    jpeg.dest = &destination;
    steps(jpeg);
    jpeg_destroy_compress(&jpeg);
}

// The header counts in whole pixels an inch or a centimetre, or gives their proportion in numbers up to 65535.
void SetDensity(jpeg_compress_struct& jpeg, const Resolution& resolution)
{
    constexpr double kLargest = UINT16_MAX;
    const double larger = std::max(resolution.across, resolution.down);
    const double scale = resolution.unit == Resolution::Unit::kNone ? std::min(1.0, kLargest / larger) : 1;
    const auto whole = [&](double number) {
        return static_cast<UINT16>(std::clamp(std::round(number * scale), 1.0, kLargest));
    };
    constexpr UINT8 kUnits[] = {0, 1, 2}; // by Resolution::Unit, as the header numbers them
    jpeg.density_unit = kUnits[static_cast<int>(resolution.unit)];
    jpeg.X_density = whole(resolution.across);
    jpeg.Y_density = whole(resolution.down);
}

// After the header, which has to come first.
void WriteCarried(jpeg_compress_struct& jpeg, const CarriedMetadata& carried)
{
    constexpr size_t kLongestPayload = 0xFFFF - 2;
    // Each piece of a profile follows its name, "ICC_PROFILE\0", its number and the count of pieces, a byte each.
    constexpr size_t kProfilePieceHeader = 14;
    constexpr size_t kLongestProfile = 255 * (kLongestPayload - kProfilePieceHeader); // numbered by a byte
    const auto* exif = reinterpret_cast<const JOCTET*>(carried.exif.data());
    if (!carried.exif.empty() && carried.exif.size() <= kLongestPayload)
        jpeg_write_marker(&jpeg, JPEG_APP0 + 1, exif, static_cast<unsigned int>(carried.exif.size()));
    const auto* profile = reinterpret_cast<const JOCTET*>(carried.colourProfile.data());
    if (!carried.colourProfile.empty() && carried.colourProfile.size() <= kLongestProfile)
        jpeg_write_icc_profile(&jpeg, profile, static_cast<unsigned int>(carried.colourProfile.size()));
}

void SetUp(jpeg_compress_struct& jpeg, const Picture& picture, const CarriedMetadata& carried)
{
    const bool isGrey = picture.Format().colorPlanes == 1;
    jpeg.image_width = picture.Width();
    jpeg.image_height = picture.Height();
    jpeg.input_components = isGrey ? 1 : 3;
    jpeg.in_color_space = isGrey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kQuality, true);
    for (int i = 0; i < jpeg.num_components; ++i)
        jpeg.comp_info[i].h_samp_factor = jpeg.comp_info[i].v_samp_factor = 1;
    if (carried.resolution)
        SetDensity(jpeg, *carried.resolution);
}

// The Huffman decoder warns where a scan's data runs out before its last block, at a marker, and would then make the
// rest of the scan up; the source warns where the decoder reads on past the file. Its other warnings are of noise,
// which it reads through.
void StopWhereThePictureRunsOut(Failure& failure)
{
    failure.manager.emit_message = [](j_common_ptr common, int level) {
        constexpr int kWarning = -1;
        const int message = common->err->msg_code;
        if (level == kWarning && (message == JWRN_JPEG_EOF || message == JWRN_HIT_MARKER))
            Stop(common, Failure::Reason::kPictureMissing);
    };
}

// A file that lacks only its end marker holds its whole picture, so where the bytes run out the decoder is given that
// marker, as though the file had it: a scan whose data runs out before its last block then meets the marker, as in a
// file cut short and ended so. To ask for more once it has the marker is to read past the end, which warns as
// libjpeg's own source does.
struct Source : jpeg_source_mgr {
    bool endGiven = false;
};

constexpr JOCTET kEndMarker[] = {0xFF, JPEG_EOI};

void ReadFrom(jpeg_decompress_struct& jpeg, Source& source, std::string_view bytes)
{
    source.next_input_byte = reinterpret_cast<const JOCTET*>(bytes.data());
    source.bytes_in_buffer = bytes.size();
    source.init_source = source.term_source = [](j_decompress_ptr) {};
    source.fill_input_buffer = [](j_decompress_ptr jpeg) -> JpegBoolean {
        if (std::exchange(static_cast<Source*>(jpeg->src)->endGiven, true))
            WARNMS(jpeg, JWRN_JPEG_EOF);
        jpeg->src->next_input_byte = kEndMarker;
        jpeg->src->bytes_in_buffer = std::size(kEndMarker);
        return true;
    };
    source.skip_input_data = [](j_decompress_ptr jpeg, long count) {
        jpeg_source_mgr& source = *jpeg->src;
        for (; count > static_cast<long>(source.bytes_in_buffer); source.fill_input_buffer(jpeg))
            count -= static_cast<long>(source.bytes_in_buffer);
        if (count > 0) {
            source.next_input_byte += count;
            source.bytes_in_buffer -= static_cast<size_t>(count);
        }
    };
    source.resync_to_restart = jpeg_resync_to_restart;
    jpeg.src = &source;
}

// As Compress does, for the bytes of a file.
template <typename Steps>
void Decompress(std::string_view bytes, const Steps& steps)
{
    jpeg_decompress_struct jpeg = {};
    Failure failure;
    Source source;
    ReportTo(jpeg, failure);
    StopWhereThePictureRunsOut(failure);
    if (setjmp(failure.start)) {
        jpeg_destroy_decompress(&jpeg);
        if (failure.reason == Failure::Reason::kCancelled)
            throw ReadCancelled();
        if (failure.reason == Failure::Reason::kPictureMissing)
            throw BadInput("is a damaged JPEG file");
        throw BadInput("is damaged, or of a kind that the host cannot decode");
    }
    jpeg_create_decompress(&jpeg);
    ReadFrom(jpeg, source, bytes);
    steps(jpeg);
    jpeg_destroy_decompress(&jpeg);
}

// A file of inks says in an APP14 segment how its colours were transformed, and by that segment's presence that its
// inks are stored as their complement, as nearly every such file's are. The segment is told by its first five bytes
// and its length, as the library tells it.
constexpr int kInkSegment = JPEG_APP0 + 14;
constexpr unsigned char kInkSegmentStart[] = {0x41, 0x64, 0x6F, 0x62, 0x65};
constexpr unsigned kInkSegmentBytes = 12;

bool HasInkSegment(const jpeg_decompress_struct& jpeg)
{
    for (jpeg_saved_marker_ptr segment = jpeg.marker_list; segment; segment = segment->next)
        if (segment->marker == kInkSegment && segment->data_length >= kInkSegmentBytes &&
            std::equal(std::begin(kInkSegmentStart), std::end(kInkSegmentStart), segment->data))
            return true;
    return false;
}

void FromInks(const JSAMPLE* inks, uint8_t* colours, JDIMENSION width, bool complemented)
{
    constexpr int kFull = UINT8_MAX;
    for (JDIMENSION x = 0; x < width; ++x, inks += 4, colours += 3) {
        const auto ink = [&](int plane) { return complemented ? kFull - inks[plane] : inks[plane]; };
        for (int colour = 0; colour < 3; ++colour)
            colours[colour] = static_cast<uint8_t>((kFull - ink(colour)) * (kFull - ink(3)) / kFull);
    }
}

// A file of several scans, as a progressive one is, is gathered whole before its first row can be made, which takes
// seconds for a large picture. libjpeg reports as it gathers, and `isCancelled` is asked then too.
struct Gathering {
    jpeg_progress_mgr manager;
    bool (*isCancelled)();
};

void AskAsItGathers(jpeg_decompress_struct& jpeg, Gathering& gathering)
{
    gathering.manager.progress_monitor = [](j_common_ptr common) {
        if (reinterpret_cast<Gathering*>(common->progress)->isCancelled())
            Stop(common, Failure::Reason::kCancelled);
    };
    jpeg.progress = &gathering.manager;
}

enum class Ending { kWhole, kCancelled, kOutOfMemory };

// The rows, each asked for once `isCancelled` has said to go on.
Ending ReadRows(jpeg_decompress_struct& jpeg, Picture& picture, bool (*isCancelled)())
{
    const bool inks = jpeg.out_color_space == JCS_CMYK;
    const bool complemented = inks && HasInkSegment(jpeg);
    JSAMPARRAY inkRow =
        inks ? (*jpeg.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&jpeg), JPOOL_IMAGE, jpeg.output_width * 4, 1)
             : nullptr;
    while (jpeg.output_scanline < jpeg.output_height) {
        if (isCancelled && isCancelled())
            return Ending::kCancelled;
        uint8_t* row = picture.Pixel(0, static_cast<int32_t>(jpeg.output_scanline));
        JSAMPROW into = inks ? inkRow[0] : row;
        jpeg_read_scanlines(&jpeg, &into, 1);
        if (inks)
            FromInks(inkRow[0], row, jpeg.output_width, complemented);
    }
    return Ending::kWhole;
}

} // namespace

Picture DecodeJpegPixels(std::string_view bytes, bool (*isCancelled)())
{
    Picture picture;
    Ending ending = Ending::kWhole;
    Decompress(bytes, [&](jpeg_decompress_struct& jpeg) {
        jpeg_save_markers(&jpeg, kInkSegment, kInkSegmentBytes);
        jpeg_read_header(&jpeg, true);
        const bool isGrey = jpeg.jpeg_color_space == JCS_GRAYSCALE;
        const bool isInks = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
        jpeg.out_color_space = isGrey ? JCS_GRAYSCALE : isInks ? JCS_CMYK : JCS_RGB;
        Gathering gathering = {.manager = {}, .isCancelled = isCancelled};
        if (isCancelled)
            AskAsItGathers(jpeg, gathering);
        jpeg_start_decompress(&jpeg);
        // ReadRows asks before each row, where the monitor would only ask again.
        jpeg.progress = nullptr;
        try {
            picture = Picture(static_cast<int32_t>(jpeg.output_width), static_cast<int32_t>(jpeg.output_height),
                              {.colorPlanes = isGrey ? 1 : 3});
        } catch (const std::bad_alloc&) {
            ending = Ending::kOutOfMemory;
            return;
        }
        // What follows the last row is left unread: it changes none of them.
        ending = ReadRows(jpeg, picture, isCancelled);
    });
    if (ending == Ending::kOutOfMemory)
        throw std::bad_alloc();
    if (ending == Ending::kCancelled)
        throw ReadCancelled();
    return picture;
}

std::string EncodeJpeg(const Picture& picture, const CarriedMetadata& carried, bool (*isCancelled)())
{
    const auto destination = std::make_unique<Destination>();
    bool wasCancelled = false;
    Compress(*destination, [&](jpeg_compress_struct& jpeg) {
        SetUp(jpeg, picture, carried);
        jpeg_start_compress(&jpeg, true);
        WriteCarried(jpeg, carried);
        while (jpeg.next_scanline < jpeg.image_height) {
            wasCancelled = isCancelled && isCancelled();
            if (wasCancelled)
                return;
            JSAMPROW row = const_cast<JSAMPROW>(picture.Pixel(0, static_cast<int32_t>(jpeg.next_scanline)));
            jpeg_write_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_compress(&jpeg);
    });
    return wasCancelled ? std::string() : std::move(destination->bytes);
}

} // namespace StandIn
