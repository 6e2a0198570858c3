// The codecs behind PictureFile. Their 16-bit samples have the files' range, up to 65535. A large picture takes seconds
// to encode, so the encoders ask `isCancelled` at every row whether to stop, and then give an empty string.
#pragma once

#include "standin/files/PictureFile.h"

namespace StandIn {

// The most that Deflate can expand: its longest match, of 258 bytes, costs at least two bits.
constexpr size_t kBestDeflateRatio = 1032;

// Through libpng, since Wine's own codec does not give 16-bit samples back as they were.
PictureFile DecodePng(std::string_view bytes);
std::string EncodePng(const PictureFile& contents, bool (*isCancelled)() = nullptr);

// Through libtiff, which reads every kind that the host can hold. Refusals name the kind.
Picture DecodeTiffPixels(std::string_view bytes);

// Through the Windows Imaging Component.
Picture DecodeWithWindows(std::string_view bytes);

// Through libjpeg, since Windows' encoder here keeps a quality of its own and halves the colours' resolution. The
// picture has 8 bits, grey or RGB, and no transparency.
constexpr int32_t kLargestJpegSide = 65500;
std::string EncodeJpeg(const Picture& picture, const CarriedMetadata& carried = {}, bool (*isCancelled)() = nullptr);

// The first XMP packet among the bytes, or nothing.
std::string_view FindXmpPacket(std::string_view bytes);

} // namespace StandIn
