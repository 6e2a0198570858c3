// What a picture file says beside its pixels of how they are to be shown and of the shot: its colour profile, its
// resolution and its camera's EXIF. Each kind of file has a form of its own for them, and each is carried from any
// kind into any other.
#pragma once

#include "standin/Picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace StandIn {

// Pixels an inch or a centimetre. Without a unit it says only how tall a pixel is beside its width.
struct Resolution {
    enum class Unit { kNone, kInch, kCentimetre };

    double across = 0;
    double down = 0;
    Unit unit = Unit::kInch;

    bool operator==(const Resolution&) const = default;
};

struct CarriedMetadata {
    std::string colourProfile; // ICC
    std::optional<Resolution> resolution;
    std::string exif; // a block from "Exif\0\0" on, as a JPEG's segment holds it, of the upright picture
};

// None where the numbers say nothing: a unit that the file's reader does not know, numbers that are no resolution, or
// pixels as tall as they are wide and no unit.
std::optional<Resolution> MakeResolution(double across, double down, std::optional<Resolution::Unit> unit);

enum class WrittenKind { kPng, kJpeg };

// What is written with the picture into that kind of file: the profile where it is of the picture's kind of colours,
// and the EXIF block made true of it, and fitted to a JPEG's segment.
CarriedMetadata ForWriting(const CarriedMetadata& read, const Picture& picture, WrittenKind kind);

} // namespace StandIn
