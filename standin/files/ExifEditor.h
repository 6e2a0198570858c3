// An EXIF block changed where its values stand. Every byte that no change is for keeps its place, and with it its
// meaning: a camera's maker note, whose own offsets count from the block's TIFF header as the block's do, still finds
// its values, though nothing here knows its layout. A directory that has to grow is written anew after the rest, and
// what pointed to it points there; what it leaves behind is no longer pointed to.
#pragma once

#include "standin/files/CameraExif.h"
#include "standin/files/ExifProperties.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace StandIn {

constexpr std::string_view kExifBlockStart("Exif\0\0", 6);

// By EXIF's numbers for the formats of values.
constexpr uint16_t kExifByte = 1, kExifShort = 3, kExifLong = 4, kExifRational = 5, kExifUndefined = 7, kExifSShort = 8,
                   kExifSLong = 9;

class ExifEditor {
public:
    // From a block that begins "Exif\0\0", as a JPEG's segment does.
    explicit ExifEditor(std::string_view block);

    // Whether the block's header and its first directory lie within it. One that is not sound gives no block.
    bool IsSound() const { return mIsSound; }
    // Whether all that its directories point to lies within it, as it does unless it was damaged or cut short. What
    // lies outside is left out of the block written: the values, and the thumbnail and interoperability directories.
    bool IsWithinItself() const;
    bool Has(ExifDirectory directory, uint16_t tag) const;

    // An entry of one number: written over the value where it stands while the entry's format holds the number, signed
    // or not, and otherwise in place of the entry, as a SHORT or a LONG.
    void SetNumber(ExifDirectory directory, uint16_t tag, uint32_t number);
    void SetFraction(ExifDirectory directory, uint16_t tag, uint32_t numerator, uint32_t denominator);
    // The values in the block's own byte order.
    void SetValues(ExifDirectory directory, uint16_t tag, uint16_t format, std::string_view values);
    // The values at that offset from the TIFF header, as a maker note whose own offsets count from there needs them.
    // The block is filled up to them where it ends before it, and goes without the entry where it does not.
    void PlaceValues(ExifDirectory directory, uint16_t tag, uint16_t format, std::string_view values, uint32_t at);
    void Remove(ExifDirectory directory, uint16_t tag);
    // Gives each of the two entries the other's values, where they lie, when the directory has one of each.
    void Swap(ExifDirectory directory, uint16_t tag, uint16_t otherTag);

    // Unlinks the directory of the thumbnail. Where it and its picture come after all else that the block holds, as
    // cameras write them, they are cut off too.
    void DropThumbnail();
    // For a block that has to shrink: cuts it off at the thumbnail, and with it whatever else lies after, wherever
    // nothing that the directories point to lies there. What only a maker note's own offsets reach, such as a larger
    // preview of its own, is lost, but none of the note's values.
    void DropThumbnailAndWhatFollows();

    // Empty when the block is not sound.
    std::string Block() const;

    // A number of that width in the block's byte order.
    std::string Encoded(uint32_t number, size_t width) const;

private:
    struct Entry {
        uint16_t tag, format;
        uint32_t count;
        std::string field;                // its own four bytes, which hold its values or say where they lie
        std::string values;               // ones too long for the field, to be written after the rest of the block
        std::optional<uint32_t> placedAt; // or where they are to be written instead
    };

    struct Directory {
        std::optional<uint32_t> at; // none where the block has no such directory
        size_t room = 0;            // the bytes that it takes there
        std::vector<Entry> entries;
        uint32_t next = 0;
        bool isReadable = true; // a damaged one is left as it is
    };

    // The first directory and the two that it points to, by ExifDirectory. The interoperability directory that the
    // EXIF directory may point to is kept where it lies, as the entries' values are.
    static constexpr size_t kEditedDirectories = 3;
    static bool IsEdited(ExifDirectory directory) { return static_cast<size_t>(directory) < kEditedDirectories; }
    using Directories = std::array<Directory, kEditedDirectories>; // by ExifDirectory
    Directory* Editable(ExifDirectory directory);
    const Directory& Of(ExifDirectory directory) const { return mDirectories[static_cast<int>(directory)]; }
    bool Read(uint32_t at, Directory& directory) const;
    static Entry* OnlyEntry(Directory& directory, uint16_t tag);
    void ReadSubdirectory(ExifDirectory directory, uint16_t pointerTag);
    std::optional<uint32_t> NumberIn(std::string_view bytes) const;
    using Stretch = std::pair<uint64_t, uint64_t>; // from its first byte to past its last
    std::optional<Stretch> ValuesOf(const Entry& entry) const;
    bool IsOwnStretch(const Entry& owner, uint64_t at, uint64_t size) const;
    bool PointsOutside(const Entry& entry) const;
    bool LiesWithin(uint32_t directoryAt) const;
    bool IsThumbnailWithin() const;
    bool IsInteroperabilityWithin(const Directory& exif) const;
    std::optional<size_t> ThumbnailCut(const Directories& directories) const;
    std::optional<Stretch> ThumbnailPicture(const std::vector<ExifEntryBytes>& thumbnail) const;
    bool IsThumbnailsAlone(size_t cut, const std::vector<ExifEntryBytes>& thumbnail,
                           const std::optional<Stretch>& picture) const;
    std::string DirectoryBytes(const Directory& directory) const;
    // Whether the directory is written over where it was, as it is where it has no more entries than it had.
    static bool StaysWhereItWas(const Directory& directory);

    std::string mTiff; // the block after its first six bytes
    bool mIsBigEndian = false;
    bool mIsSound = false;
    Directories mDirectories;
    uint32_t mThumbnailAt = 0;
    bool mIsThumbnailDropped = false;
    bool mIsWhatFollowsDropped = false;
};

} // namespace StandIn
