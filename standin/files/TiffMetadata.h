// What a TIFF carries into another kind of file: its colour profile and resolution, read through libtiff, and a
// camera's EXIF, made into a block of its own from the entries of the TIFF's directories wherever they lie.
#pragma once

#include "standin/files/CarriedMetadata.h"

#include <string_view>

namespace StandIn {

// From the whole file. What is damaged is left out; nothing here fails.
CarriedMetadata ReadTiffMetadata(std::string_view file);

} // namespace StandIn
