// Where in an EXIF block a camera's maker note may lie. EXIF holds the note as bytes of the camera's own layout, most
// often a directory laid out as TIFF's are, with a name or a TIFF header of its own ahead of it. Where the offsets of
// its values count from decides whether a block made anew may put the note anywhere, and it is told by what the note
// holds.
#pragma once

#include <cstdint>
#include <string_view>

namespace StandIn {

constexpr uint16_t kMakerNoteTag = 0x927C; // of the EXIF directory

enum class MakerNotePlace {
    kAnywhere,   // its offsets count from its own start or from a TIFF header of its own, or it has none
    kWhereItWas, // at its old distance from the TIFF header, which its offsets count from, or of a layout unknown here
    kNowhere,    // its values lie outside it, where a block made anew holds none of them
};

// Of a note that lies at `at` from the TIFF header of a block of that byte order.
MakerNotePlace PlaceOfMakerNote(std::string_view note, uint64_t at, bool isBigEndian);

} // namespace StandIn
