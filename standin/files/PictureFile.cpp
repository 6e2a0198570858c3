/*
 * Turns picture files into pixels with their metadata, and back. Reading picks a decoder by the
 * file's first bytes, holds the claimed size against the caller's limit before decoding, and turns
 * JPEG and TIFF pictures upright together with what they carry. Writing goes by the name's
 * extension instead, and checks the side limit of that kind before encoding. Refusals are thrown
 * as BadInput, while a cancelled encoding comes back as an empty string, which WritePictureFile
 * turns into false.
 */
#include "standin/files/PictureFile.h"

#include "standin/BadInput.h"
#include "standin/files/CameraExif.h"
#include "standin/files/Codecs.h"
#include "standin/files/Files.h"
#include "standin/files/JpegSegments.h"
#include "standin/files/Orientation.h"
#include "standin/files/PictureClaims.h"
#include "standin/files/TiffExif.h"
#include "standin/files/TiffMetadata.h"

#include <utility>

namespace StandIn {

using namespace std::string_view_literals;

namespace {

constexpr auto kPngSignature = "\x89PNG"sv;
constexpr auto kJpegStart = "\xFF\xD8"sv;

// What is carried says that the picture is upright, since it has been turned so: a quarter turn makes what was across
// the stored rows run down the picture.
CarriedMetadata Upright(CarriedMetadata carried, int orientation)
{
    // An orientation left in the block would have viewers turn the upright pixels once more. At 1
    // there is nothing to undo, and the block stays byte for byte as it was read.
    if (orientation != 1)
        carried.exif = UprightExifBlock(carried.exif);
    // With orientation 6, 300 across and 72 down become 72 across and 300 down; orientation 3
    // swaps neither.
    if (carried.resolution && SwapsSides(orientation))
        std::swap(carried.resolution->across, carried.resolution->down);
    return carried;
}

PictureFile DecodeJpeg(std::string_view bytes, bool (*isCancelled)())
{
    // The segment reader starts after the two bytes of the start marker, whereas the pixel decoder
    // and the XMP search below take the whole file.
    JpegHeaders headers = ReadJpegHeaders(bytes.substr(kJpegStart.size()));
    CameraExif exif = ReadCameraExif(headers.carried.exif);
    return {.picture = TurnUpright(DecodeJpegPixels(bytes, isCancelled), exif.orientation),
            .xmpPacket = std::string(FindXmpPacket(bytes)),
            .carried = Upright(std::move(headers.carried), exif.orientation),
            .exifProperties = std::move(exif.properties)};
}

// A PNG's EXIF is its camera's, as a JPEG's is. A PNG opens as stored, so its orientation is carried as it was.
PictureFile DecodePngWithExif(std::string_view bytes, bool (*isCancelled)())
{
    PictureFile contents = DecodePng(bytes, isCancelled);
    contents.exifProperties = ReadCameraExif(contents.carried.exif).properties;
    return contents;
}

PictureFile DecodeTiff(std::string_view bytes, bool (*isCancelled)())
{
    CameraExif exif = ReadTiffExif(bytes);
    return {.picture = TurnUpright(DecodeTiffPixels(bytes, isCancelled), exif.orientation),
            .xmpPacket = std::string(FindXmpPacket(bytes)),
            .carried = Upright(ReadTiffMetadata(bytes), exif.orientation),
            .exifProperties = std::move(exif.properties)};
}

struct Kind {
    std::string_view signature;
    std::optional<ClaimedSize> (*checkClaim)(std::string_view bytes);
    PictureFile (*decode)(std::string_view bytes, bool (*isCancelled)());
};

// The zeros count, and the sv suffix keeps them: as a plain C string the last signature would end
// at "MM" and take a BigTIFF for a TIFF.
constexpr Kind kKinds[] = {
    {kPngSignature, CheckPngClaim, DecodePngWithExif},
    {kJpegStart, CheckJpegClaim, DecodeJpeg},
    {"II*\0"sv, CheckTiffClaim, DecodeTiff},
    {"MM\0*"sv, CheckTiffClaim, DecodeTiff},
};

// Kinds of file that are told by how they start, and not read. A BigTIFF's directories lie at 8-byte offsets, which
// the reading of a TIFF's metadata does not follow.
constexpr std::pair<std::string_view, std::string_view> kUnreadKinds[] = {
    {"II+\0"sv, "a BigTIFF file"},
    {"MM\0+"sv, "a BigTIFF file"},
};

void CheckSide(const ClaimedSize& claim, Tavenir::Point32 largest)
{
    // Compared unsigned, as a claim may exceed INT32_MAX: 4000000000 made signed would be negative
    // and pass. A side equal to the limit is let through.
    if (claim.width > static_cast<uint32_t>(largest.h) || claim.height > static_cast<uint32_t>(largest.v))
        throw BadInput("is too large for the filter, at " + std::to_string(claim.width) + " by " +
                       std::to_string(claim.height) + " pixels");
}

PictureFile Decode(std::string_view bytes, Tavenir::Point32 largest, bool (*isCancelled)())
{
    const auto* kind =
        std::ranges::find_if(kKinds, [&](const Kind& each) { return bytes.starts_with(each.signature); });
    if (kind == std::end(kKinds)) {
        // Looked up only once no decoder matches, to name the kind in the refusal.
        for (const auto& [signature, name] : kUnreadKinds)
            if (bytes.starts_with(signature))
                throw BadInput("is " + std::string(name) + ", which the host does not read");
        throw BadInput("is not a PNG, JPEG or TIFF file");
    }
    // A file without a readable claim skips the side check and still goes to its decoder.
    if (const std::optional<ClaimedSize> claim = kind->checkClaim(bytes))
        CheckSide(*claim, largest);
    return kind->decode(bytes, isCancelled);
}

// Nothing where `isCancelled` says so, which it is asked at every row.
std::optional<Picture> FlattenToEightBits(const Picture& picture, bool (*isCancelled)())
{
    const PixelFormat& format = picture.Format();
    const double full = format.MaxSample();
    Picture flat(picture.Width(), picture.Height(), {format.colorPlanes});
    for (int32_t y = 0; y < picture.Height(); ++y) {
        if (isCancelled && isCancelled())
            return std::nullopt;
        for (int32_t x = 0; x < picture.Width(); ++x) {
            // The alpha sample lies in the plane after the colours. A picture without alpha counts
            // as opaque, which leaves its brightness unchanged below.
            const double opacity = format.hasAlpha ? picture.Sample(x, y, format.colorPlanes) / full : 1;
            for (int plane = 0; plane < format.colorPlanes; ++plane) {
                // Blends towards full brightness by as much as the pixel is transparent:
                // brightness 0.5 at opacity 0.5 gives 0.25 + 0.5 = 0.75, or 191.25, stored as 191.
                // Adding 0.5 before the cast rounds to the nearest instead of down.
                const double brightness = picture.Sample(x, y, plane) / full * opacity + 1 - opacity;
                flat.SetSample(x, y, plane, static_cast<int>(brightness * UINT8_MAX + 0.5));
            }
        }
    }
    return flat;
}

std::string EncodeAsJpeg(PictureFile& contents, bool (*isCancelled)())
{
    const std::optional<Picture> flat = FlattenToEightBits(contents.picture, isCancelled);
    // The metadata is fitted to the flattened picture, as that is the one encoded, not the one in
    // contents.
    return flat ? EncodeJpeg(*flat, ForWriting(contents.carried, *flat, WrittenKind::kJpeg), isCancelled)
                : std::string();
}

std::string EncodeAsPng(PictureFile& contents, bool (*isCancelled)())
{
    // Scaled before the metadata is fitted and the file encoded, so both see the same samples.
    // EncodeAsJpeg has no such step, since flattening divides by the format's own largest sample.
    contents.picture.ScaleToFileRange();
    contents.carried = ForWriting(contents.carried, contents.picture, WrittenKind::kPng);
    return EncodePng(contents, isCancelled);
}

struct Writer {
    std::string_view extension;
    std::string (*encode)(PictureFile& contents, bool (*isCancelled)()); // empty when cancelled
    int32_t largestSide;
    std::string_view kind;
};

constexpr Writer kWriters[] = {
    {".png", EncodeAsPng, INT32_MAX, "PNG"},
    {".jpg", EncodeAsJpeg, kLargestJpegSide, "JPEG"},
    {".jpeg", EncodeAsJpeg, kLargestJpegSide, "JPEG"},
};

// The reference is into kWriters, so it stays valid for the whole run.
const Writer& WriterFor(const std::filesystem::path& file)
{
    const auto* writer =
        std::ranges::find_if(kWriters, [&](const Writer& each) { return HasExtension(file, each.extension); });
    if (writer == std::end(kWriters))
        throw BadInput("must end in .png, .jpg or .jpeg");
    return *writer;
}

} // namespace

// The result is a view into the bytes and lasts no longer than they do, hence the copies into
// strings in the decoders.
std::string_view FindXmpPacket(std::string_view bytes)
{
    constexpr std::pair<std::string_view, std::string_view> kBrackets[] = {
        {"<x:xmpmeta", "</x:xmpmeta>"},
        {"<rdf:RDF", "</rdf:RDF>"},
    };
    // The outer wrapper is tried first, because it normally encloses the RDF element, and the
    // other order would cut it off.
    for (const auto& [opening, closing] : kBrackets) {
        const size_t start = bytes.find(opening);
        // An opening that is not found leaves start at npos, from where the closing is not found
        // either. An opening at 100 and a closing at 900 give 900 + 12 - 100 = 812 bytes, closing
        // tag included.
        if (const size_t end = bytes.find(closing, start); end != std::string_view::npos)
            return bytes.substr(start, end + closing.size() - start);
    }
    return {};
}

PictureFile ReadPictureFile(const std::filesystem::path& file, Tavenir::Point32 largest, bool (*isCancelled)())
{
    // A size within the limit can still exceed the memory at hand, so running out while reading,
    // decoding or scaling is reported like any other refusal.
    try {
        PictureFile contents = Decode(ReadBytes(file), largest, isCancelled);
        contents.picture.ScaleFromFileRange();
        return contents;
    } catch (const std::bad_alloc&) {
        throw BadInput("is too large for this machine's memory");
    }
}

bool WritePictureFile(const std::filesystem::path& file, PictureFile contents, bool (*isCancelled)())
{
    // Comes first so that an oversized picture or an unknown extension is refused before any
    // encoding is done.
    CheckPictureFits(file, contents.picture);
    const std::string bytes = WriterFor(file).encode(contents, isCancelled);
    // WriteBytes is not reached when the encoding was cancelled.
    return !bytes.empty() && WriteBytes(file, bytes, isCancelled);
}

void CheckPictureWritable(const std::filesystem::path& file)
{
    // Called only for its throw on an extension that has no writer.
    WriterFor(file);
    CheckWritable(file);
}

void CheckPictureFits(const std::filesystem::path& file, const Picture& picture)
{
    const Writer& writer = WriterFor(file);
    // The longer side decides. For a PNG this cannot throw, as no int32_t side exceeds INT32_MAX.
    if (std::max(picture.Width(), picture.Height()) > writer.largestSide)
        throw BadInput("cannot hold " + std::to_string(picture.Width()) + " by " + std::to_string(picture.Height()) +
                       " pixels: a " + std::string(writer.kind) + " file has at most " +
                       std::to_string(writer.largestSide) + " across and down");
}

} // namespace StandIn
