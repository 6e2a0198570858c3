// Picture files of one colour and of any size, written here so that how they are coded is known: each spends about the
// least that its coding can on its pixels, as a real file of one colour does. And files that claim more than they hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

enum class JpegProcess { kBaseline, kProgressive };

struct JpegLayout {
    uint16_t width = 1;
    uint16_t height = 1;
    JpegProcess process = JpegProcess::kBaseline;
    uint8_t lumaAcross = 1; // the first component's sampling factors; the others' are 1
    uint8_t lumaDown = 1;
    bool interleaved = true; // the components in one scan, or each in its own; an AC band always has one
};

// The samples are one a component: a grey level, or Y, Cb and Cr. Every block is coded, in codes of a bit wherever its
// DC coefficient equals the one before, so that a sample of 128 throughout costs the least that the coding can spend.
// The progressive process sends the DC coefficients first, in one scan or one a component, and then each component's
// AC coefficients as runs of empty blocks.
std::string FlatJpeg(const JpegLayout& layout, const std::vector<uint8_t>& samples);

// The same JPEG's headers with the one scan of them that is given, counted from 0, and the end: a file that lost the
// others.
std::string FlatJpegScan(const JpegLayout& layout, const std::vector<uint8_t>& samples, size_t scan);

// The same JPEG, with another size in its frame header.
std::string WithJpegSize(std::string jpeg, uint16_t width, uint16_t height);

enum class TiffCompression : uint16_t {
    kNone = 1,
    kLzw = 5,
    kJpeg = 7,
    kDeflate = 8,
    kPackBits = 32773,
    kLogDeflate = 32909, // samples of 11 bits in a logarithmic scale, deflated
};

struct TiffLayout {
    uint32_t width = 1;
    uint32_t height = 1;
    uint16_t planes = 1; // grey, or 3 for RGB, interleaved
    TiffCompression compression = TiffCompression::kNone;
    uint32_t rowsPerStrip = UINT32_MAX;
    uint32_t tileWidth = 0; // when given, tiles of this size in place of strips
    uint32_t tileLength = 0;
};

// A little-endian TIFF whose directory comes first, and then the strips or tiles as they are given: as many as the
// layout says for a true file, or fewer.
std::string TiffOf(const TiffLayout& layout, const std::vector<std::string>& pieces);

// A true TIFF of 8-bit samples, one a plane, each of its strips compressed on its own.
std::string FlatTiff(const TiffLayout& layout, const std::vector<uint8_t>& samples);

// Compressed as TIFF's codecs compress.
std::string PackBits(const std::string& bytes);
std::string Lzw(const std::string& bytes);
std::string Deflated(const std::string& bytes);

} // namespace Testing
