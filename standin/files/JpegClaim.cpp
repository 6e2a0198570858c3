#include "standin/BadInput.h"
#include "standin/files/PictureClaims.h"

#include <algorithm>
#include <string>
#include <vector>

namespace StandIn {
namespace {

// Markers, by the byte that follows 0xFF.
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kFirstRestart = 0xD0;
constexpr uint8_t kLastRestart = 0xD7;
constexpr uint8_t kTemporary = 0x01;
constexpr uint8_t kFirstFrame = 0xC0;
constexpr uint8_t kLastFrame = 0xCF;
constexpr uint8_t kHuffmanTables = 0xC4;
constexpr uint8_t kExtension = 0xC8;
constexpr uint8_t kArithmeticTables = 0xCC;

// A segment's length counts its own two bytes.
constexpr size_t kLengthBytes = 2;

constexpr uint8_t kBaseline = 0xC0;
constexpr uint8_t kExtended = 0xC1;
constexpr uint8_t kProgressive = 0xC2;
constexpr uint8_t kArithmetic = 0xC9;
constexpr uint8_t kArithmeticProgressive = 0xCA;

constexpr uint32_t kLargestSampling = 4;
constexpr uint32_t kBaselineBlockSide = 8;

// The least that a frame's coding spends on each block of every component that the frame names: a sequential frame
// codes each component in one scan, and a progressive one sends each component's DC coefficients before any of its AC
// bands. A file that holds less was cut short, or never whole, and the decoder would make the rest up.
struct Spending {
    uint8_t frame;
    uint32_t bits;
    uint32_t endOfBlockBits; // of those bits; a block of one sample has no AC coefficients to end
};

constexpr Spending kLeastSpending[] = {
    // Huffman, sequential: a block is at least a code for its DC difference and one that ends it, and no Huffman code
    // is shorter than a bit.
    {kBaseline, 2, 1},
    {kExtended, 2, 1},
    // Huffman, progressive: a component's first DC scan holds a code for each of its blocks. Its AC bands may be
    // nothing but long runs of empty blocks.
    {kProgressive, 1, 0},
    // Arithmetic: where the data ends the decoder goes on with zeros, from which it decodes the likelier decision
    // every time, so a file of headers alone decodes as a picture of any size. No claim is too large for it.
    {kArithmetic, 0, 0},
    {kArithmeticProgressive, 0, 0},
};
// The decoder refuses the other frames, lossless and hierarchical ones and those of more than 8 bits, as it reads the
// headers, before it makes room for any pixel.

struct Component {
    uint32_t across; // its sampling factors
    uint32_t down;
};

struct Headers {
    uint8_t frame = 0;
    ClaimedSize size;
    std::vector<Component> components;
    uint8_t lastCoefficient = 0; // of the first scan
    size_t dataStart = 0;        // where the first scan's data begins
};

uint32_t NumberAt(std::string_view bytes, size_t at)
{
    return static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]);
}

bool IsFrame(uint8_t marker)
{
    return marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables && marker != kExtension &&
           marker != kArithmeticTables;
}

bool IsParameterless(uint8_t marker)
{
    return (marker >= kFirstRestart && marker <= kLastRestart) || marker == kTemporary;
}

// As the decoder finds it: whatever lies before a marker is passed over, and so are fill bytes and stuffed zeros.
std::optional<uint8_t> NextMarker(std::string_view bytes, size_t& at)
{
    for (;;) {
        at = bytes.find('\xFF', at);
        while (at < bytes.size() && bytes[at] == '\xFF')
            ++at;
        if (at >= bytes.size())
            return std::nullopt;
        if (const auto marker = static_cast<uint8_t>(bytes[at++]); marker != 0)
            return marker;
    }
}

// False for a frame that the decoder refuses: an empty one, or one with sampling factors out of range.
bool ReadFrame(uint8_t marker, std::string_view payload, Headers& headers)
{
    constexpr size_t kComponentsAt = 6;
    if (payload.size() < kComponentsAt)
        return false;
    headers.frame = marker;
    headers.size = {NumberAt(payload, 3), NumberAt(payload, 1)};
    const size_t count = static_cast<uint8_t>(payload[5]);
    if (count == 0 || payload.size() < kComponentsAt + 3 * count || headers.size.width == 0 || headers.size.height == 0)
        return false;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t factors = static_cast<uint8_t>(payload[kComponentsAt + 3 * i + 1]);
        const Component component = {factors >> 4u, factors & 0xFu};
        if (std::min(component.across, component.down) == 0 ||
            std::max(component.across, component.down) > kLargestSampling)
            return false;
        headers.components.push_back(component);
    }
    return true;
}

// Up to the first scan's header, which the decoder needs before it makes room for the pixels.
std::optional<Headers> ReadHeaders(std::string_view bytes)
{
    if (bytes.size() < 2 || static_cast<uint8_t>(bytes[0]) != 0xFF || static_cast<uint8_t>(bytes[1]) != kStartOfImage)
        return std::nullopt;
    Headers headers;
    size_t at = 2;
    while (const std::optional<uint8_t> marker = NextMarker(bytes, at)) {
        if (*marker == kStartOfImage || *marker == kEndOfImage)
            return std::nullopt;
        if (IsParameterless(*marker))
            continue;
        if (at + kLengthBytes > bytes.size())
            return std::nullopt;
        const size_t length = NumberAt(bytes, at);
        if (length < kLengthBytes || at + length > bytes.size())
            return std::nullopt;
        const std::string_view payload = bytes.substr(at + kLengthBytes, length - kLengthBytes);
        at += length;
        if (*marker == kStartOfScan) {
            const size_t lastAt = 2 + 2 * (payload.empty() ? 0 : static_cast<uint8_t>(payload[0]));
            if (headers.frame == 0 || payload.size() <= lastAt)
                return std::nullopt;
            headers.lastCoefficient = static_cast<uint8_t>(payload[lastAt]);
            headers.dataStart = at;
            return headers;
        }
        if (IsFrame(*marker) && headers.frame == 0 && !ReadFrame(*marker, payload, headers))
            return std::nullopt;
    }
    return std::nullopt;
}

// The baseline and progressive processes have blocks of 8 samples a side. The decoder scales the others' blocks by
// the first scan's last coefficient, which is the side squared, less one; it refuses other numbers.
uint32_t BlockSide(const Headers& headers)
{
    if (headers.frame == kBaseline || headers.frame == kProgressive || headers.frame == kArithmeticProgressive)
        return kBaselineBlockSide;
    uint32_t side = 1;
    while (side * side < headers.lastCoefficient + 1u)
        ++side;
    return side;
}

// As the decoder counts each component's blocks: its own samples rounded up to whole blocks. A scan of several
// components codes whole MCUs, which may hold more, but a scan of one codes just these.
uint64_t AllBlocks(const Headers& headers, uint32_t side)
{
    uint32_t mostAcross = 1, mostDown = 1;
    for (const Component& component : headers.components) {
        mostAcross = std::max(mostAcross, component.across);
        mostDown = std::max(mostDown, component.down);
    }
    const auto blocks = [side](uint64_t samples, uint32_t factor, uint32_t most) {
        return DivideRoundingUp(samples * factor, uint64_t{most} * side);
    };
    uint64_t all = 0;
    for (const Component& component : headers.components)
        all += blocks(headers.size.width, component.across, mostAcross) *
               blocks(headers.size.height, component.down, mostDown);
    return all;
}

uint64_t LeastBits(const Headers& headers, const Spending& spending)
{
    const uint32_t side = BlockSide(headers);
    return (spending.bits - (side == 1 ? spending.endOfBlockBits : 0)) * AllBlocks(headers, side);
}

// Writers make a few dozen scans at most. The decoder passes over every block of a scan's components however few bytes
// the scan has, so that thousands of empty ones would take minutes of a large picture.
constexpr size_t kMostScans = 500;

// As the decoder goes on from the first scan's data to the end of the picture: each segment after it is passed over
// by its length, and a scan's data up to the next marker.
size_t CountScans(std::string_view bytes, size_t at)
{
    size_t scans = 1;
    while (const std::optional<uint8_t> marker = NextMarker(bytes, at)) {
        if (*marker == kEndOfImage)
            break;
        if (IsParameterless(*marker))
            continue;
        if (at + kLengthBytes > bytes.size())
            break;
        if (*marker == kStartOfScan)
            ++scans;
        at += NumberAt(bytes, at);
    }
    return scans;
}

} // namespace

std::optional<ClaimedSize> CheckJpegClaim(std::string_view bytes)
{
    const std::optional<Headers> headers = ReadHeaders(bytes);
    if (!headers)
        return std::nullopt;
    const auto* spending =
        std::ranges::find(kLeastSpending, headers->frame, [](const Spending& each) { return each.frame; });
    if (spending != std::end(kLeastSpending) &&
        LeastBits(*headers, *spending) > 8 * (bytes.size() - headers->dataStart))
        RefuseClaim(headers->size, bytes.size());
    if (const size_t scans = CountScans(bytes, headers->dataStart); scans > kMostScans)
        throw BadInput("is damaged: it holds " + std::to_string(scans) + " scans, far more than any writer makes");
    return headers->size;
}

} // namespace StandIn
