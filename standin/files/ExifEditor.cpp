#include "standin/files/ExifEditor.h"

#include "standin/files/TiffDirectories.h"

#include <algorithm>

namespace StandIn {
namespace {

using enum ExifDirectory;

constexpr uint16_t kThumbnailAtTag = 0x0201, kThumbnailBytesTag = 0x0202;
// Less two for the pointers to the other directories, which the first may have to gain.
constexpr size_t kLargestEntryCount = UINT16_MAX - 2;

// A directory's count of entries, the entries, and where the next one lies.
size_t RoomFor(size_t entries)
{
    return 2 + entries * kEntryBytes + 4;
}

bool IsPointer(uint16_t format, uint32_t count)
{
    return count == 1 && (format == kExifLong || format == kDirectoryFormat);
}

bool Holds(uint16_t format, uint32_t number)
{
    switch (format) {
    case kExifByte:
        return number <= UINT8_MAX;
    case kExifShort:
        return number <= UINT16_MAX;
    case kExifLong:
        return true;
    case kExifSShort:
        return number <= INT16_MAX;
    case kExifSLong:
        return number <= INT32_MAX;
    default:
        return false;
    }
}

// Where a new entry of the tag goes: after those of lower tags, as a directory's entries go by their tags.
template <typename Entries>
auto PlaceFor(Entries& entries, uint16_t tag)
{
    return std::ranges::find_if(entries, [&](const auto& each) { return each.tag > tag; });
}

// Where the values of the entries read from `bytes` end, past the directory itself.
size_t EndOfValues(std::string_view bytes, const std::vector<ExifEntryBytes>& entries)
{
    size_t end = 0;
    for (const ExifEntryBytes& entry : entries)
        end = std::max(end, static_cast<size_t>(entry.values.data() - bytes.data()) + entry.values.size());
    return end;
}

} // namespace

ExifEditor::ExifEditor(std::string_view block)
{
    if (!block.starts_with(kExifBlockStart))
        return;
    mTiff = block.substr(kExifBlockStart.size());
    mIsBigEndian = mTiff.starts_with("MM\0\x2A");
    if (!mIsBigEndian && !mTiff.starts_with("II\x2A\0"))
        return;
    const std::optional<uint32_t> first = NumberIn(std::string_view(mTiff).substr(kFirstDirectoryAt));
    Directory& main = mDirectories[static_cast<int>(kMain)];
    if (!first || *first < kTiffHeaderBytes || !Read(*first, main))
        return;
    mIsSound = true;
    mThumbnailAt = main.next;
    ReadSubdirectory(kExif, kExifPointerTag);
    ReadSubdirectory(kGps, kGpsPointerTag);
}

std::optional<uint32_t> ExifEditor::NumberIn(std::string_view bytes) const
{
    return TiffBytes(bytes, mIsBigEndian).NumberAt(0, 4);
}

std::string ExifEditor::Encoded(uint32_t number, size_t width) const
{
    std::string bytes(width, '\0');
    for (size_t i = 0; i < width; ++i)
        bytes[mIsBigEndian ? width - 1 - i : i] = static_cast<char>(number >> (8 * i));
    return bytes;
}

bool ExifEditor::Read(uint32_t at, Directory& directory) const
{
    const TiffBytes bytes(mTiff, mIsBigEndian);
    const std::optional<uint32_t> count = bytes.NumberAt(at, 2);
    if (!count || uint64_t{at} + RoomFor(*count) > mTiff.size())
        return false;
    directory.at = at;
    directory.room = RoomFor(*count);
    for (size_t entry = at + 2; entry < at + 2 + *count * kEntryBytes; entry += kEntryBytes)
        directory.entries.push_back({.tag = static_cast<uint16_t>(*bytes.NumberAt(entry, 2)),
                                     .format = static_cast<uint16_t>(*bytes.NumberAt(entry + 2, 2)),
                                     .count = *bytes.NumberAt(entry + 4, 4),
                                     .field = mTiff.substr(entry + 8, 4)});
    directory.next = *bytes.NumberAt(at + directory.room - 4, 4);
    return true;
}

// A directory that the first points to is read where it lies apart from the header and the other directories, so that
// a change to one never falls on another.
void ExifEditor::ReadSubdirectory(ExifDirectory which, uint16_t pointerTag)
{
    Directory& directory = mDirectories[static_cast<int>(which)];
    const std::vector<Entry>& main = Of(kMain).entries;
    const auto pointer = std::ranges::find(main, pointerTag, &Entry::tag);
    if (pointer == main.end())
        return;
    const std::optional<uint32_t> at = NumberIn(pointer->field);
    const auto overlaps = [&](const Directory& other) {
        return other.at && *other.at < directory.at.value() + directory.room && *directory.at < *other.at + other.room;
    };
    directory.isReadable = IsPointer(pointer->format, pointer->count) && *at >= kTiffHeaderBytes &&
                           Read(*at, directory) && std::ranges::none_of(mDirectories, [&](const Directory& other) {
                               return &other != &directory && overlaps(other);
                           });
    if (!directory.isReadable)
        directory = {.isReadable = false};
}

ExifEditor::Directory* ExifEditor::Editable(ExifDirectory which)
{
    if (!mIsSound || !IsEdited(which))
        return nullptr;
    Directory& directory = mDirectories[static_cast<int>(which)];
    return directory.isReadable ? &directory : nullptr;
}

bool ExifEditor::Has(ExifDirectory which, uint16_t tag) const
{
    if (!mIsSound || !IsEdited(which))
        return false;
    const Directory& directory = Of(which);
    return directory.isReadable && std::ranges::count(directory.entries, tag, &Entry::tag) > 0;
}

// An entry written over where it stands is the directory's one entry of its tag; where a damaged one holds two, both
// give way to one in their place.
ExifEditor::Entry* ExifEditor::OnlyEntry(Directory& directory, uint16_t tag)
{
    const auto entry = std::ranges::find(directory.entries, tag, &Entry::tag);
    return entry != directory.entries.end() && std::ranges::count(directory.entries, tag, &Entry::tag) == 1 ? &*entry
                                                                                                            : nullptr;
}

void ExifEditor::SetNumber(ExifDirectory which, uint16_t tag, uint32_t number)
{
    Directory* directory = Editable(which);
    if (!directory)
        return;
    Entry* entry = OnlyEntry(*directory, tag);
    if (entry && entry->count == 1 && entry->values.empty() && Holds(entry->format, number)) {
        entry->field = Encoded(number, FormatBytes(entry->format));
        entry->field.resize(4, '\0');
        return;
    }
    const uint16_t format = Holds(kExifShort, number) ? kExifShort : kExifLong;
    SetValues(which, tag, format, Encoded(number, FormatBytes(format)));
}

void ExifEditor::SetFraction(ExifDirectory which, uint16_t tag, uint32_t numerator, uint32_t denominator)
{
    Directory* directory = Editable(which);
    if (!directory)
        return;
    const std::string values = Encoded(numerator, 4) + Encoded(denominator, 4);
    const Entry* entry = OnlyEntry(*directory, tag);
    if (entry && entry->format == kExifRational && entry->count == 1 && entry->values.empty()) {
        const uint32_t at = NumberIn(entry->field).value_or(0);
        if (IsOwnStretch(*entry, at, values.size())) {
            mTiff.replace(at, values.size(), values);
            return;
        }
    }
    SetValues(which, tag, kExifRational, values);
}

// Whether the stretch lies within the block, and holds nothing but the entry's values: no directory, and no other
// entry's values, as a writer that has the two resolutions share one fraction would have it.
bool ExifEditor::IsOwnStretch(const Entry& owner, uint64_t at, uint64_t size) const
{
    const auto overlaps = [&](uint64_t from, uint64_t bytes) { return from < at + size && at < from + bytes; };
    if (at < kTiffHeaderBytes || at + size > mTiff.size())
        return false;
    for (const Directory& directory : mDirectories) {
        if (directory.at && overlaps(*directory.at, directory.room))
            return false;
        for (const Entry& entry : directory.entries) {
            const std::optional<Stretch> values = ValuesOf(entry);
            if (&entry != &owner && values && overlaps(values->first, values->second - values->first))
                return false;
        }
    }
    return true;
}

// Where in the block an entry's values lie, for one whose field points to them.
std::optional<ExifEditor::Stretch> ExifEditor::ValuesOf(const Entry& entry) const
{
    const uint64_t size = uint64_t{entry.count} * FormatBytes(entry.format);
    if (!entry.values.empty() || size <= 4)
        return std::nullopt;
    const uint64_t at = NumberIn(entry.field).value_or(0);
    return Stretch{at, at + size};
}

// An entry whose values lie past the end of the block says nothing that can be read, and is left out: what is
// appended to the block could otherwise come to lie where it points.
bool ExifEditor::PointsOutside(const Entry& entry) const
{
    const std::optional<Stretch> values = ValuesOf(entry);
    return values && values->second > mTiff.size();
}

// Whether a directory at `at`, and the values of its entries, lie within the block.
bool ExifEditor::LiesWithin(uint32_t at) const
{
    const TiffBytes bytes(mTiff, mIsBigEndian);
    const std::optional<uint32_t> count = bytes.NumberAt(at, 2);
    if (at < kTiffHeaderBytes || !count || uint64_t{at} + RoomFor(*count) > mTiff.size())
        return false;
    for (uint64_t entry = at + 2; entry < at + 2 + uint64_t{*count} * kEntryBytes; entry += kEntryBytes) {
        const uint64_t size = uint64_t{*bytes.NumberAt(entry + 4, 4)} * FormatBytes(*bytes.NumberAt(entry + 2, 2));
        if (size > 4 && *bytes.NumberAt(entry + 8, 4) + size > mTiff.size())
            return false;
    }
    return true;
}

bool ExifEditor::IsThumbnailWithin() const
{
    if (mThumbnailAt == 0)
        return true;
    if (!LiesWithin(mThumbnailAt))
        return false;
    const std::optional<Stretch> picture =
        ThumbnailPicture(ReadDirectory(TiffBytes(mTiff, mIsBigEndian), mThumbnailAt, kMain, mTiff.size()));
    return !picture || picture->second <= mTiff.size();
}

bool ExifEditor::IsInteroperabilityWithin(const Directory& exif) const
{
    const auto pointer = std::ranges::find(exif.entries, kInteroperabilityPointerTag, &Entry::tag);
    return pointer == exif.entries.end() || !IsPointer(pointer->format, pointer->count) ||
           LiesWithin(NumberIn(pointer->field).value_or(0));
}

bool ExifEditor::IsWithinItself() const
{
    const auto isWithin = [&](const Directory& directory) {
        return directory.isReadable &&
               std::ranges::none_of(directory.entries, [&](const Entry& entry) { return PointsOutside(entry); });
    };
    return mIsSound && std::ranges::all_of(mDirectories, isWithin) && IsThumbnailWithin() &&
           IsInteroperabilityWithin(Of(kExif));
}

void ExifEditor::SetValues(ExifDirectory which, uint16_t tag, uint16_t format, std::string_view values)
{
    Directory* directory = Editable(which);
    if (!directory || FormatBytes(format) == 0)
        return;
    Entry entry = {.tag = tag, .format = format, .count = static_cast<uint32_t>(values.size() / FormatBytes(format))};
    if (values.size() <= 4) {
        entry.field = values;
        entry.field.resize(4, '\0');
    } else {
        entry.field.assign(4, '\0');
        entry.values = values;
    }
    // Wherever the entry stands, since not every camera keeps its entries in tag order; and once, where a damaged
    // directory held it twice.
    std::vector<Entry>& entries = directory->entries;
    if (const auto same = std::ranges::find(entries, tag, &Entry::tag); same != entries.end()) {
        *same = std::move(entry);
        entries.erase(
            std::remove_if(std::next(same), entries.end(), [&](const Entry& each) { return each.tag == tag; }),
            entries.end());
    } else if (entries.size() < kLargestEntryCount) {
        entries.insert(PlaceFor(entries, tag), std::move(entry));
    }
}

void ExifEditor::PlaceValues(ExifDirectory which, uint16_t tag, uint16_t format, std::string_view values, uint32_t at)
{
    SetValues(which, tag, format, values);
    Directory* directory = Editable(which);
    Entry* entry = directory ? OnlyEntry(*directory, tag) : nullptr;
    if (entry && !entry->values.empty())
        entry->placedAt = at;
}

void ExifEditor::Remove(ExifDirectory which, uint16_t tag)
{
    if (Directory* directory = Editable(which))
        std::erase_if(directory->entries, [&](const Entry& entry) { return entry.tag == tag; });
}

// The entries keep their tags and their places in the directory, so the directory stays where it was.
void ExifEditor::Swap(ExifDirectory which, uint16_t tag, uint16_t otherTag)
{
    Directory* directory = Editable(which);
    Entry* entry = directory ? OnlyEntry(*directory, tag) : nullptr;
    Entry* other = directory ? OnlyEntry(*directory, otherTag) : nullptr;
    if (!entry || !other)
        return;
    std::swap(*entry, *other);
    std::swap(entry->tag, other->tag);
}

void ExifEditor::DropThumbnail()
{
    if (!mIsSound)
        return;
    mDirectories[static_cast<int>(kMain)].next = 0;
    mIsThumbnailDropped = true;
}

void ExifEditor::DropThumbnailAndWhatFollows()
{
    DropThumbnail();
    mIsWhatFollowsDropped = mIsThumbnailDropped;
}

bool ExifEditor::StaysWhereItWas(const Directory& directory)
{
    return directory.at && RoomFor(directory.entries.size()) <= directory.room;
}

// Where the thumbnail's directory or its picture begins, when nothing that stays or that the directories point to lies
// there or after: the stretches of their values, the maker note's among them, and the directory of the EXIF
// directory's own. Unless what follows the thumbnail is to go too, the thumbnail has to be all that lies there.
std::optional<size_t> ExifEditor::ThumbnailCut(const Directories& directories) const
{
    const TiffBytes bytes(mTiff, mIsBigEndian);
    if (mThumbnailAt < kTiffHeaderBytes || mThumbnailAt >= mTiff.size())
        return std::nullopt;
    const std::vector<ExifEntryBytes> thumbnail = ReadDirectory(bytes, mThumbnailAt, kMain, mTiff.size());
    const std::optional<Stretch> picture = ThumbnailPicture(thumbnail);
    const size_t cut = picture ? std::min<size_t>(mThumbnailAt, picture->first) : mThumbnailAt;

    size_t used = kTiffHeaderBytes;
    for (const Directory& directory : directories) {
        if (StaysWhereItWas(directory))
            used = std::max(used, *directory.at + directory.room);
        for (const Entry& entry : directory.entries) {
            if (const std::optional<Stretch> values = ValuesOf(entry); values && values->second <= mTiff.size())
                used = std::max<size_t>(used, values->second);
        }
    }
    const std::vector<Entry>& exif = directories[static_cast<int>(kExif)].entries;
    if (const auto pointer = std::ranges::find(exif, kInteroperabilityPointerTag, &Entry::tag);
        pointer != exif.end() && IsPointer(pointer->format, pointer->count)) {
        const uint32_t at = NumberIn(pointer->field).value_or(0);
        const size_t count = bytes.NumberAt(at, 2).value_or(0);
        used = std::max(
            {used, size_t{at} + RoomFor(count), EndOfValues(mTiff, ReadDirectory(bytes, at, kExif, mTiff.size()))});
    }
    const bool isCut =
        used <= cut && cut < mTiff.size() && (mIsWhatFollowsDropped || IsThumbnailsAlone(cut, thumbnail, picture));
    return isCut ? std::optional(cut) : std::nullopt;
}

std::optional<ExifEditor::Stretch> ExifEditor::ThumbnailPicture(const std::vector<ExifEntryBytes>& thumbnail) const
{
    const auto number = [&](uint16_t tag) -> std::optional<uint32_t> {
        const auto entry = std::ranges::find(thumbnail, tag, &ExifEntryBytes::tag);
        if (entry == thumbnail.end() || entry->count != 1 || entry->values.size() > 4)
            return std::nullopt;
        return TiffBytes(entry->values, mIsBigEndian).NumberAt(0, static_cast<int>(entry->values.size()));
    };
    const std::optional<uint32_t> at = number(kThumbnailAtTag), size = number(kThumbnailBytesTag);
    return at ? std::optional(Stretch{*at, uint64_t{*at} + size.value_or(0)}) : std::nullopt;
}

// Whether the thumbnail's directory, its values and its picture fill the bytes from `cut` to the end, but for the odd
// byte that keeps a stretch at an even offset. A maker note's own offsets may point to any other byte there, a larger
// preview's, say, and nothing here knows where they point.
bool ExifEditor::IsThumbnailsAlone(size_t cut, const std::vector<ExifEntryBytes>& thumbnail,
                                   const std::optional<Stretch>& picture) const
{
    const size_t count = TiffBytes(mTiff, mIsBigEndian).NumberAt(mThumbnailAt, 2).value_or(0);
    std::vector<Stretch> stretches = {{mThumbnailAt, mThumbnailAt + RoomFor(count)}};
    if (picture)
        stretches.push_back(*picture);
    for (const ExifEntryBytes& entry : thumbnail) {
        const auto at = static_cast<uint64_t>(entry.values.data() - mTiff.data());
        if (entry.values.size() > 4)
            stretches.emplace_back(at, at + entry.values.size());
    }
    std::ranges::sort(stretches);
    uint64_t reached = cut;
    for (const auto& [from, to] : stretches) {
        if (from > reached + 1 && reached < mTiff.size())
            return false;
        reached = std::max(reached, to);
    }
    return reached + 1 >= mTiff.size();
}

std::string ExifEditor::DirectoryBytes(const Directory& directory) const
{
    std::string bytes = Encoded(static_cast<uint32_t>(directory.entries.size()), 2);
    for (const Entry& entry : directory.entries)
        bytes += Encoded(entry.tag, 2) + Encoded(entry.format, 2) + Encoded(entry.count, 4) + entry.field;
    return bytes + Encoded(directory.next, 4);
}

std::string ExifEditor::Block() const
{
    if (!mIsSound)
        return {};
    Directories directories = mDirectories;
    Directory& main = directories[static_cast<int>(kMain)];
    const std::pair<ExifDirectory, uint16_t> pointers[] = {{kExif, kExifPointerTag}, {kGps, kGpsPointerTag}};
    const auto isWritten = [&](ExifDirectory which) {
        const Directory& directory = directories[static_cast<int>(which)];
        return directory.isReadable && (directory.at || !directory.entries.empty());
    };
    // A directory that the block lacked and now has needs a pointer, which the first directory gains before it is
    // weighed.
    for (const auto& [which, tag] : pointers) {
        if (isWritten(which) && std::ranges::count(main.entries, tag, &Entry::tag) == 0 &&
            main.entries.size() < UINT16_MAX)
            main.entries.insert(PlaceFor(main.entries, tag),
                                {.tag = tag, .format = kExifLong, .count = 1, .field = std::string(4, '\0')});
    }
    std::string tiff = mTiff;
    if (const std::optional<size_t> cut = mIsThumbnailDropped ? ThumbnailCut(directories) : std::nullopt)
        tiff.resize(*cut);
    for (Directory& directory : directories)
        std::erase_if(directory.entries, [&](const Entry& entry) { return PointsOutside(entry); });
    for (const auto& [which, tag] : pointers) {
        if (!directories[static_cast<int>(which)].isReadable)
            std::erase_if(main.entries, [&](const Entry& entry) {
                return entry.tag == tag && !LiesWithin(NumberIn(entry.field).value_or(0));
            });
    }
    if (!IsThumbnailWithin())
        main.next = 0;
    if (Directory& exif = directories[static_cast<int>(kExif)]; !IsInteroperabilityWithin(exif))
        std::erase_if(exif.entries, [](const Entry& entry) { return entry.tag == kInteroperabilityPointerTag; });
    // Values that have to lie at their own offset go there first, where the block ends before it.
    for (Directory& directory : directories) {
        std::erase_if(directory.entries,
                      [&](const Entry& entry) { return entry.placedAt && *entry.placedAt < tiff.size(); });
        for (Entry& entry : directory.entries) {
            if (!entry.placedAt)
                continue;
            tiff.resize(*entry.placedAt, '\0');
            tiff += std::exchange(entry.values, {});
            entry.field = Encoded(*entry.placedAt, 4);
        }
    }
    // What no longer fits where it was goes after the rest, at an even offset as TIFF's values do.
    const auto append = [&](std::string_view bytes) {
        tiff.resize(tiff.size() + tiff.size() % 2, '\0');
        const auto at = static_cast<uint32_t>(tiff.size());
        tiff += bytes;
        return at;
    };
    for (Directory& directory : directories)
        for (Entry& entry : directory.entries)
            if (!entry.values.empty())
                entry.field = Encoded(append(entry.values), 4);
    // One written anew goes by its tags, as EXIF asks.
    const auto place = [&](Directory& directory) {
        if (!StaysWhereItWas(directory)) {
            std::ranges::stable_sort(directory.entries, {}, &Entry::tag);
            return append(DirectoryBytes(directory));
        }
        std::string bytes = DirectoryBytes(directory);
        bytes.resize(directory.room, '\0');
        tiff.replace(*directory.at, bytes.size(), bytes);
        return *directory.at;
    };
    // The first directory points to the others, so it goes last.
    for (const auto& [which, tag] : pointers) {
        const auto pointer = std::ranges::find(main.entries, tag, &Entry::tag);
        if (isWritten(which) && pointer != main.entries.end())
            pointer->field = Encoded(place(directories[static_cast<int>(which)]), 4);
    }
    tiff.replace(kFirstDirectoryAt, 4, Encoded(place(main), 4));
    return std::string(kExifBlockStart) + tiff;
}

} // namespace StandIn
