// A TIFF file in memory, opened through libtiff's client calls for reading its directories. What libtiff has to say
// about a damaged file goes nowhere: the readers decide what a failure means.
#pragma once

#include <memory>
#include <string_view>
#include <tiffio.h>

namespace StandIn {

struct TiffSource {
    std::string_view bytes;
    uint64_t position = 0;
};

using TiffOwner = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

// Null when libtiff cannot read the first directory. No single request to the heap is for more than `largestRequest`,
// so a damaged count costs no more than that. The source has to outlive the result.
TiffOwner OpenTiff(TiffSource& source, tmsize_t largestRequest);

// Enough for each request that reading the directories of a sound file of these bytes makes.
tmsize_t LargestTiffRequest(std::string_view bytes);

// TIFF's numbers for the kinds of Deflate, which libtiff's header names otherwise.
constexpr uint16_t kTiffDeflate = 8;
constexpr uint16_t kTiffOldDeflate = 32946;
constexpr uint16_t kTiffLogDeflate = 32909; // samples of 11 bits on a logarithmic scale, deflated

// A field of one value, or its default; `Value` has to be the type that libtiff hands the field over as.
template <typename Value>
Value FieldOf(TIFF* tiff, uint32_t tag)
{
    Value value = 0;
    TIFFGetFieldDefaulted(tiff, tag, &value);
    return value;
}

} // namespace StandIn
