#include "standin/files/TiffMetadata.h"

#include "standin/files/CameraExif.h"
#include "standin/files/ExifEditor.h"
#include "standin/files/ExifFit.h"
#include "standin/files/MakerNote.h"
#include "standin/files/TiffClient.h"
#include "standin/files/TiffDirectories.h"

#include <algorithm>
#include <vector>

namespace StandIn {
namespace {

using enum ExifDirectory;

// Only directories and a profile are read; a damaged count asks for no more than this, or than the file holds.
constexpr tmsize_t kLeastLargestRequest = 8 << 20;

// What the first directory says of the shot and of who made it, as EXIF's first directory says it too. The rest of it
// describes how the TIFF stores its pixels, which another file does in its own way.
constexpr uint16_t kCameraTags[] = {
    0x010E, // the picture's description
    0x010F, // make
    0x0110, // model
    0x0112, // orientation
    0x011A, // resolution across
    0x011B, // resolution down
    0x0128, // its unit
    0x0131, // software
    0x0132, // date and time
    0x013B, // artist
    0x8298, // copyright
};
// Those of them that any picture file says of itself.
constexpr uint16_t kPictureTags[] = {0x0112, 0x011A, 0x011B, 0x0128};

// The block of the entries. A maker note whose offsets count from the TIFF header finds its values only at its old
// distance from it, which is the block's header too: the block is laid out with four bytes in the note's place, which
// its entry holds itself, and the note then goes where it was, unless the block already reaches there or a JPEG's
// segment could not reach so far. Else it is left out.
std::string MadeBlock(std::string_view file, bool isBigEndian, std::vector<ExifEntryBytes> entries)
{
    const auto note = std::ranges::find_if(entries, [](const ExifEntryBytes& entry) {
        return entry.directory == kExif && entry.tag == kMakerNoteTag && entry.values.size() > 4;
    });
    if (note == entries.end())
        return MakeExifBlock(isBigEndian, entries);
    const auto at = static_cast<uint64_t>(note->values.data() - file.data());
    const ExifEntryBytes original = *note;
    const MakerNotePlace place = PlaceOfMakerNote(original.values, at, isBigEndian);
    if (place == MakerNotePlace::kAnywhere)
        return MakeExifBlock(isBigEndian, entries);
    if (place == MakerNotePlace::kNowhere || at + original.values.size() > kLargestJpegExif - kExifBlockStart.size()) {
        entries.erase(note);
        return MakeExifBlock(isBigEndian, entries);
    }
    *note = {.directory = kExif, .tag = kMakerNoteTag, .format = kExifUndefined, .count = 4, .values = {"\0\0\0\0", 4}};
    ExifEditor editor(MakeExifBlock(isBigEndian, entries));
    editor.PlaceValues(kExif, kMakerNoteTag, original.format, original.values, static_cast<uint32_t>(at));
    return editor.Block();
}

std::string ExifBlockOf(std::string_view bytes)
{
    const TiffBytes file(bytes);
    const std::optional<uint32_t> first = file.NumberAt(kFirstDirectoryAt, 4);
    if (!first)
        return {};
    const std::vector<ExifEntryBytes> main = ReadDirectory(file, *first, kMain, kLargestFittingExif);
    std::vector<ExifEntryBytes> kept;
    std::ranges::copy_if(main, std::back_inserter(kept),
                         [](const ExifEntryBytes& entry) { return std::ranges::count(kCameraTags, entry.tag) > 0; });
    std::ranges::copy(SubdirectoryEntries(file, main, kLargestFittingExif), std::back_inserter(kept));
    LeaveOutTheLargest(kept);
    // Without a camera's entries there is nothing to carry that the other file does not say in its own way.
    const auto isCameras = [](const ExifEntryBytes& entry) {
        return std::ranges::count(kPictureTags, entry.tag) == 0 || entry.directory != kMain;
    };
    return std::ranges::any_of(kept, isCameras) ? MadeBlock(bytes, file.IsBigEndian(), std::move(kept)) : std::string();
}

} // namespace

CarriedMetadata ReadTiffMetadata(std::string_view file)
{
    using enum Resolution::Unit;
    CarriedMetadata carried = {.exif = ExifBlockOf(file)};
    TiffSource source{file};
    const TiffOwner tiff = OpenTiff(source, std::max<tmsize_t>(kLeastLargestRequest, file.size()));
    if (!tiff)
        return carried;
    uint32_t profileBytes = 0;
    void* profile = nullptr;
    if (TIFFGetField(tiff.get(), TIFFTAG_ICCPROFILE, &profileBytes, &profile) && profile)
        carried.colourProfile.assign(static_cast<const char*>(profile), profileBytes);
    float across = 0, down = 0;
    uint16_t unit = RESUNIT_INCH;
    const std::optional<Resolution::Unit> units[] = {std::nullopt, kNone, kInch, kCentimetre};
    if (TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &across) &&
        TIFFGetField(tiff.get(), TIFFTAG_YRESOLUTION, &down) &&
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &unit) && unit < std::size(units))
        carried.resolution = MakeResolution(across, down, units[unit]);
    return carried;
}

} // namespace StandIn
