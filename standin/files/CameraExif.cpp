#include "standin/files/CameraExif.h"

#include "standin/files/ExifProperties.h"

#include <cstdlib>
#include <libexif/exif-data.h>
#include <memory>
#include <vector>

namespace StandIn {
namespace {

constexpr ExifShort kUpright = 1;

using ExifOwner = std::unique_ptr<ExifData, decltype(&exif_data_unref)>;

// Kept whole, so that what is written back has all that was read: entries unknown to libexif included, and none
// made up where the file has none.
ExifOwner Load(std::string_view block)
{
    ExifOwner data(exif_data_new(), exif_data_unref);
    if (!data)
        return data;
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_set_option(data.get(), EXIF_DATA_OPTION_DONT_CHANGE_MAKER_NOTE);
    exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(block.data()),
                        static_cast<unsigned int>(std::min<size_t>(block.size(), UINT32_MAX)));
    return data;
}

// The numbers of an entry, as many as both its count and its bytes hold.
template <typename Number, typename Read>
std::vector<Number> NumbersOf(const ExifEntry& entry, Read read)
{
    const size_t width = exif_format_get_size(entry.format);
    const size_t count = std::min<size_t>(entry.components, entry.size / width);
    std::vector<Number> numbers;
    for (size_t i = 0; i < count; ++i)
        numbers.push_back(read(entry.data + i * width));
    return numbers;
}

ExifValue ValueOf(const ExifEntry& entry, ExifByteOrder order)
{
    if (!entry.data)
        return {};
    switch (entry.format) {
    case EXIF_FORMAT_ASCII:
        return std::string(reinterpret_cast<const char*>(entry.data), entry.size);
    case EXIF_FORMAT_BYTE:
        return NumbersOf<uint32_t>(entry, [](const unsigned char* at) { return *at; });
    case EXIF_FORMAT_SHORT:
        return NumbersOf<uint32_t>(entry, [order](const unsigned char* at) { return exif_get_short(at, order); });
    case EXIF_FORMAT_LONG:
        return NumbersOf<uint32_t>(entry, [order](const unsigned char* at) { return exif_get_long(at, order); });
    case EXIF_FORMAT_RATIONAL:
        return NumbersOf<ExifFraction>(entry, [order](const unsigned char* at) {
            const ExifRational value = exif_get_rational(at, order);
            return ExifFraction{value.numerator, value.denominator};
        });
    case EXIF_FORMAT_SRATIONAL:
        // A negative denominator is none that XMP's fractions have; it turns the sign of the numerator instead.
        return NumbersOf<ExifFraction>(entry, [order](const unsigned char* at) {
            const ExifSRational value = exif_get_srational(at, order);
            const int64_t sign = value.denominator < 0 ? -1 : 1;
            return ExifFraction{sign * value.numerator, static_cast<uint32_t>(sign * int64_t{value.denominator})};
        });
    default:
        return {};
    }
}

ExifEntry* Find(ExifData& data, ExifDirectory directory, uint16_t tag)
{
    ExifContent* content = data.ifd[directory == ExifDirectory::kMain ? EXIF_IFD_0 : EXIF_IFD_EXIF];
    return content ? exif_content_get_entry(content, static_cast<ExifTag>(tag)) : nullptr;
}

int OrientationOf(ExifData& data)
{
    const ExifEntry* entry = Find(data, ExifDirectory::kMain, kExifOrientationTag);
    const ExifValue value = entry ? ValueOf(*entry, exif_data_get_byte_order(&data)) : ExifValue();
    const auto* numbers = std::get_if<std::vector<uint32_t>>(&value);
    return numbers && !numbers->empty() ? ExifOrientation(numbers->front()) : kUpright;
}

} // namespace

CameraExif ReadCameraExif(std::string_view block)
{
    CameraExif exif;
    const ExifOwner data = Load(block);
    if (!data)
        return exif;
    const ExifByteOrder order = exif_data_get_byte_order(data.get());
    for (const ExifProperty& property : ExifProperties()) {
        if (const ExifEntry* entry = Find(*data, property.directory, property.tag))
            PutExifProperty(exif.properties, property, ValueOf(*entry, order));
    }
    exif.orientation = OrientationOf(*data);
    return exif;
}

std::string UprightExifBlock(std::string_view block)
{
    const ExifOwner data = Load(block);
    ExifEntry* entry = data ? Find(*data, ExifDirectory::kMain, kExifOrientationTag) : nullptr;
    if (!entry || entry->format != EXIF_FORMAT_SHORT || !entry->data || entry->size < sizeof(ExifShort))
        return {};
    exif_set_short(entry->data, exif_data_get_byte_order(data.get()), kUpright);

    unsigned char* bytes = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data.get(), &bytes, &size);
    // libexif's default allocator is the C runtime's.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : std::string();
}

} // namespace StandIn
