#include "standin/files/ExifFit.h"

#include "standin/files/ExifEditor.h"
#include "standin/files/TiffDirectories.h"

#include <algorithm>

namespace StandIn {
namespace {

using enum ExifDirectory;

constexpr uint16_t kMakerNoteTag = 0x927C;

// Every entry of the block's directories but those that point to others, which a block made anew points to itself.
// A maker note is left out too: its own offsets count from the header, and would miss its values once it moved.
std::vector<ExifEntryBytes> EntriesOf(const TiffBytes& tiff)
{
    const std::optional<uint32_t> first = tiff.NumberAt(kFirstDirectoryAt, 4);
    if (!first)
        return {};
    const std::vector<ExifEntryBytes> main = ReadDirectory(tiff, *first, kMain, kLargestFittingExif);
    std::vector<ExifEntryBytes> entries;
    std::ranges::copy_if(main, std::back_inserter(entries), [](const ExifEntryBytes& entry) {
        return entry.tag != kExifPointerTag && entry.tag != kGpsPointerTag;
    });
    const std::pair<uint16_t, ExifDirectory> pointers[] = {{kExifPointerTag, kExif}, {kGpsPointerTag, kGps}};
    for (const auto& [tag, directory] : pointers) {
        if (const std::optional<uint32_t> at = DirectoryPointer(tiff, main, tag)) {
            for (const ExifEntryBytes& entry : ReadDirectory(tiff, *at, directory, kLargestFittingExif))
                if (entry.tag != kInteroperabilityPointerTag && entry.tag != kMakerNoteTag)
                    entries.push_back(entry);
        }
    }
    return entries;
}

} // namespace

void LeaveOutTheLargest(std::vector<ExifEntryBytes>& entries)
{
    const auto size = [](const ExifEntryBytes& entry) { return kEntryBytes + entry.values.size(); };
    const auto total = [&] {
        size_t bytes = 0;
        for (const ExifEntryBytes& entry : entries)
            bytes += size(entry);
        return bytes;
    };
    while (total() > kLargestFittingExif)
        entries.erase(std::ranges::max_element(entries, {}, size));
}

std::string FittedExifBlock(std::string_view block)
{
    if (block.size() <= kLargestJpegExif)
        return std::string(block);
    const TiffBytes tiff(std::string_view(block).substr(kExifBlockStart.size()));
    std::vector<ExifEntryBytes> entries = EntriesOf(tiff);
    LeaveOutTheLargest(entries);
    std::string made = MakeExifBlock(tiff.IsBigEndian(), entries);
    return made.size() <= kLargestJpegExif ? made : std::string();
}

} // namespace StandIn
