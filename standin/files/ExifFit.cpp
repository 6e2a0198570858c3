#include "standin/files/ExifFit.h"

#include "standin/files/ExifEditor.h"
#include "standin/files/MakerNote.h"
#include "standin/files/TiffDirectories.h"

#include <algorithm>
#include <numeric>

namespace StandIn {
namespace {

using enum ExifDirectory;

// Every entry of the block's directories but those that point to others, which a block made anew points to itself.
// A maker note is left out too: its own offsets may count from the header, and would then miss its values once it
// moved.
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
    std::ranges::copy_if(SubdirectoryEntries(tiff, main, kLargestFittingExif), std::back_inserter(entries),
                         [](const ExifEntryBytes& entry) { return entry.tag != kMakerNoteTag; });
    return entries;
}

} // namespace

void LeaveOutTheLargest(std::vector<ExifEntryBytes>& entries)
{
    const auto size = [](const ExifEntryBytes& entry) { return kEntryBytes + entry.values.size(); };
    size_t total = 0;
    for (const ExifEntryBytes& entry : entries)
        total += size(entry);
    // A damaged directory may hold some 65,000 entries, so they are weighed once, the largest and then the first
    // going first.
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t at) { return size(entries[at]); });
    std::vector<bool> isLeftOut(entries.size());
    for (auto next = order.begin(); total > kLargestFittingExif; ++next) {
        total -= size(entries[*next]);
        isLeftOut[*next] = true;
    }
    std::vector<ExifEntryBytes> kept;
    for (size_t at = 0; at < entries.size(); ++at)
        if (!isLeftOut[at])
            kept.push_back(entries[at]);
    entries = std::move(kept);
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
