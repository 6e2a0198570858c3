/*
 * Walks a TIFF's directories over a view of its bytes and gives back their entries, each with a
 * view of its values. NumberAt and Stretch check the bounds, so a bad offset ends as a missing
 * number or an empty view. ReadDirectory reads the main directory first, and SubdirectoryEntries
 * then follows the pointers among its entries. The values stay in the caller's bytes, which have
 * to outlive the entries.
 */
#include "standin/files/TiffDirectories.h"

#include <algorithm>

namespace StandIn {
namespace {

// The directory that the entry of that tag points to, where it is one.
std::optional<uint32_t> DirectoryPointer(const TiffBytes& bytes, const std::vector<ExifEntryBytes>& entries,
                                         uint16_t tag)
{
    constexpr uint16_t kLong = 4;
    const auto entry = std::ranges::find(entries, tag, &ExifEntryBytes::tag);
    if (entry == entries.end() || entry->count != 1 || (entry->format != kLong && entry->format != kDirectoryFormat))
        return std::nullopt;
    // The byte order is passed on, since the value's own bytes do not begin with the header's
    // mark.
    return TiffBytes(entry->values, bytes.IsBigEndian()).NumberAt(0, 4);
}

} // namespace

std::optional<uint32_t> TiffBytes::NumberAt(uint64_t at, int width) const
{
    if (at + width > mBytes.size())
        return std::nullopt;
    uint32_t number = 0;
    for (int i = 0; i < width; ++i) {
        // The most significant byte comes first: little-endian 2A 00 is read at index 1, then 0,
        // giving 0x002A, or 42.
        const auto byte = static_cast<uint8_t>(mBytes[at + (mIsBigEndian ? i : width - 1 - i)]);
        number = number << 8 | byte;
    }
    return number;
}

std::string_view TiffBytes::Stretch(uint64_t at, uint64_t size) const
{
    return at + size <= mBytes.size() ? mBytes.substr(at, size) : std::string_view();
}

size_t FormatBytes(uint32_t format)
{
    constexpr uint8_t kBytes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    static_assert(std::size(kBytes) == kDirectoryFormat + 1);
    return format < std::size(kBytes) ? kBytes[format] : 0;
}

std::vector<ExifEntryBytes> ReadDirectory(const TiffBytes& bytes, uint32_t at, ExifDirectory directory, size_t largest)
{
    std::vector<ExifEntryBytes> entries;
    const uint32_t count = bytes.NumberAt(at, 2).value_or(0);
    for (uint64_t entry = at + 2; entry < at + 2 + uint64_t{count} * kEntryBytes; entry += kEntryBytes) {
        const auto tag = bytes.NumberAt(entry, 2), format = bytes.NumberAt(entry + 2, 2);
        const auto values = bytes.NumberAt(entry + 4, 4), offset = bytes.NumberAt(entry + 8, 4);
        // Later entries lie further on, so a count that is too large ends here.
        if (!tag || !format || !values || !offset)
            break;
        if (FormatBytes(*format) == 0)
            continue;
        // In 32 bits, 0x20000000 values of 8 bytes would wrap to 0 and pass the checks below.
        const uint64_t size = uint64_t{*values} * FormatBytes(*format);
        // Two 2-byte values fit in the entry's last four bytes; three take 6, so those four bytes
        // hold their offset instead.
        const std::string_view stretch = size <= 4 ? bytes.Stretch(entry + 8, size) : bytes.Stretch(*offset, size);
        if (size <= largest && stretch.size() == size)
            entries.push_back(
                {directory, static_cast<uint16_t>(*tag), static_cast<uint16_t>(*format), *values, stretch});
    }
    return entries;
}

std::vector<ExifEntryBytes> SubdirectoryEntries(const TiffBytes& bytes, const std::vector<ExifEntryBytes>& main,
                                                size_t largest)
{
    const auto read = [&](const std::vector<ExifEntryBytes>& pointers, uint16_t tag, ExifDirectory directory) {
        const std::optional<uint32_t> at = DirectoryPointer(bytes, pointers, tag);
        return at ? ReadDirectory(bytes, *at, directory, largest) : std::vector<ExifEntryBytes>();
    };
    // The interoperability pointer is looked up among these entries, so it is erased only after
    // that read.
    std::vector<ExifEntryBytes> entries = read(main, kExifPointerTag, ExifDirectory::kExif);
    std::vector<ExifEntryBytes> others[] = {
        read(main, kGpsPointerTag, ExifDirectory::kGps),
        read(entries, kInteroperabilityPointerTag, ExifDirectory::kInteroperability)};
    std::erase_if(entries, [](const ExifEntryBytes& entry) { return entry.tag == kInteroperabilityPointerTag; });
    for (const std::vector<ExifEntryBytes>& directory : others)
        entries.insert(entries.end(), directory.begin(), directory.end());
    return entries;
}

} // namespace StandIn
