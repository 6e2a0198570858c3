#include "standin/files/CameraExif.h"

#include "standin/files/ExifEditor.h"
#include "standin/files/ExifFit.h"
#include "standin/files/ExifProperties.h"
#include "standin/files/Orientation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <libexif/exif-data.h>
#include <memory>
#include <tuple>
#include <vector>

namespace StandIn {
namespace {

constexpr ExifShort kUpright = 1;

// As EXIF numbers the units of a resolution.
constexpr ExifShort kNoUnit = 1, kInches = 2, kCentimetres = 3;

using ExifOwner = std::unique_ptr<ExifData, decltype(&exif_data_unref)>;

// Kept whole, so that what is written back has all that was read: entries unknown to libexif included, and none
// made up where the file has none.
ExifOwner MakeData()
{
    ExifOwner data(exif_data_new(), exif_data_unref);
    if (!data)
        return data;
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_set_option(data.get(), EXIF_DATA_OPTION_DONT_CHANGE_MAKER_NOTE);
    return data;
}

ExifOwner Load(std::string_view block)
{
    ExifOwner data = MakeData();
    if (data)
        exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(block.data()),
                            static_cast<unsigned int>(std::min<size_t>(block.size(), UINT32_MAX)));
    return data;
}

std::string Saved(ExifData& data)
{
    unsigned char* bytes = nullptr;
    unsigned int size = 0;
    exif_data_save_data(&data, &bytes, &size);
    // libexif's default allocator is the C runtime's.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : std::string();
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

ExifContent* ContentOf(ExifData& data, ExifDirectory directory)
{
    switch (directory) {
    case ExifDirectory::kMain:
        return data.ifd[EXIF_IFD_0];
    case ExifDirectory::kExif:
        return data.ifd[EXIF_IFD_EXIF];
    case ExifDirectory::kGps:
        return data.ifd[EXIF_IFD_GPS];
    case ExifDirectory::kInteroperability:
        return data.ifd[EXIF_IFD_INTEROPERABILITY];
    }
    return nullptr;
}

ExifEntry* Find(ExifData& data, ExifDirectory directory, uint16_t tag)
{
    ExifContent* content = ContentOf(data, directory);
    return content ? exif_content_get_entry(content, static_cast<ExifTag>(tag)) : nullptr;
}

// The entry's bytes are copied; they are to be in the data's byte order.
void Put(ExifData& data, ExifDirectory directory, uint16_t tag, ExifFormat format, std::string_view values)
{
    ExifContent* content = ContentOf(data, directory);
    const size_t width = exif_format_get_size(format);
    if (!content || width == 0)
        return;
    if (ExifEntry* old = exif_content_get_entry(content, static_cast<ExifTag>(tag)))
        exif_content_remove_entry(content, old);
    const std::unique_ptr<ExifEntry, decltype(&exif_entry_unref)> entry(exif_entry_new(), exif_entry_unref);
    void* bytes = values.empty() ? nullptr : std::malloc(values.size());
    if (!entry || (!values.empty() && !bytes)) {
        std::free(bytes);
        return;
    }
    std::copy(values.begin(), values.end(), static_cast<char*>(bytes));
    entry->tag = static_cast<ExifTag>(tag);
    entry->format = format;
    entry->components = values.size() / width;
    entry->size = static_cast<unsigned int>(values.size());
    entry->data = static_cast<unsigned char*>(bytes);
    exif_content_add_entry(content, entry.get());
}

// The first of an entry's whole numbers. Some cameras store an orientation or a picture's size as a signed number,
// which says the same.
std::optional<int64_t> IntegerOf(const ExifEntry& entry, ExifByteOrder order)
{
    if (!entry.data || entry.components == 0 || entry.size < exif_format_get_size(entry.format))
        return std::nullopt;
    switch (entry.format) {
    case EXIF_FORMAT_BYTE:
        return *entry.data;
    case EXIF_FORMAT_SHORT:
        return exif_get_short(entry.data, order);
    case EXIF_FORMAT_LONG:
        return exif_get_long(entry.data, order);
    case EXIF_FORMAT_SSHORT:
        return exif_get_sshort(entry.data, order);
    case EXIF_FORMAT_SLONG:
        return exif_get_slong(entry.data, order);
    default:
        return std::nullopt;
    }
}

std::optional<double> NumberOf(ExifData& data, ExifDirectory directory, uint16_t tag)
{
    const ExifEntry* entry = Find(data, directory, tag);
    if (!entry)
        return std::nullopt;
    const ExifByteOrder order = exif_data_get_byte_order(&data);
    if (const std::optional<int64_t> integer = IntegerOf(*entry, order))
        return static_cast<double>(*integer);
    const ExifValue value = ValueOf(*entry, order);
    if (const auto* fractions = std::get_if<std::vector<ExifFraction>>(&value); fractions && !fractions->empty())
        return fractions->front().denominator ? double(fractions->front().numerator) / fractions->front().denominator
                                              : 0;
    return std::nullopt;
}

bool IsEmpty(const ExifData& data)
{
    return !data.data &&
           std::ranges::all_of(data.ifd, [](const ExifContent* content) { return !content || !content->count; });
}

std::optional<Resolution> ResolutionOf(ExifData& data)
{
    using enum Resolution::Unit;
    const std::optional<double> across = NumberOf(data, ExifDirectory::kMain, EXIF_TAG_X_RESOLUTION);
    const std::optional<double> down = NumberOf(data, ExifDirectory::kMain, EXIF_TAG_Y_RESOLUTION);
    const std::optional<double> unit = NumberOf(data, ExifDirectory::kMain, EXIF_TAG_RESOLUTION_UNIT);
    const std::optional<Resolution::Unit> units[] = {std::nullopt, kNone, kInch, kCentimetre};
    const double code = unit.value_or(kInches);
    if (!across || !down || !(code >= 0 && code < std::size(units)))
        return std::nullopt;
    return MakeResolution(*across, *down, units[static_cast<size_t>(code)]);
}

// Whether a number of pixels a unit that the block says is true of the host's: the same to a hundredth, or, where the
// host's is whole, as a JPEG's header holds it, the block's rounded. A camera's 1440/7 an inch is then true of the 206
// that its header says.
bool IsTrueResolution(double said, double number)
{
    return std::abs(said - number) < 0.005 || (number == std::round(number) && std::round(said) == number);
}

// Whether the block already says what is true of a picture of that size and resolution.
bool IsTrueOf(ExifData& data, int32_t width, int32_t height, const std::optional<Resolution>& resolution)
{
    using enum ExifDirectory;
    const std::optional<Resolution> said = ResolutionOf(data);
    return !Find(data, kMain, EXIF_TAG_IMAGE_WIDTH) && !Find(data, kMain, EXIF_TAG_IMAGE_LENGTH) &&
           NumberOf(data, kExif, EXIF_TAG_PIXEL_X_DIMENSION).value_or(width) == width &&
           NumberOf(data, kExif, EXIF_TAG_PIXEL_Y_DIMENSION).value_or(height) == height &&
           (!resolution ||
            (said && said->unit == resolution->unit && IsTrueResolution(said->across, resolution->across) &&
             IsTrueResolution(said->down, resolution->down)));
}

// A resolution that is true of the picture stays as the block says it; one that is not is written so that it reads
// back as the host's.
void SetResolution(ExifEditor& editor, ExifData& data, const Resolution& resolution)
{
    constexpr ExifShort kUnits[] = {kNoUnit, kInches, kCentimetres};
    const std::optional<Resolution> said = ResolutionOf(data);
    const bool isSameUnit = said && said->unit == resolution.unit;
    for (const auto& [tag, number] :
         {std::pair{EXIF_TAG_X_RESOLUTION, resolution.across}, {EXIF_TAG_Y_RESOLUTION, resolution.down}}) {
        const std::optional<double> saidNumber = NumberOf(data, ExifDirectory::kMain, tag);
        if (isSameUnit && saidNumber && IsTrueResolution(*saidNumber, number))
            continue;
        const ExifFraction fraction = FractionNear(number);
        editor.SetFraction(ExifDirectory::kMain, tag, static_cast<uint32_t>(fraction.numerator), fraction.denominator);
    }
    editor.SetNumber(ExifDirectory::kMain, EXIF_TAG_RESOLUTION_UNIT, kUnits[static_cast<int>(resolution.unit)]);
}

// What a JPEG's EXIF has to hold beside the resolution: how its colours are positioned, coded and calibrated, the
// versions of the standards that it follows, and the picture's size.
constexpr uint16_t kColourPositionTag = 0x0213, kExifVersionTag = 0x9000, kComponentsTag = 0x9101,
                   kFlashpixVersionTag = 0xA000, kColourSpaceTag = 0xA001;
constexpr std::pair<ExifDirectory, uint16_t> kJpegTags[] = {
    {ExifDirectory::kMain, EXIF_TAG_X_RESOLUTION},
    {ExifDirectory::kMain, EXIF_TAG_Y_RESOLUTION},
    {ExifDirectory::kMain, EXIF_TAG_RESOLUTION_UNIT},
    {ExifDirectory::kMain, kColourPositionTag},
    {ExifDirectory::kExif, kExifVersionTag},
    {ExifDirectory::kExif, kComponentsTag},
    {ExifDirectory::kExif, kFlashpixVersionTag},
    {ExifDirectory::kExif, kColourSpaceTag},
    {ExifDirectory::kExif, EXIF_TAG_PIXEL_X_DIMENSION},
    {ExifDirectory::kExif, EXIF_TAG_PIXEL_Y_DIMENSION},
};

bool HasJpegTags(ExifData& data)
{
    return std::ranges::all_of(kJpegTags, [&](const auto& tag) { return Find(data, tag.first, tag.second); });
}

// Where the block has none of them. Its samples are centred, as the encoder makes them, and come as luma and two
// chromas, or luma alone.
void AddJpegTags(ExifEditor& editor, const JpegColours& colours)
{
    using enum ExifDirectory;
    constexpr ExifShort kCentred = 1, kSrgb = 1, kUncalibrated = 0xFFFF;
    using namespace std::string_view_literals;
    const auto add = [&](ExifDirectory directory, uint16_t tag, std::string_view values) {
        if (!editor.Has(directory, tag))
            editor.SetValues(directory, tag, kExifUndefined, values);
    };
    if (!editor.Has(kMain, kColourPositionTag))
        editor.SetNumber(kMain, kColourPositionTag, kCentred);
    add(kExif, kExifVersionTag, "0232");
    add(kExif, kComponentsTag, colours.isGrey ? "\1\0\0\0"sv : "\1\2\3\0"sv);
    add(kExif, kFlashpixVersionTag, "0100");
    if (!editor.Has(kExif, kColourSpaceTag))
        editor.SetNumber(kExif, kColourSpaceTag, colours.hasProfile ? kUncalibrated : kSrgb);
}

int OrientationOf(ExifData& data)
{
    const ExifEntry* entry = Find(data, ExifDirectory::kMain, kExifOrientationTag);
    const std::optional<int64_t> number = entry ? IntegerOf(*entry, exif_data_get_byte_order(&data)) : std::nullopt;
    return number ? ExifOrientation(static_cast<uint32_t>(std::clamp<int64_t>(*number, 0, UINT32_MAX))) : kUpright;
}

} // namespace

CameraExif ReadCameraExif(std::string_view block)
{
    CameraExif exif;
    // libexif reads no further into a block than a JPEG's segment reaches, and a PNG's may be longer. Made anew, such
    // a block keeps the short entries that the properties are, wherever they lay in it.
    const ExifOwner data = Load(FittedExifBlock(block));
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
    const int orientation = data ? OrientationOf(*data) : kUpright;
    if (orientation == kUpright)
        return std::string(block);
    ExifEditor editor(block);
    // As a SHORT, as EXIF has it, whatever the camera chose; one value fits the entry itself.
    editor.SetValues(ExifDirectory::kMain, kExifOrientationTag, kExifShort, editor.Encoded(kUpright, 2));
    // Each resolution as the camera wrote it, so that one already true of the picture stays exact.
    constexpr std::tuple<ExifDirectory, uint16_t, uint16_t> kResolutions[] = {
        {ExifDirectory::kMain, EXIF_TAG_X_RESOLUTION, EXIF_TAG_Y_RESOLUTION},
        {ExifDirectory::kExif, EXIF_TAG_FOCAL_PLANE_X_RESOLUTION, EXIF_TAG_FOCAL_PLANE_Y_RESOLUTION},
    };
    if (SwapsSides(orientation)) {
        for (const auto& [directory, across, down] : kResolutions)
            editor.Swap(directory, across, down);
    }
    editor.DropThumbnail();
    return editor.Block();
}

std::string WrittenExifBlock(std::string_view block, int32_t width, int32_t height,
                             const std::optional<Resolution>& resolution, const std::optional<JpegColours>& jpeg)
{
    using enum ExifDirectory;
    const ExifOwner data = Load(block);
    if (!data || IsEmpty(*data))
        return {};
    // A camera's block is written as it came wherever it can be.
    ExifEditor editor(block);
    if (IsTrueOf(*data, width, height, resolution) && editor.IsWithinItself() &&
        (!jpeg || (HasJpegTags(*data) && block.size() <= kLargestJpegExif)))
        return std::string(block);
    // The first directory describes the picture of a TIFF, and that of a JPEG only by what it adds.
    editor.Remove(kMain, EXIF_TAG_IMAGE_WIDTH);
    editor.Remove(kMain, EXIF_TAG_IMAGE_LENGTH);
    if (jpeg || editor.Has(kExif, EXIF_TAG_PIXEL_X_DIMENSION) || editor.Has(kExif, EXIF_TAG_PIXEL_Y_DIMENSION)) {
        editor.SetNumber(kExif, EXIF_TAG_PIXEL_X_DIMENSION, width);
        editor.SetNumber(kExif, EXIF_TAG_PIXEL_Y_DIMENSION, height);
    }
    if (resolution) {
        SetResolution(editor, *data, *resolution);
    } else if (jpeg) {
        // Without a resolution a JPEG's header gives its pixels as square, and EXIF's unit is the inch unless it says
        // otherwise.
        if (!editor.Has(kMain, EXIF_TAG_X_RESOLUTION) || !editor.Has(kMain, EXIF_TAG_Y_RESOLUTION)) {
            editor.SetFraction(kMain, EXIF_TAG_X_RESOLUTION, 1, 1);
            editor.SetFraction(kMain, EXIF_TAG_Y_RESOLUTION, 1, 1);
            editor.SetNumber(kMain, EXIF_TAG_RESOLUTION_UNIT, kNoUnit);
        } else if (!editor.Has(kMain, EXIF_TAG_RESOLUTION_UNIT)) {
            editor.SetNumber(kMain, EXIF_TAG_RESOLUTION_UNIT, kInches);
        }
    }
    if (jpeg)
        AddJpegTags(editor, *jpeg);
    std::string written = editor.Block();
    // Of what a JPEG's segment may be too short for, the thumbnail is the least missed, and then what lies after it
    // and only a maker note may reach, such as the note's own preview; the note keeps every value.
    for (const auto shrink : {&ExifEditor::DropThumbnail, &ExifEditor::DropThumbnailAndWhatFollows}) {
        if (!jpeg || written.size() <= kLargestJpegExif)
            break;
        (editor.*shrink)();
        written = editor.Block();
    }
    return written;
}

std::optional<Resolution> ExifResolution(std::string_view block)
{
    const ExifOwner data = Load(block);
    return data ? ResolutionOf(*data) : std::nullopt;
}

std::string MakeExifBlock(bool isBigEndian, std::span<const ExifEntryBytes> entries)
{
    const ExifOwner data = MakeData();
    if (!data)
        return {};
    exif_data_set_byte_order(data.get(), isBigEndian ? EXIF_BYTE_ORDER_MOTOROLA : EXIF_BYTE_ORDER_INTEL);
    for (const ExifEntryBytes& entry : entries)
        Put(*data, entry.directory, entry.tag, static_cast<ExifFormat>(entry.format), entry.values);
    return IsEmpty(*data) ? std::string() : Saved(*data);
}

} // namespace StandIn
