// Picture files of one colour and of any size, written here so that how they are coded is known: each spends about the
// least that its coding can on its pixels, as a real file of one colour does. And files that claim more than they hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

enum class JpegProcess { kBaseline, kProgressive };

// The samples are one a component: a grey level, or Y, Cb and Cr. Every block is coded, and the progressive process
// sends the DC coefficients of all components first, and then each component's AC coefficients as runs of empty blocks.
std::string FlatJpeg(uint16_t width, uint16_t height, const std::vector<uint8_t>& samples, JpegProcess process);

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
};

// A little-endian TIFF whose directory comes first, and then the strips as they are given: as many as the layout says
// for a true file, or fewer.
std::string TiffOf(const TiffLayout& layout, const std::vector<std::string>& strips);

// A true TIFF of 8-bit samples, one a plane, each of its strips compressed on its own.
std::string FlatTiff(const TiffLayout& layout, const std::vector<uint8_t>& samples);

// Compressed as TIFF's codecs compress.
std::string PackBits(const std::string& bytes);
std::string Lzw(const std::string& bytes);
std::string Deflated(const std::string& bytes);

} // namespace Testing
