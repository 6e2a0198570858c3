// What a camera wrote about itself and the shot into a JPEG's or a TIFF's EXIF, and a JPEG's EXIF block read through
// libexif. An editor that opens such a file fills the document's XMP from it: the same properties, in XMP's TIFF,
// EXIF and EXIF auxiliary schemas and in the forms that XMP gives them ("28/10" for a rational, a sequence for the ISO
// ratings). When it saves the picture, the block goes with it, made true of what is saved.
#pragma once

#include "standin/files/CarriedMetadata.h"
#include "standin/files/ExifProperties.h"
#include "xmp/Node.h"

#include <span>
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

// The same block, saying that its picture is upright, and without the thumbnail that still shows it turned; where the
// turn was a quarter, its resolution across is the one that was down. Every other byte stays where it was. Empty when
// the block's directories cannot be found.
std::string UprightExifBlock(std::string_view block);

// How a JPEG holds the colours of the picture that a block goes with, which its EXIF has to say.
struct JpegColours {
    bool isGrey = false;
    bool hasProfile = false; // else its colours are taken to be sRGB
};

// The block as it is written with a picture of that size: its dimensions are the picture's own, or none, and its
// resolution is the one given, where one is. Into a JPEG it goes with all that a JPEG's EXIF has to hold, and without
// its thumbnail, and then what lies after it, where it would be too long for the JPEG's segment. What is made true is
// written over where it stands, so that the rest keeps its meaning. Empty when libexif can make nothing of it or its
// directories cannot be found.
std::string WrittenExifBlock(std::string_view block, int32_t width, int32_t height,
                             const std::optional<Resolution>& resolution,
                             const std::optional<JpegColours>& jpeg = std::nullopt);

// What the block's first directory says, as a TIFF's would.
std::optional<Resolution> ExifResolution(std::string_view block);

// An entry as a TIFF's directory holds it: its format and count by EXIF's numbers, and its values in the file's order.
struct ExifEntryBytes {
    ExifDirectory directory;
    uint16_t tag;
    uint16_t format;
    uint32_t count;
    std::string_view values;
};

// A block of those entries; empty when libexif cannot write it.
std::string MakeExifBlock(bool isBigEndian, std::span<const ExifEntryBytes> entries);

} // namespace StandIn
