// The segments ahead of a JPEG's picture, and what they carry into another file.
#pragma once

#include "standin/files/CarriedMetadata.h"

#include <string_view>

namespace StandIn {

struct JpegHeaders {
    CarriedMetadata carried; // its EXIF block as the file holds it
};

// From the bytes that follow the start of the file. What is damaged is left out; nothing here fails.
JpegHeaders ReadJpegHeaders(std::string_view bytes);

} // namespace StandIn
