#include "standin/files/MakerNote.h"

#include "standin/files/TiffDirectories.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace StandIn {
namespace {

using enum MakerNotePlace;

// The longest name that a note begins with ahead of its directory or its TIFF header.
constexpr size_t kLongestName = 16;

using Stretch = std::pair<uint64_t, uint64_t>; // from its first byte to past its last, as the offsets say

// Where the values too long for their entries lie, by their offsets, of a directory at `at`. Nothing where no
// directory lies there: one of no entries, one that runs past the note, or one with an entry of a format unknown.
std::optional<std::vector<Stretch>> ValuesOfDirectory(const TiffBytes& note, uint64_t at)
{
    const uint32_t count = note.NumberAt(at, 2).value_or(0);
    if (count == 0 || at + 2 + uint64_t{count} * kEntryBytes > note.Size())
        return std::nullopt;
    std::vector<Stretch> values;
    for (uint64_t entry = at + 2; entry < at + 2 + uint64_t{count} * kEntryBytes; entry += kEntryBytes) {
        const size_t width = FormatBytes(*note.NumberAt(entry + 2, 2));
        if (width == 0)
            return std::nullopt;
        const uint64_t size = uint64_t{*note.NumberAt(entry + 4, 4)} * width;
        if (size > 4)
            values.emplace_back(*note.NumberAt(entry + 8, 4), *note.NumberAt(entry + 8, 4) + size);
    }
    return values;
}

bool AllWithin(const std::vector<Stretch>& values, uint64_t from, uint64_t to)
{
    return std::ranges::all_of(values, [&](const Stretch& each) { return each.first >= from && each.second <= to; });
}

// A TIFF header of the note's own after its name, whose first directory's values lie within what follows it.
bool HasItsOwnHeader(std::string_view note)
{
    for (size_t start = 0; start <= kLongestName && start + kTiffHeaderBytes <= note.size(); start += 2) {
        const std::string_view tiff = note.substr(start);
        if (!tiff.starts_with("II*\0") && !tiff.starts_with(std::string_view("MM\0*", 4)))
            continue;
        const TiffBytes bytes(tiff);
        const std::optional<std::vector<Stretch>> values =
            ValuesOfDirectory(bytes, bytes.NumberAt(kFirstDirectoryAt, 4).value_or(0));
        if (values && AllWithin(*values, 0, tiff.size()))
            return true;
    }
    return false;
}

} // namespace

MakerNotePlace PlaceOfMakerNote(std::string_view note, uint64_t at, bool isBigEndian)
{
    if (HasItsOwnHeader(note))
        return kAnywhere;
    // A directory after a name, which may say the byte order of its own.
    bool hasValuesOutside = false;
    for (size_t start = 0; start <= kLongestName; start += 2) {
        for (const bool order : {isBigEndian, !isBigEndian}) {
            const std::optional<std::vector<Stretch>> values = ValuesOfDirectory(TiffBytes(note, order), start);
            if (!values)
                continue;
            // Offsets that would find the values either way are taken to count from the TIFF header, as they then
            // find them at the note's old distance from it too.
            if (AllWithin(*values, at, at + note.size()))
                return values->empty() ? kAnywhere : kWhereItWas;
            if (AllWithin(*values, 0, note.size()))
                return kAnywhere;
            hasValuesOutside = true;
        }
    }
    return hasValuesOutside ? kNowhere : kWhereItWas;
}

} // namespace StandIn
