#include "standin/BadInput.h"
#include "standin/files/Codecs.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>

// The library was built with its own boolean, an int, which is not the one that windows.h declares.
// Its messages of arithmetic coding are numbered only where its configuration is included first.
#define boolean JpegBoolean
#include <jconfig.h>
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

// The decoder warns where it would make the rest of a scan up: where the Huffman decoder's data runs out before the
// scan's last block, at a marker, and where the arithmetic decoder meets a code that it cannot read, after which it
// decodes nothing more of the scan. The source warns where the decoder reads on past the file. Its other warnings are
// of noise, which it reads through.
void StopWhereThePictureRunsOut(Failure& failure)
{
    failure.manager.emit_message = [](j_common_ptr common, int level) {
        constexpr int kWarning = -1;
        constexpr int kStops[] = {JWRN_HIT_MARKER, JWRN_ARITH_BAD_CODE, JWRN_JPEG_EOF};
        if (level == kWarning && std::ranges::find(kStops, common->err->msg_code) != std::end(kStops))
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
    source.resync_to_restart = [](j_decompress_ptr jpeg, int expected) -> JpegBoolean {
        // A restart marker numbered as one far from the one expected is taken for it. At one of the next two, or at
        // another marker, the interval before it was lost, and at one of the last two, the decoder passes over the
        // interval after it: either way it makes an interval up, which only the Huffman decoder warns of.
        const int found = jpeg->unread_marker, ahead = (found - JPEG_RST0 - expected + 8) % 8;
        if (found < JPEG_RST0 || found >= JPEG_RST0 + 8 || ahead < 3 || ahead > 5)
            Stop(reinterpret_cast<j_common_ptr>(jpeg), Failure::Reason::kPictureMissing);
        return jpeg_resync_to_restart(jpeg, expected);
    };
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

// Arithmetic coding goes on from zeros past the end of a scan's data, as its writers leave out the zeros that would end
// it, and libjpeg meets the marker after the data without a word. A whole scan meets it in its last row of blocks, or
// where all that is left of the picture is of one colour, which costs nothing to code. One that meets another marker
// than a restart's sooner, above what is not of one colour, was cut short, and the rest of it is made up: noise, from
// what the scan had begun.
bool MeetsItsEndEarly(const jpeg_decompress_struct& jpeg)
{
    const int marker = jpeg.unread_marker;
    const bool isRestart = marker >= JPEG_RST0 && marker < JPEG_RST0 + 8;
    return jpeg.arith_code && marker != 0 && !isRestart && jpeg.input_iMCU_row < jpeg.total_iMCU_rows;
}

// libjpeg reports before each row of blocks that it decodes: as it gathers a file of several scans, as a progressive
// one is, whole before its first row can be made, which takes seconds for a large picture, and otherwise as each row is
// asked for. `isCancelled` is asked as it gathers.
struct Progress {
    jpeg_progress_mgr manager;
    bool (*isCancelled)();
    std::optional<JDIMENSION> earlyEnd; // the first row of blocks that a scan had yet to decode as it met its end early
};

void WatchAsItDecodes(jpeg_decompress_struct& jpeg, Progress& progress)
{
    progress.manager.progress_monitor = [](j_common_ptr common) {
        auto& progress = *reinterpret_cast<Progress*>(common->progress);
        if (const auto& jpeg = *reinterpret_cast<j_decompress_ptr>(common); MeetsItsEndEarly(jpeg))
            progress.earlyEnd = std::min(progress.earlyEnd.value_or(jpeg.input_iMCU_row), jpeg.input_iMCU_row);
        if (progress.isCancelled && progress.isCancelled())
            Stop(common, Failure::Reason::kCancelled);
    };
    jpeg.progress = &progress.manager;
}

// A progressive file sends each coefficient in scans of more and more of its bits, the last of them down to its least.
// One that lacks some was cut short between its scans, or in the last row of one.
bool HasEveryCoefficientWhole(const jpeg_decompress_struct& jpeg)
{
    if (!jpeg.progressive_mode)
        return true;
    for (int component = 0; component < jpeg.num_components; ++component)
        if (std::ranges::any_of(jpeg.coef_bits[component], [](int bitsLeft) { return bitsLeft != 0; }))
            return false;
    return true;
}

// What a scan decoded from zeros begins in the row of blocks before its early end, and the decoder smooths the colours
// of a row into the next: below that, all is of one colour in a whole file.
bool IsOfOneColourBelowAnEarlyEnd(const jpeg_decompress_struct& jpeg, const Progress& progress, const Picture& picture)
{
    const uint64_t top = (uint64_t{progress.earlyEnd.value_or(jpeg.total_iMCU_rows)} + 1) * jpeg.max_v_samp_factor *
                         jpeg.min_DCT_scaled_size;
    if (top >= jpeg.output_height)
        return true;
    const auto first = static_cast<int32_t>(top);
    const uint8_t* colour = picture.Pixel(0, first);
    const size_t pixelBytes = picture.Format().PixelBytes();
    for (int32_t y = first; y < picture.Height(); ++y)
        for (int32_t x = 0; x < picture.Width(); ++x)
            if (!std::equal(colour, colour + pixelBytes, picture.Pixel(x, y)))
                return false;
    return true;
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
        Progress progress = {.manager = {}, .isCancelled = isCancelled};
        WatchAsItDecodes(jpeg, progress);
        jpeg_start_decompress(&jpeg);
        if (!HasEveryCoefficientWhole(jpeg))
            Stop(reinterpret_cast<j_common_ptr>(&jpeg), Failure::Reason::kPictureMissing);
        // ReadRows asks before each row, where the monitor would only ask again.
        progress.isCancelled = nullptr;
        try {
            picture = Picture(static_cast<int32_t>(jpeg.output_width), static_cast<int32_t>(jpeg.output_height),
                              {.colorPlanes = isGrey ? 1 : 3});
        } catch (const std::bad_alloc&) {
            ending = Ending::kOutOfMemory;
            return;
        }
        // What follows the last row is left unread: it changes none of them.
        ending = ReadRows(jpeg, picture, isCancelled);
        if (ending == Ending::kWhole && !IsOfOneColourBelowAnEarlyEnd(jpeg, progress, picture))
            Stop(reinterpret_cast<j_common_ptr>(&jpeg), Failure::Reason::kPictureMissing);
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
