// An EXIF block cut down to what a JPEG's segment holds. A camera's own block fits, but one from a TIFF or a PNG need
// not; it goes without what is least worth its room rather than not at all.
#pragma once

#include "standin/files/CameraExif.h"

#include <string>
#include <string_view>
#include <vector>

namespace StandIn {

// A segment's payload, which its length counts with itself in two bytes.
constexpr size_t kLargestJpegExif = 0xFFFF - 2;

// What the entries' values may take of it, with room left for the block's header and directories.
constexpr size_t kLargestFittingExif = kLargestJpegExif - 1024;

// Leaves out the entries with the most values until the rest fit. The make, the model, the lens and the shot's
// numbers are short, so they stay.
void LeaveOutTheLargest(std::vector<ExifEntryBytes>& entries);

// The block as it is where it fits, else made anew of its entries less the largest; empty when even that does not fit.
// A block goes without its thumbnail, and then what lies after it, before it comes to this.
std::string FittedExifBlock(std::string_view block);

} // namespace StandIn
