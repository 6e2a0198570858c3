#include "standin/files/CameraExif.h"

#include "xmp/Packet.h"

#include <cstdlib>
#include <libexif/exif-data.h>
#include <memory>
#include <optional>
#include <vector>

namespace StandIn {
namespace {

using Xmp::kExif, Xmp::kExifAux, Xmp::kTiff;

// How XMP writes the value of an entry.
enum class Form {
    kText,
    kInteger,
    kRational,
    kIntegers,  // a sequence
    kRationals, // one text, the numbers apart by blanks
};

struct Property {
    ExifIfd ifd;
    ExifTag tag;
    Xmp::Name name;
    Form form;
};

// The lens's make has no place in what the plug-in reads, and goes where XMP keeps it for other readers.
constexpr Property kProperties[] = {
    {EXIF_IFD_0, EXIF_TAG_MAKE, kTiff["Make"], Form::kText},
    {EXIF_IFD_0, EXIF_TAG_MODEL, kTiff["Model"], Form::kText},
    {EXIF_IFD_0, EXIF_TAG_X_RESOLUTION, kTiff["XResolution"], Form::kRational},
    {EXIF_IFD_0, EXIF_TAG_Y_RESOLUTION, kTiff["YResolution"], Form::kRational},
    {EXIF_IFD_0, EXIF_TAG_RESOLUTION_UNIT, kTiff["ResolutionUnit"], Form::kInteger},
    {EXIF_IFD_EXIF, EXIF_TAG_BODY_SERIAL_NUMBER, kExifAux["SerialNumber"], Form::kText},
    {EXIF_IFD_EXIF, EXIF_TAG_LENS_MAKE, kExif["LensMake"], Form::kText},
    {EXIF_IFD_EXIF, EXIF_TAG_LENS_MODEL, kExifAux["Lens"], Form::kText},
    {EXIF_IFD_EXIF, EXIF_TAG_LENS_SPECIFICATION, kExifAux["LensInfo"], Form::kRationals},
    {EXIF_IFD_EXIF, EXIF_TAG_MAX_APERTURE_VALUE, kExif["MaxApertureValue"], Form::kRational},
    {EXIF_IFD_EXIF, EXIF_TAG_EXPOSURE_PROGRAM, kExif["ExposureProgram"], Form::kInteger},
    {EXIF_IFD_EXIF, EXIF_TAG_EXPOSURE_TIME, kExif["ExposureTime"], Form::kRational},
    {EXIF_IFD_EXIF, EXIF_TAG_SHUTTER_SPEED_VALUE, kExif["ShutterSpeedValue"], Form::kRational},
    {EXIF_IFD_EXIF, EXIF_TAG_FNUMBER, kExif["FNumber"], Form::kRational},
    {EXIF_IFD_EXIF, EXIF_TAG_APERTURE_VALUE, kExif["ApertureValue"], Form::kRational},
    {EXIF_IFD_EXIF, EXIF_TAG_ISO_SPEED_RATINGS, kExif["ISOSpeedRatings"], Form::kIntegers},
    {EXIF_IFD_EXIF, EXIF_TAG_FOCAL_LENGTH, kExif["FocalLength"], Form::kRational},
    {EXIF_IFD_EXIF, EXIF_TAG_FOCAL_LENGTH_IN_35MM_FILM, kExif["FocalLengthIn35mmFilm"], Form::kInteger},
    {EXIF_IFD_EXIF, EXIF_TAG_FOCAL_PLANE_X_RESOLUTION, kExif["FocalPlaneXResolution"], Form::kRational},
    {EXIF_IFD_EXIF, EXIF_TAG_FOCAL_PLANE_Y_RESOLUTION, kExif["FocalPlaneYResolution"], Form::kRational},
    {EXIF_IFD_EXIF, EXIF_TAG_FOCAL_PLANE_RESOLUTION_UNIT, kExif["FocalPlaneResolutionUnit"], Form::kInteger},
    {EXIF_IFD_EXIF, EXIF_TAG_SUBJECT_DISTANCE, kExif["SubjectDistance"], Form::kRational},
};

constexpr uint32_t kUpright = 1;
constexpr uint32_t kLastOrientation = 8;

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

// A text goes into the packet only if XML can hold it; a camera is meant to write ASCII, and not all do.
bool XmlCanHold(std::string_view text)
{
    Xmp::Node trial;
    trial.SetText(kTiff["Make"], text);
    try {
        Xmp::Serialize(trial);
        return true;
    } catch (const Xmp::Error&) {
        return false;
    }
}

// The values of one entry, in the forms that XMP writes them. Each is nothing when the entry is of another format.
class EntryValues {
public:
    EntryValues(const ExifEntry& entry, ExifByteOrder order) : mEntry(entry), mOrder(order) {}

    std::optional<std::string> Text() const
    {
        if (mEntry.format != EXIF_FORMAT_ASCII || !mEntry.data)
            return std::nullopt;
        std::string_view text(reinterpret_cast<const char*>(mEntry.data), mEntry.size);
        text = Xmp::TrimWhitespace(text.substr(0, text.find('\0')));
        return !text.empty() && XmlCanHold(text) ? std::optional<std::string>(text) : std::nullopt;
    }

    std::optional<uint32_t> Unsigned(size_t index) const
    {
        const unsigned char* at = At(index);
        switch (at ? mEntry.format : EXIF_FORMAT_UNDEFINED) {
        case EXIF_FORMAT_BYTE:
            return *at;
        case EXIF_FORMAT_SHORT:
            return exif_get_short(at, mOrder);
        case EXIF_FORMAT_LONG:
            return exif_get_long(at, mOrder);
        default:
            return std::nullopt;
        }
    }

    std::optional<std::string> Integer(size_t index) const
    {
        const auto number = Unsigned(index);
        return number ? std::optional(std::to_string(*number)) : std::nullopt;
    }

    // A zero denominator says that the value is unknown, so it is left out unless `keepUnknown`.
    std::optional<std::string> Rational(size_t index, bool keepUnknown = false) const
    {
        const unsigned char* at = At(index);
        if (at && mEntry.format == EXIF_FORMAT_RATIONAL) {
            const ExifRational value = exif_get_rational(at, mOrder);
            if (value.denominator != 0 || keepUnknown)
                return std::to_string(value.numerator) + '/' + std::to_string(value.denominator);
        }
        if (at && mEntry.format == EXIF_FORMAT_SRATIONAL) {
            const ExifSRational value = exif_get_srational(at, mOrder);
            if (value.denominator != 0 || keepUnknown)
                return std::to_string(value.numerator) + '/' + std::to_string(value.denominator);
        }
        return std::nullopt;
    }

    size_t Count() const
    {
        const size_t width = exif_format_get_size(mEntry.format);
        return mEntry.data && width != 0 ? std::min<size_t>(mEntry.components, mEntry.size / width) : 0;
    }

private:
    const unsigned char* At(size_t index) const
    {
        return index < Count() ? mEntry.data + index * exif_format_get_size(mEntry.format) : nullptr;
    }

    const ExifEntry& mEntry;
    ExifByteOrder mOrder;
};

// XMP's lens information is the four numbers of EXIF's lens specification, unknown ones included as "0/0".
std::optional<std::string> RationalsOf(const EntryValues& values)
{
    constexpr size_t kLensNumbers = 4;
    if (values.Count() != kLensNumbers)
        return std::nullopt;
    std::string text;
    for (size_t i = 0; i < kLensNumbers; ++i) {
        const auto number = values.Rational(i, true);
        if (!number)
            return std::nullopt;
        text += (i == 0 ? "" : " ") + *number;
    }
    return text;
}

void Put(Xmp::Node& properties, const Property& property, const EntryValues& values)
{
    switch (property.form) {
    case Form::kIntegers: {
        Xmp::Node ratings(Xmp::Node::Form::kSequence);
        for (size_t i = 0; i < values.Count(); ++i) {
            if (const auto rating = values.Integer(i))
                ratings.Append(Xmp::Node(*rating));
        }
        if (!ratings.Items().empty())
            properties.Set(property.name, std::move(ratings));
        return;
    }
    case Form::kText:
        if (const auto text = values.Text())
            properties.SetText(property.name, *text);
        return;
    case Form::kInteger:
        if (const auto number = values.Integer(0))
            properties.SetText(property.name, *number);
        return;
    case Form::kRational:
        if (const auto number = values.Rational(0))
            properties.SetText(property.name, *number);
        return;
    case Form::kRationals:
        if (const auto numbers = RationalsOf(values))
            properties.SetText(property.name, *numbers);
        return;
    }
}

ExifEntry* Find(ExifData& data, ExifIfd ifd, ExifTag tag)
{
    return data.ifd[ifd] ? exif_content_get_entry(data.ifd[ifd], tag) : nullptr;
}

int OrientationOf(ExifData& data)
{
    const ExifEntry* entry = Find(data, EXIF_IFD_0, EXIF_TAG_ORIENTATION);
    const auto number = entry ? EntryValues(*entry, exif_data_get_byte_order(&data)).Unsigned(0) : std::nullopt;
    return static_cast<int>(number >= kUpright && number <= kLastOrientation ? *number : kUpright);
}

} // namespace

CameraExif ReadCameraExif(std::string_view block)
{
    CameraExif exif;
    const ExifOwner data = Load(block);
    if (!data)
        return exif;
    const ExifByteOrder order = exif_data_get_byte_order(data.get());
    for (const Property& property : kProperties) {
        if (const ExifEntry* entry = Find(*data, property.ifd, property.tag))
            Put(exif.properties, property, EntryValues(*entry, order));
    }
    exif.orientation = OrientationOf(*data);
    return exif;
}

std::string UprightExifBlock(std::string_view block)
{
    const ExifOwner data = Load(block);
    ExifEntry* entry = data ? Find(*data, EXIF_IFD_0, EXIF_TAG_ORIENTATION) : nullptr;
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
