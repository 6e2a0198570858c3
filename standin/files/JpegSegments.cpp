#include "standin/files/JpegSegments.h"

#include "standin/files/CameraExif.h"

#include <vector>

namespace StandIn {
namespace {

using namespace std::string_view_literals;

constexpr auto kScan = "\xFF\xDA"sv;
constexpr size_t kSegmentHeader = 4; // a marker, and a length that counts itself

// What each segment that is carried begins with.
constexpr auto kJfif = "\xFF\xE0"sv, kJfifStart = "JFIF\0"sv;
constexpr auto kExif = "\xFF\xE1"sv, kExifStart = "Exif\0"sv, kExifPieceStart = "Exif\0\0"sv;
constexpr auto kProfile = "\xFF\xE2"sv, kProfileStart = "ICC_PROFILE\0"sv;

// A marker may follow any number of fill bytes, 0xFF each, and the decoder passes over whatever else lies before it,
// with a warning, as it does over a zero after 0xFF. The bytes lose all of that here, up to the marker, or everything
// where no marker follows.
void PassOverStrayBytes(std::string_view& bytes)
{
    for (size_t at = bytes.find('\xFF'); at != std::string_view::npos; at = bytes.find('\xFF', at)) {
        at = bytes.find_first_not_of('\xFF', at);
        if (at == std::string_view::npos)
            break;
        if (bytes[at] != '\0') {
            bytes.remove_prefix(at - 1);
            return;
        }
    }
    bytes = {};
}

// The segment that the bytes begin with; nothing once the picture itself begins.
std::string_view FirstSegment(std::string_view bytes)
{
    if (bytes.size() < kSegmentHeader || !bytes.starts_with('\xFF') || bytes.starts_with(kScan))
        return {};
    return bytes.substr(0, 2 + (static_cast<uint8_t>(bytes[2]) << 8 | static_cast<uint8_t>(bytes[3])));
}

uint32_t NumberAt(std::string_view bytes, size_t at)
{
    return static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]);
}

// After its name, a version of two bytes, a unit, and the numbers across and down.
std::optional<Resolution> JfifResolution(std::string_view payload)
{
    using enum Resolution::Unit;
    constexpr size_t kUnitAt = kJfifStart.size() + 2;
    if (payload.size() < kUnitAt + 5)
        return std::nullopt;
    const std::optional<Resolution::Unit> units[] = {kNone, kInch, kCentimetre};
    const size_t unit = static_cast<uint8_t>(payload[kUnitAt]);
    return MakeResolution(NumberAt(payload, kUnitAt + 1), NumberAt(payload, kUnitAt + 3),
                          unit < std::size(units) ? units[unit] : std::nullopt);
}

// A profile too long for one segment is spread over several, numbered from 1, each of which says how many there are.
// Nothing, unless each of them is there once.
std::string JoinedProfile(const std::vector<std::string_view>& pieces)
{
    std::vector<std::string_view> ordered(pieces.size());
    for (const std::string_view piece : pieces) {
        if (piece.size() < 2 || static_cast<uint8_t>(piece[1]) != pieces.size())
            return {};
        const size_t number = static_cast<uint8_t>(piece[0]);
        if (number == 0 || number > pieces.size() || ordered[number - 1].data())
            return {};
        ordered[number - 1] = piece.substr(2);
    }
    std::string profile;
    for (const std::string_view piece : ordered)
        profile += piece;
    return profile;
}

// A block too long for one segment is spread over several, each of them but the last full, and each after the first
// going on, after its own "Exif\0\0", from where the one before it ended. Once one is not full the block is whole, and
// a later one is another block, which is passed over.
void JoinExif(std::string& block, bool& goesOn, std::string_view payload)
{
    constexpr size_t kFullPayload = 0xFFFF - 2;
    if (block.empty())
        block = payload;
    else if (goesOn && payload.starts_with(kExifPieceStart))
        block += payload.substr(kExifPieceStart.size());
    else
        return;
    goesOn = payload.size() == kFullPayload;
}

} // namespace

JpegHeaders ReadJpegHeaders(std::string_view bytes)
{
    JpegHeaders headers;
    std::optional<Resolution> jfifResolution;
    std::vector<std::string_view> profilePieces;
    bool exifGoesOn = false;
    PassOverStrayBytes(bytes);
    for (std::string_view segment; (segment = FirstSegment(bytes)).size() >= kSegmentHeader;) {
        const std::string_view payload = segment.substr(kSegmentHeader);
        if (segment.starts_with(kJfif) && payload.starts_with(kJfifStart))
            jfifResolution = JfifResolution(payload);
        else if (segment.starts_with(kExif) && payload.starts_with(kExifStart))
            JoinExif(headers.carried.exif, exifGoesOn, payload);
        else if (segment.starts_with(kProfile) && payload.starts_with(kProfileStart))
            profilePieces.push_back(payload.substr(kProfileStart.size()));
        bytes.remove_prefix(segment.size());
        PassOverStrayBytes(bytes);
    }
    headers.carried.colourProfile = JoinedProfile(profilePieces);
    // Most writers leave the header's resolution at no unit when they have none to give, and say nothing in EXIF.
    const bool saysAUnit = jfifResolution && jfifResolution->unit != Resolution::Unit::kNone;
    const std::optional<Resolution> exifResolution = ExifResolution(headers.carried.exif);
    headers.carried.resolution = saysAUnit || !exifResolution ? jfifResolution : exifResolution;
    return headers;
}

} // namespace StandIn
