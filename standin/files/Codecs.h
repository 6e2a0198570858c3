// The codecs behind PictureFile. Their 16-bit samples have the files' range, up to 65535. A large picture takes seconds
// to decode or encode, so the codecs ask `isCancelled` at every row (a decoder, at every band of rows that it decodes
// at once) whether to stop: an encoder then gives an empty string, and a decoder throws ReadCancelled.
#pragma once

#include "standin/files/PictureFile.h"

namespace StandIn {

// The most that Deflate can expand: its longest match, of 258 bytes, costs at least two bits.
constexpr size_t kBestDeflateRatio = 1032;

// Through libpng, since Wine's own codec does not give 16-bit samples back as they were.
PictureFile DecodePng(std::string_view bytes, bool (*isCancelled)());
std::string EncodePng(const PictureFile& contents, bool (*isCancelled)() = nullptr);

// Through libtiff, which reads every kind that the host can hold. Refusals name the kind.
Picture DecodeTiffPixels(std::string_view bytes, bool (*isCancelled)());

// Through libjpeg, since Windows' encoder here keeps a quality of its own and halves the colours' resolution, and its
// decoder does a whole picture in one call, which cannot stop. Pictures have 8 bits, grey or RGB, and no transparency;
// a CMYK one is read as RGB.
Picture DecodeJpegPixels(std::string_view bytes, bool (*isCancelled)() = nullptr);
constexpr int32_t kLargestJpegSide = 65500;
std::string EncodeJpeg(const Picture& picture, const CarriedMetadata& carried = {}, bool (*isCancelled)() = nullptr);

// The first XMP packet among the bytes, or nothing.
std::string_view FindXmpPacket(std::string_view bytes);

} // namespace StandIn
