#include "support/FlatFiles.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <numeric>
#include <unordered_map>
#include <zlib.h>

using namespace std::string_literals;

namespace Testing {
namespace {

// Bits, the first in the highest place of each byte. A JPEG's data stuffs a zero byte after each 0xFF.
class BitWriter {
public:
    explicit BitWriter(bool stuffed) : mStuffed(stuffed) {}

    void Put(uint32_t value, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit) {
            mByte = static_cast<uint8_t>(mByte << 1 | (value >> bit & 1));
            if (++mCount == 8)
                Flush();
        }
    }

    // A JPEG's last byte is filled with ones, LZW's with zeros.
    std::string Finish(bool fillWithOnes)
    {
        while (mCount != 0)
            Put(fillWithOnes, 1);
        return std::move(mBytes);
    }

private:
    void Flush()
    {
        mBytes += static_cast<char>(mByte);
        if (mStuffed && mByte == 0xFF)
            mBytes += '\0';
        mByte = 0;
        mCount = 0;
    }

    bool mStuffed;
    std::string mBytes;
    uint8_t mByte = 0;
    int mCount = 0;
};

// JPEG

constexpr uint8_t kQuantization = 0xDB;
constexpr uint8_t kHuffmanTables = 0xC4;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kBaselineFrame = 0xC0;
constexpr uint8_t kProgressiveFrame = 0xC2;
constexpr int kBlockSide = 8;
constexpr int kCoefficients = 64;
constexpr uint32_t kLongestEndOfBlockRun = 32767;
constexpr auto kEndOfImage = "\xFF\xD9";

std::string Segment(uint8_t marker, const std::string& payload)
{
    const size_t length = payload.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           payload;
}

// Class and number, how many codes there are of each length from 1 to 16, and the symbols in the order of their codes.
std::string HuffmanTable(int tableClass, std::initializer_list<std::pair<int, int>> codesOfLength,
                         const std::string& symbols)
{
    std::string counts(16, '\0');
    for (const auto& [length, count] : codesOfLength)
        counts[length - 1] = static_cast<char>(count);
    return std::string(1, static_cast<char>(tableClass << 4)) + counts + symbols;
}

// DC differences: none in a bit, and the 11 other magnitude categories in five.
constexpr int kDcCategories = 12;
constexpr int kDcCodeLength = 5;
constexpr uint32_t kFirstDcCode = 0b10000;

std::string DcTable()
{
    std::string symbols;
    for (int category = 0; category < kDcCategories; ++category)
        symbols += static_cast<char>(category);
    return HuffmanTable(0, {{1, 1}, {kDcCodeLength, kDcCategories - 1}}, symbols);
}

// The end of a block in a bit; or, for the progressive process, runs of 2^r to 2^(r+1) - 1 empty blocks for r up to
// 14, each in four bits and r more.
constexpr int kRunCodeLength = 4;
constexpr int kRunLengths = 15;

std::string AcTable(JpegProcess process)
{
    if (process == JpegProcess::kBaseline)
        return HuffmanTable(1, {{1, 1}}, std::string(1, '\0'));
    std::string symbols;
    for (int r = 0; r < kRunLengths; ++r)
        symbols += static_cast<char>(r << 4);
    return HuffmanTable(1, {{kRunCodeLength, kRunLengths}}, symbols);
}

void PutDcDifference(BitWriter& bits, int difference)
{
    const int category = std::bit_width(static_cast<unsigned>(std::abs(difference)));
    if (category == 0)
        return bits.Put(0, 1);
    bits.Put(kFirstDcCode + category - 1, kDcCodeLength);
    bits.Put(difference >= 0 ? difference : difference + (1 << category) - 1, category);
}

// The components that a scan holds, and the band of coefficients that it codes of them.
struct Scan {
    std::vector<int> components;
    int first;
    int last;
};

std::vector<Scan> ScansOf(const JpegLayout& layout, int components)
{
    const bool progressive = layout.process == JpegProcess::kProgressive;
    const int lastOfFirst = progressive ? 0 : kCoefficients - 1;
    std::vector<Scan> scans;
    if (layout.interleaved) {
        std::vector<int> all(components);
        std::iota(all.begin(), all.end(), 0);
        scans.push_back({all, 0, lastOfFirst});
    } else {
        for (int component = 0; component < components; ++component)
            scans.push_back({{component}, 0, lastOfFirst});
    }
    if (progressive) {
        for (int component = 0; component < components; ++component)
            scans.push_back({{component}, 1, kCoefficients - 1});
    }
    return scans;
}

struct Sampling {
    uint64_t across;
    uint64_t down;
};

Sampling SamplingOf(const JpegLayout& layout, int component)
{
    return component == 0 ? Sampling{layout.lumaAcross, layout.lumaDown} : Sampling{1, 1};
}

// A scan of one component codes its own samples in whole blocks. One of more codes whole MCUs, each of as many blocks
// of a component as its sampling factors say, so that every component's part of an MCU covers the same pixels.
struct ScanUnits {
    uint64_t count;
    std::vector<uint64_t> blocks; // of each of the scan's components in a unit
};

ScanUnits UnitsOf(const JpegLayout& layout, const Scan& scan)
{
    const Sampling most = SamplingOf(layout, 0);
    const auto whole = [](uint64_t samples, uint64_t side) { return (samples + side - 1) / side; };
    const auto units = [&](uint64_t across, uint64_t down) {
        return whole(layout.width * across, most.across * kBlockSide) *
               whole(layout.height * down, most.down * kBlockSide);
    };
    if (scan.components.size() == 1) {
        const Sampling own = SamplingOf(layout, scan.components[0]);
        return {units(own.across, own.down), {1}};
    }
    ScanUnits all = {units(1, 1), {}};
    for (const int component : scan.components) {
        const Sampling own = SamplingOf(layout, component);
        all.blocks.push_back(own.across * own.down);
    }
    return all;
}

std::string ScanHeader(const Scan& scan)
{
    std::string header(1, static_cast<char>(scan.components.size()));
    for (const int component : scan.components)
        header += {static_cast<char>(component + 1), '\0'};
    return Segment(kStartOfScan, header + static_cast<char>(scan.first) + static_cast<char>(scan.last) + '\0');
}

// A block of one sample throughout has just a DC coefficient, 8 times the sample less 128.
std::string DcScan(const Scan& scan, const ScanUnits& units, const std::vector<uint8_t>& samples)
{
    const bool endsBlocks = scan.last != 0;
    BitWriter bits(true);
    for (uint64_t unit = 0; unit < units.count; ++unit) {
        for (size_t i = 0; i < scan.components.size(); ++i) {
            for (uint64_t block = 0; block < units.blocks[i]; ++block) {
                const bool first = unit == 0 && block == 0;
                PutDcDifference(bits, first ? kBlockSide * (samples[scan.components[i]] - 128) : 0);
                if (endsBlocks)
                    bits.Put(0, 1);
            }
        }
    }
    return ScanHeader(scan) + bits.Finish(true);
}

std::string EmptyAcScan(const Scan& scan, uint64_t blocks)
{
    BitWriter bits(true);
    for (uint64_t left = blocks; left > 0;) {
        const auto run = static_cast<uint32_t>(std::min<uint64_t>(left, kLongestEndOfBlockRun));
        const int r = std::bit_width(run) - 1;
        bits.Put(r, kRunCodeLength);
        bits.Put(run - (1u << r), r);
        left -= run;
    }
    return ScanHeader(scan) + bits.Finish(true);
}

std::string ScanOf(const JpegLayout& layout, const Scan& scan, const std::vector<uint8_t>& samples)
{
    const ScanUnits units = UnitsOf(layout, scan);
    return scan.first == 0 ? DcScan(scan, units, samples) : EmptyAcScan(scan, units.count);
}

std::string JpegHeaders(const JpegLayout& layout, const std::vector<uint8_t>& samples)
{
    std::string frame = {8,
                         static_cast<char>(layout.height >> 8),
                         static_cast<char>(layout.height & 0xFF),
                         static_cast<char>(layout.width >> 8),
                         static_cast<char>(layout.width & 0xFF),
                         static_cast<char>(samples.size())};
    for (int component = 0; component < static_cast<int>(samples.size()); ++component) {
        const Sampling own = SamplingOf(layout, component);
        frame += {static_cast<char>(component + 1), static_cast<char>(own.across << 4 | own.down), '\0'};
    }
    const bool progressive = layout.process == JpegProcess::kProgressive;
    return "\xFF\xD8" + Segment(kQuantization, std::string(1, '\0') + std::string(kCoefficients, 1)) +
           Segment(progressive ? kProgressiveFrame : kBaselineFrame, frame) + Segment(kHuffmanTables, DcTable()) +
           Segment(kHuffmanTables, AcTable(layout.process));
}

// TIFF

void PutLittleEndian(std::string& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i & 0xFF);
}

constexpr uint16_t kShort = 3;
constexpr uint16_t kLong = 4;
constexpr size_t kHeaderBytes = 8;
constexpr size_t kEntryBytes = 12;

struct Entry {
    uint16_t tag;
    uint16_t type;
    std::vector<uint32_t> values;
};

// The header and the directory, and after it the values that do not fit into their entries.
std::string TiffDirectory(const std::vector<Entry>& entries)
{
    std::string directory = "II*\0\x08\0\0\0"s, outside;
    const size_t outsideAt = kHeaderBytes + 2 + kEntryBytes * entries.size() + 4;
    PutLittleEndian(directory, entries.size(), 2);
    for (const Entry& entry : entries) {
        const int size = entry.type == kShort ? 2 : 4;
        PutLittleEndian(directory, entry.tag, 2);
        PutLittleEndian(directory, entry.type, 2);
        PutLittleEndian(directory, entry.values.size(), 4);
        std::string values;
        for (const uint32_t value : entry.values)
            PutLittleEndian(values, value, size);
        if (values.size() <= 4) {
            directory += values + std::string(4 - values.size(), '\0');
        } else {
            PutLittleEndian(directory, outsideAt + outside.size(), 4);
            outside += values;
        }
    }
    PutLittleEndian(directory, 0, 4);
    return directory + outside;
}

} // namespace

std::string FlatJpeg(const JpegLayout& layout, const std::vector<uint8_t>& samples)
{
    std::string file = JpegHeaders(layout, samples);
    for (const Scan& scan : ScansOf(layout, static_cast<int>(samples.size())))
        file += ScanOf(layout, scan, samples);
    return file + kEndOfImage;
}

std::string FlatJpegScan(const JpegLayout& layout, const std::vector<uint8_t>& samples, size_t scan)
{
    const Scan kept = ScansOf(layout, static_cast<int>(samples.size())).at(scan);
    return JpegHeaders(layout, samples) + ScanOf(layout, kept, samples) + kEndOfImage;
}

std::string WithJpegSize(std::string jpeg, uint16_t width, uint16_t height)
{
    for (size_t at = 2; at + 9 <= jpeg.size();) {
        const auto marker = static_cast<uint8_t>(jpeg[at + 1]);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            jpeg[at + 5] = static_cast<char>(height >> 8);
            jpeg[at + 6] = static_cast<char>(height & 0xFF);
            jpeg[at + 7] = static_cast<char>(width >> 8);
            jpeg[at + 8] = static_cast<char>(width & 0xFF);
            return jpeg;
        }
        at += 2 + (static_cast<uint8_t>(jpeg[at + 2]) << 8 | static_cast<uint8_t>(jpeg[at + 3]));
    }
    return jpeg;
}

std::string TiffOf(const TiffLayout& layout, const std::vector<std::string>& pieces)
{
    const bool tiled = layout.tileWidth != 0;
    const uint16_t offsetsTag = tiled ? 324 : 273, countsTag = tiled ? 325 : 279;
    std::vector<Entry> entries = {
        {256, kLong, {layout.width}},
        {257, kLong, {layout.height}},
        {258, kShort, std::vector<uint32_t>(layout.planes, 8)},
        {259, kShort, {static_cast<uint32_t>(layout.compression)}},
        {262, kShort, {layout.planes == 1 ? 1u : 2u}},
        {277, kShort, {layout.planes}},
        {284, kShort, {1}},
        {offsetsTag, kLong, std::vector<uint32_t>(pieces.size())},
        {countsTag, kLong, std::vector<uint32_t>(pieces.size())},
    };
    if (tiled) {
        entries.push_back({322, kLong, {layout.tileWidth}});
        entries.push_back({323, kLong, {layout.tileLength}});
    } else {
        entries.push_back({278, kLong, {std::min(layout.rowsPerStrip, layout.height)}});
    }
    std::ranges::sort(entries, {}, &Entry::tag);
    const auto valuesOf = [&](uint16_t tag) -> std::vector<uint32_t>& {
        return std::ranges::find(entries, tag, &Entry::tag)->values;
    };
    // The pieces' places depend only on the directory's length, which their values do not change.
    size_t at = TiffDirectory(entries).size();
    for (size_t piece = 0; piece < pieces.size(); ++piece) {
        valuesOf(offsetsTag)[piece] = static_cast<uint32_t>(at);
        valuesOf(countsTag)[piece] = static_cast<uint32_t>(pieces[piece].size());
        at += pieces[piece].size();
    }
    std::string file = TiffDirectory(entries);
    for (const std::string& piece : pieces)
        file += piece;
    return file;
}

std::string FlatTiff(const TiffLayout& layout, const std::vector<uint8_t>& samples)
{
    const auto compress = [&](uint32_t columns, uint32_t rows) {
        std::string row;
        for (uint32_t x = 0; x < columns; ++x)
            row.append(samples.begin(), samples.end());
        std::string raw;
        for (uint32_t y = 0; y < rows; ++y)
            raw += row;
        switch (layout.compression) {
        case TiffCompression::kPackBits:
            return PackBits(raw);
        case TiffCompression::kLzw:
            return Lzw(raw);
        case TiffCompression::kDeflate:
            return Deflated(raw);
        default:
            return raw;
        }
    };
    if (layout.tileWidth != 0) {
        const size_t tiles = size_t{(layout.width + layout.tileWidth - 1) / layout.tileWidth} *
                             ((layout.height + layout.tileLength - 1) / layout.tileLength);
        return TiffOf(layout, std::vector(tiles, compress(layout.tileWidth, layout.tileLength)));
    }
    const uint32_t rowsPerStrip = std::min(layout.rowsPerStrip, layout.height);
    const std::string full = compress(layout.width, rowsPerStrip);
    std::vector<std::string> strips(layout.height / rowsPerStrip, full);
    if (const uint32_t rest = layout.height % rowsPerStrip; rest != 0)
        strips.push_back(compress(layout.width, rest));
    return TiffOf(layout, strips);
}

std::string PackBits(const std::string& bytes)
{
    constexpr size_t kLongest = 128;
    std::string packed;
    for (size_t at = 0; at < bytes.size();) {
        size_t run = 1;
        while (at + run < bytes.size() && run < kLongest && bytes[at + run] == bytes[at])
            ++run;
        if (run > 1) {
            packed += {static_cast<char>(1 - static_cast<int>(run)), bytes[at]};
            at += run;
            continue;
        }
        size_t end = at + 1;
        while (end < bytes.size() && end - at < kLongest && !(end + 1 < bytes.size() && bytes[end] == bytes[end + 1]))
            ++end;
        packed += static_cast<char>(end - at - 1);
        packed.append(bytes, at, end - at);
        at = end;
    }
    return packed;
}

// Codes of 9 to 12 bits, the next one wider as soon as the table has an entry that the present width cannot name. A
// full table is cleared.
std::string Lzw(const std::string& bytes)
{
    constexpr uint32_t kClear = 256, kEnd = 257, kFirstFree = 258, kFull = 4094;
    constexpr int kNarrowest = 9;
    BitWriter bits(false);
    std::unordered_map<uint32_t, uint32_t> table;
    uint32_t free = kFirstFree;
    int width = kNarrowest;
    const auto added = [&] {
        if (++free == kFull) {
            bits.Put(kClear, width);
            table.clear();
            free = kFirstFree;
            width = kNarrowest;
        } else if (free > (1u << width) - 1) {
            ++width;
        }
    };
    bits.Put(kClear, width);
    int64_t prefix = -1;
    for (const char byte : bytes) {
        const auto next = static_cast<uint8_t>(byte);
        if (prefix < 0) {
            prefix = next;
            continue;
        }
        const uint32_t key = static_cast<uint32_t>(prefix) << 8 | next;
        if (const auto found = table.find(key); found != table.end()) {
            prefix = found->second;
            continue;
        }
        bits.Put(static_cast<uint32_t>(prefix), width);
        table[key] = free;
        added();
        prefix = next;
    }
    if (prefix >= 0) {
        bits.Put(static_cast<uint32_t>(prefix), width);
        added();
    }
    bits.Put(kEnd, width);
    return bits.Finish(false);
}

std::string Deflated(const std::string& bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string deflated(size, '\0');
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), Z_BEST_COMPRESSION);
    deflated.resize(size);
    return deflated;
}

} // namespace Testing
