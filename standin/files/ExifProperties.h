// Which of a camera's EXIF entries become the document's XMP, and in what form: one table for the JPEG's reader and
// the TIFF's, which find the values each in its own way and hand them over here as plain numbers and texts.
#pragma once

#include "xmp/Node.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace StandIn {

// The directories that hold them: the file's first, and the EXIF directory that it points to. The GPS directory that it
// may point to holds none of them, nor does the interoperability directory that the EXIF directory may point to, which
// says by which rules the colours were recorded; both are carried with the rest.
enum class ExifDirectory { kMain, kExif, kGps, kInteroperability };

// How XMP writes the value of an entry.
enum class ExifForm {
    kText,
    kInteger,
    kRational,
    kIntegers,  // a sequence
    kRationals, // one text, the numbers apart by blanks
};

struct ExifProperty {
    ExifDirectory directory;
    uint16_t tag;
    Xmp::Name name;
    ExifForm form;
};

std::span<const ExifProperty> ExifProperties();

constexpr uint16_t kExifOrientationTag = 0x0112;

// As EXIF numbers the eight ways of storing rows and columns; any other number is taken as upright.
int ExifOrientation(uint32_t number);

// A zero denominator says that the value is unknown.
struct ExifFraction {
    int64_t numerator;
    uint32_t denominator;
};

// The simplest fraction that reads back as the same number: a camera's 1/125 or 111/2 as it was written, and any
// other number as closely as the number itself says it. A float, as libtiff hands a rational over, keeps some seven
// significant digits of it. EXIF's own largest number, which a distance uses for infinity, stays that number.
ExifFraction FractionNear(float value);
ExifFraction FractionNear(double value);

// What the file holds for an entry, whichever of these kinds it was written as; nothing when it has none.
using ExifValue = std::variant<std::monostate, std::string, std::vector<uint32_t>, std::vector<ExifFraction>>;

// Sets the property from the value when the value has the property's form and is known; leaves it out otherwise.
void PutExifProperty(Xmp::Node& properties, const ExifProperty& property, const ExifValue& value);

} // namespace StandIn
