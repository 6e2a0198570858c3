#include "standin/files/ExifProperties.h"

#include "xmp/Packet.h"

#include <cmath>
#include <optional>
#include <utility>

namespace StandIn {
namespace {

using Xmp::kExif, Xmp::kExifAux, Xmp::kTiff;
// The EXIF schema and the EXIF directory share a name.
constexpr auto kMain = ExifDirectory::kMain, kInExif = ExifDirectory::kExif;
using enum ExifForm;

// The lens's make has no place in what the plug-in reads, and goes where XMP keeps it for other readers.
constexpr ExifProperty kProperties[] = {
    {kMain, 0x010F, kTiff["Make"], kText},
    {kMain, 0x0110, kTiff["Model"], kText},
    {kMain, 0x011A, kTiff["XResolution"], kRational},
    {kMain, 0x011B, kTiff["YResolution"], kRational},
    {kMain, 0x0128, kTiff["ResolutionUnit"], kInteger},
    {kInExif, 0xA431, kExifAux["SerialNumber"], kText},
    {kInExif, 0xA433, kExif["LensMake"], kText},
    {kInExif, 0xA434, kExifAux["Lens"], kText},
    {kInExif, 0xA432, kExifAux["LensInfo"], kRationals},
    {kInExif, 0x9205, kExif["MaxApertureValue"], kRational},
    {kInExif, 0x8822, kExif["ExposureProgram"], kInteger},
    {kInExif, 0x829A, kExif["ExposureTime"], kRational},
    {kInExif, 0x9201, kExif["ShutterSpeedValue"], kRational},
    {kInExif, 0x829D, kExif["FNumber"], kRational},
    {kInExif, 0x9202, kExif["ApertureValue"], kRational},
    {kInExif, 0x8827, kExif["ISOSpeedRatings"], kIntegers},
    {kInExif, 0x920A, kExif["FocalLength"], kRational},
    {kInExif, 0xA405, kExif["FocalLengthIn35mmFilm"], kInteger},
    {kInExif, 0xA20E, kExif["FocalPlaneXResolution"], kRational},
    {kInExif, 0xA20F, kExif["FocalPlaneYResolution"], kRational},
    {kInExif, 0xA210, kExif["FocalPlaneResolutionUnit"], kInteger},
    {kInExif, 0x9206, kExif["SubjectDistance"], kRational},
};

// Convergents of the continued fraction of the number, each nearer than the one before, up to the first that reads
// back as the same `Real`.
template <typename Real>
ExifFraction FractionNearAs(Real value)
{
    constexpr double kLargest = UINT32_MAX;
    const double size = std::fabs(value);
    if (size >= kLargest)
        return {std::signbit(value) ? -int64_t{UINT32_MAX} : int64_t{UINT32_MAX}, 1};
    int64_t numerator = 1, denominator = 0, lastNumerator = 0, lastDenominator = 1;
    for (double rest = size;;) {
        const double whole = std::floor(rest);
        const double nextNumerator = whole * numerator + lastNumerator;
        const double nextDenominator = whole * denominator + lastDenominator;
        if (nextNumerator > kLargest || nextDenominator > kLargest)
            break;
        lastNumerator = std::exchange(numerator, static_cast<int64_t>(nextNumerator));
        lastDenominator = std::exchange(denominator, static_cast<int64_t>(nextDenominator));
        if (static_cast<Real>(static_cast<double>(numerator) / static_cast<double>(denominator)) == size ||
            rest == whole)
            break;
        rest = 1 / (rest - whole);
    }
    return {std::signbit(value) ? -numerator : numerator, static_cast<uint32_t>(denominator)};
}

constexpr uint32_t kUpright = 1;
constexpr uint32_t kLastOrientation = 8;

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

std::optional<std::string> TextOf(const ExifValue& value)
{
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        return std::nullopt;
    const std::string_view trimmed = Xmp::TrimWhitespace(std::string_view(*text).substr(0, text->find('\0')));
    return !trimmed.empty() && XmlCanHold(trimmed) ? std::optional<std::string>(trimmed) : std::nullopt;
}

std::string Fraction(const ExifFraction& number)
{
    return std::to_string(number.numerator) + '/' + std::to_string(number.denominator);
}

// XMP's lens information is the four numbers of EXIF's lens specification, unknown ones included as "0/0".
std::optional<std::string> LensNumbersOf(const std::vector<ExifFraction>& numbers)
{
    constexpr size_t kLensNumbers = 4;
    if (numbers.size() != kLensNumbers)
        return std::nullopt;
    std::string text;
    for (const ExifFraction& number : numbers)
        text += (text.empty() ? "" : " ") + Fraction(number);
    return text;
}

void PutNumbers(Xmp::Node& properties, const ExifProperty& property, const std::vector<uint32_t>& numbers)
{
    if (numbers.empty())
        return;
    if (property.form == kInteger)
        return properties.SetText(property.name, std::to_string(numbers.front()));
    if (property.form != kIntegers)
        return;
    Xmp::Node sequence(Xmp::Node::Form::kSequence);
    for (const uint32_t number : numbers)
        sequence.Append(Xmp::Node(std::to_string(number)));
    properties.Set(property.name, std::move(sequence));
}

void PutRationals(Xmp::Node& properties, const ExifProperty& property, const std::vector<ExifFraction>& numbers)
{
    if (property.form == kRational && !numbers.empty() && numbers.front().denominator != 0)
        properties.SetText(property.name, Fraction(numbers.front()));
    if (const auto text = property.form == kRationals ? LensNumbersOf(numbers) : std::nullopt)
        properties.SetText(property.name, *text);
}

} // namespace

std::span<const ExifProperty> ExifProperties()
{
    return kProperties;
}

ExifFraction FractionNear(float value)
{
    return FractionNearAs(value);
}

ExifFraction FractionNear(double value)
{
    return FractionNearAs(value);
}

int ExifOrientation(uint32_t number)
{
    return static_cast<int>(number >= kUpright && number <= kLastOrientation ? number : kUpright);
}

void PutExifProperty(Xmp::Node& properties, const ExifProperty& property, const ExifValue& value)
{
    if (const auto text = property.form == kText ? TextOf(value) : std::nullopt)
        properties.SetText(property.name, *text);
    if (const auto* numbers = std::get_if<std::vector<uint32_t>>(&value))
        PutNumbers(properties, property, *numbers);
    if (const auto* numbers = std::get_if<std::vector<ExifFraction>>(&value))
        PutRationals(properties, property, *numbers);
}

} // namespace StandIn
