// What a camera wrote about itself and the shot into a JPEG's or a TIFF's EXIF, and a JPEG's EXIF block read through
// libexif. An editor that opens such a file fills the document's XMP from it: the same properties, in XMP's TIFF,
// EXIF and EXIF auxiliary schemas and in the forms that XMP gives them ("28/10" for a rational, a sequence for the ISO
// ratings).
#pragma once

#include "xmp/Node.h"

#include <string>
#include <string_view>

namespace StandIn {

struct CameraExif {
    int orientation = 1; // as EXIF numbers the eight ways of storing rows and columns; 1 is upright
    Xmp::Node properties;
};

// From an EXIF block, which begins "Exif\0\0" as in a JPEG's segment. What is damaged is left out, and whatever
// libexif cannot make sense of is none of the result; nothing here fails.
CameraExif ReadCameraExif(std::string_view block);

// The same block, saying that its picture is upright; empty when libexif cannot write it back.
std::string UprightExifBlock(std::string_view block);

} // namespace StandIn
