#include "standin/files/TiffExif.h"

#include "standin/files/ExifProperties.h"
#include "standin/files/TiffClient.h"

#include <cmath>

namespace StandIn {
namespace {

// Only directories are read, and no sound one needs more at once; a damaged count asks for no more than this.
constexpr tmsize_t kLargestRequest = 8 << 20;

// Whether libtiff hands the field over in the way that the reading below takes it: values of that width, and as
// many as `count`, or a 16-bit count ahead of them for `kCounted`.
constexpr int kCounted = 0;

bool HandsOver(const TIFFField* field, int width, int count)
{
    if (!field || TIFFFieldSetGetSize(field) != width)
        return false;
    if (count == kCounted)
        return TIFFFieldPassCount(field) && TIFFFieldSetGetCountSize(field) == sizeof(uint16_t);
    return !TIFFFieldPassCount(field) && TIFFFieldReadCount(field) == count;
}

// libtiff reads a rational whose denominator is zero, which says that it is unknown, as zero, so zero is left out as
// unknown: it is no resolution, f-number, exposure or distance, and only an APEX value of exactly 0 goes with it. For
// the lens, XMP writes an unknown number as 0/0.
ExifValue RationalsOf(const float* numbers, int count, bool keepUnknown)
{
    std::vector<ExifFraction> fractions;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(numbers[i]) || (numbers[i] == 0 && !keepUnknown))
            return {};
        fractions.push_back(numbers[i] == 0 ? ExifFraction{0, 0} : FractionNear(numbers[i]));
    }
    return fractions;
}

ExifValue ValueOf(TIFF* tiff, const ExifProperty& property)
{
    constexpr int kLensNumbers = 4;
    const TIFFField* field = TIFFFindField(tiff, property.tag, TIFF_ANY);
    switch (property.form) {
    case ExifForm::kText: {
        const char* text = nullptr;
        if (HandsOver(field, 1, TIFF_VARIABLE) && TIFFFieldDataType(field) == TIFF_ASCII &&
            TIFFGetField(tiff, property.tag, &text) && text)
            return std::string(text);
        return {};
    }
    case ExifForm::kInteger: {
        uint16_t number = 0;
        if (HandsOver(field, sizeof number, 1) && TIFFGetField(tiff, property.tag, &number))
            return std::vector<uint32_t>{number};
        return {};
    }
    case ExifForm::kIntegers: {
        uint16_t count = 0;
        const uint16_t* numbers = nullptr;
        if (HandsOver(field, sizeof *numbers, kCounted) && TIFFGetField(tiff, property.tag, &count, &numbers) &&
            numbers)
            return std::vector<uint32_t>(numbers, numbers + count);
        return {};
    }
    case ExifForm::kRational: {
        float number = 0;
        if (!HandsOver(field, sizeof number, 1) || !TIFFGetField(tiff, property.tag, &number))
            return {};
        // libtiff gives a distance of EXIF's infinity, or over nothing, as -1, which no unsigned rational can be.
        if (number < 0 && TIFFFieldDataType(field) == TIFF_RATIONAL)
            number = static_cast<float>(UINT32_MAX);
        return RationalsOf(&number, 1, false);
    }
    case ExifForm::kRationals: {
        const float* numbers = nullptr;
        if (HandsOver(field, sizeof *numbers, kLensNumbers) && TIFFGetField(tiff, property.tag, &numbers) && numbers)
            return RationalsOf(numbers, kLensNumbers, true);
        return {};
    }
    }
    return {};
}

void PutDirectory(TIFF* tiff, ExifDirectory directory, Xmp::Node& properties)
{
    for (const ExifProperty& property : ExifProperties()) {
        if (property.directory == directory)
            PutExifProperty(properties, property, ValueOf(tiff, property));
    }
}

} // namespace

CameraExif ReadTiffExif(std::string_view file)
{
    CameraExif exif;
    TiffSource source{file};
    const TiffOwner tiff = OpenTiff(source, kLargestRequest);
    if (!tiff)
        return exif;
    if (uint16_t orientation = 0; TIFFGetField(tiff.get(), TIFFTAG_ORIENTATION, &orientation))
        exif.orientation = ExifOrientation(orientation);
    PutDirectory(tiff.get(), ExifDirectory::kMain, exif.properties);
    if (toff_t offset = 0;
        TIFFGetField(tiff.get(), TIFFTAG_EXIFIFD, &offset) && TIFFReadEXIFDirectory(tiff.get(), offset))
        PutDirectory(tiff.get(), ExifDirectory::kExif, exif.properties);
    return exif;
}

} // namespace StandIn
