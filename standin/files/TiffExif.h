// What a camera wrote into a TIFF's first directory and the EXIF directory that it points to, read through libtiff
// wherever in the file they lie.
#pragma once

#include "standin/files/CameraExif.h"

#include <string_view>

namespace StandIn {

// From the whole file. What is damaged is left out, and a file that libtiff cannot open gives nothing; nothing here
// fails.
CameraExif ReadTiffExif(std::string_view file);

} // namespace StandIn
