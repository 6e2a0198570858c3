// The directories of a classic TIFF, read by hand: those of a TIFF file, and those of an EXIF block, which is laid out
// as one. Nothing here trusts the bytes: every number is read only where it lies within them.
#pragma once

#include "standin/files/CameraExif.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace StandIn {

// The bytes as the TIFF's header says to read its numbers.
class TiffBytes {
public:
    explicit TiffBytes(std::string_view bytes) : TiffBytes(bytes, bytes.starts_with("MM")) {}
    TiffBytes(std::string_view bytes, bool isBigEndian) : mBytes(bytes), mIsBigEndian(isBigEndian) {}

    bool IsBigEndian() const { return mIsBigEndian; }
    size_t Size() const { return mBytes.size(); }

    // Nothing where the number does not lie within the bytes.
    std::optional<uint32_t> NumberAt(uint64_t at, int width) const;
    // Empty where the stretch does not lie within them.
    std::string_view Stretch(uint64_t at, uint64_t size) const;

private:
    std::string_view mBytes;
    bool mIsBigEndian;
};

constexpr size_t kTiffHeaderBytes = 8;
constexpr size_t kFirstDirectoryAt = 4; // where the header says where the first directory lies

// Each entry of a directory is a tag, a format, a count, and the values or where they lie.
constexpr size_t kEntryBytes = 12;

// TIFF's format of a value that says where a directory lies, which EXIF's numbers leave out; it is read as a LONG is.
constexpr uint16_t kDirectoryFormat = 13;

// The bytes of one value, by EXIF's numbers for the formats from 1 to 12, and for a directory's place; none for a
// format that it does not know.
size_t FormatBytes(uint32_t format);

// The entries whose values lie within the bytes, in the order of the directory. Those of a format unknown or with
// more values than `largest` bytes hold are left out.
std::vector<ExifEntryBytes> ReadDirectory(const TiffBytes& bytes, uint32_t at, ExifDirectory directory, size_t largest);

constexpr uint16_t kExifPointerTag = 0x8769, kGpsPointerTag = 0x8825, kInteroperabilityPointerTag = 0xA005;

// The entries of the EXIF and GPS directories that the first directory's entries point to, and of the
// interoperability directory that the EXIF directory points to, read as ReadDirectory reads them. The pointer to the
// last is left out, since a block made of the entries points to its directories anew.
std::vector<ExifEntryBytes> SubdirectoryEntries(const TiffBytes& bytes, const std::vector<ExifEntryBytes>& main,
                                                size_t largest);

} // namespace StandIn
