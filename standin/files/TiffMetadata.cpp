#include "standin/files/TiffMetadata.h"

#include "standin/files/CameraExif.h"
#include "standin/files/TiffClient.h"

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
constexpr uint16_t kExifPointerTag = 0x8769, kGpsPointerTag = 0x8825, kInteroperabilityPointerTag = 0xA005;

// What a JPEG's segment holds, less room for the block's headers and directories; no camera writes more.
constexpr size_t kLargestBlock = 0xFFFF - 2 - 1024;

// By EXIF's numbers for the formats, from 1 to 12.
constexpr uint8_t kFormatBytes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

// The file's bytes as the TIFF's header says to read its numbers.
class TiffBytes {
public:
    explicit TiffBytes(std::string_view bytes) : TiffBytes(bytes, bytes.starts_with("MM")) {}
    TiffBytes(std::string_view bytes, bool isBigEndian) : mBytes(bytes), mIsBigEndian(isBigEndian) {}

    bool IsBigEndian() const { return mIsBigEndian; }

    // Nothing where the number does not lie within the file.
    std::optional<uint32_t> NumberAt(uint64_t at, int width) const
    {
        if (at + width > mBytes.size())
            return std::nullopt;
        uint32_t number = 0;
        for (int i = 0; i < width; ++i) {
            const auto byte = static_cast<uint8_t>(mBytes[at + (mIsBigEndian ? i : width - 1 - i)]);
            number = number << 8 | byte;
        }
        return number;
    }

    std::string_view Stretch(uint64_t at, uint64_t size) const
    {
        return at + size <= mBytes.size() ? mBytes.substr(at, size) : std::string_view();
    }

private:
    std::string_view mBytes;
    bool mIsBigEndian;
};

// Each entry of a classic TIFF's directory is a tag, a format, a count, and the values or where they lie.
constexpr size_t kEntryBytes = 12;

std::vector<ExifEntryBytes> ReadDirectory(const TiffBytes& file, uint32_t at, ExifDirectory directory)
{
    std::vector<ExifEntryBytes> entries;
    const uint32_t count = file.NumberAt(at, 2).value_or(0);
    for (uint64_t entry = at + 2; entry < at + 2 + uint64_t{count} * kEntryBytes; entry += kEntryBytes) {
        const auto tag = file.NumberAt(entry, 2), format = file.NumberAt(entry + 2, 2);
        const auto values = file.NumberAt(entry + 4, 4), offset = file.NumberAt(entry + 8, 4);
        if (!tag || !format || !values || !offset)
            break;
        if (*format == 0 || *format >= std::size(kFormatBytes))
            continue;
        const uint64_t size = uint64_t{*values} * kFormatBytes[*format];
        const std::string_view bytes = size <= 4 ? file.Stretch(entry + 8, size) : file.Stretch(*offset, size);
        if (size <= kLargestBlock && bytes.size() == size)
            entries.push_back({directory, static_cast<uint16_t>(*tag), static_cast<uint16_t>(*format), *values, bytes});
    }
    return entries;
}

// The directory that the entry points to, where it is one.
std::optional<uint32_t> Pointer(const std::vector<ExifEntryBytes>& entries, uint16_t tag, const TiffBytes& file)
{
    constexpr uint16_t kLong = 4, kDirectory = 13;
    const auto entry = std::ranges::find(entries, tag, &ExifEntryBytes::tag);
    if (entry == entries.end() || entry->count != 1 || (entry->format != kLong && entry->format != kDirectory))
        return std::nullopt;
    return TiffBytes(entry->values, file.IsBigEndian()).NumberAt(0, 4);
}

std::string ExifBlockOf(std::string_view bytes)
{
    constexpr size_t kFirstDirectoryAt = 4;
    const TiffBytes file(bytes);
    const std::optional<uint32_t> first = file.NumberAt(kFirstDirectoryAt, 4);
    if (!first)
        return {};
    const std::vector<ExifEntryBytes> main = ReadDirectory(file, *first, kMain);
    std::vector<ExifEntryBytes> kept;
    std::ranges::copy_if(main, std::back_inserter(kept),
                         [](const ExifEntryBytes& entry) { return std::ranges::count(kCameraTags, entry.tag) > 0; });
    const std::pair<uint16_t, ExifDirectory> pointers[] = {{kExifPointerTag, kExif}, {kGpsPointerTag, kGps}};
    for (const auto& [tag, directory] : pointers) {
        if (const std::optional<uint32_t> at = Pointer(main, tag, file)) {
            for (const ExifEntryBytes& entry : ReadDirectory(file, *at, directory))
                if (entry.tag != kInteroperabilityPointerTag)
                    kept.push_back(entry);
        }
    }
    // Where the block would be too long, the entries with the most values are left out.
    const auto size = [](const ExifEntryBytes& entry) { return kEntryBytes + entry.values.size(); };
    const auto total = [&] {
        size_t bytes = 0;
        for (const ExifEntryBytes& entry : kept)
            bytes += size(entry);
        return bytes;
    };
    while (total() > kLargestBlock)
        kept.erase(std::ranges::max_element(kept, {}, size));
    // Without a camera's entries there is nothing to carry that the other file does not say in its own way.
    const auto isCameras = [](const ExifEntryBytes& entry) {
        return std::ranges::count(kPictureTags, entry.tag) == 0 || entry.directory != kMain;
    };
    return std::ranges::any_of(kept, isCameras) ? MakeExifBlock(file.IsBigEndian(), kept) : std::string();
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
