/*
 * Fills a TExifPart from an XMP packet. ParseXmpPacket parses the packet once into a PacketReader
 * and passes that through the Read functions, which fetch property by property. Numbers go through
 * TakeUnsigned and ParseRational, where unreadable text becomes 0 instead of an error. An
 * Xmp::Error ends the whole pass, and the fields set before it keep their new values.
 */
#include "correction/profiles/ExifPart.h"

#include "xmp/Packet.h"

#include <charconv>

using Xmp::kExif, Xmp::kExifAux, Xmp::kTiff;

namespace Project {
namespace {

// Takes the number that the text starts with, after any blanks, off the text.
std::optional<uint32_t> TakeUnsigned(std::string_view& text)
{
    text = Xmp::TrimWhitespace(text);
    // std::from_chars takes no plus sign, so "+5" would fail without this. A minus sign is not
    // accepted for an unsigned number either, so "-5" gives no number.
    if (text.starts_with('+'))
        text.remove_prefix(1);

    uint32_t number = 0;
    const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Without digits, stop is the start and nothing is removed. Digits too many for 32 bits are
    // removed all the same, though no number is returned.
    text.remove_prefix(static_cast<size_t>(stop - text.data()));
    return failure == std::errc() ? std::optional(number) : std::nullopt;
}

uint32_t ParseUnsigned(std::string_view text)
{
    return TakeUnsigned(text).value_or(0);
}

// Each Read leaves its field alone when the property is absent.
class PacketReader {
public:
    explicit PacketReader(std::string_view packet) : mDocument(Xmp::Parse(packet)) {}

    // Keeps the blanks around the text, unlike ReadTrimmedText.
    void ReadText(const Xmp::Name& name, std::string& field) const { field = mDocument.GetText(name).value_or(field); }

    void ReadTrimmedText(const Xmp::Name& name, std::string& field) const
    {
        if (const auto text = mDocument.GetText(name))
            field = Xmp::TrimWhitespace(*text);
    }

    void ReadInteger(const Xmp::Name& name, int32_t& field) const
    {
        field = mDocument.GetInteger(name).value_or(field);
    }

    void ReadFirstItem(const Xmp::Name& name, uint32_t& field) const
    {
        // An empty list leaves the field as it was, whereas a first item that is no number sets it
        // to 0.
        if (const auto items = mDocument.GetItems(name); !items.empty())
            field = ParseUnsigned(items.front().AsText());
    }

    void ReadRational(const Xmp::Name& name, float& field, float divisor = 1) const
    {
        // The divisor converts a count per unit into a count per centimetre. A property that is
        // present but unreadable overwrites the field with 0.
        if (const auto text = mDocument.GetText(name))
            field = ParseRational(*text) / divisor;
    }

    // The length of a resolution's unit, which is the inch unless the packet says otherwise.
    float GetUnitInCentimetres(const Xmp::Name& name) const
    {
        constexpr uint32_t kCentimetreCode = 3;
        // An absent or unreadable unit parses as 0 and so counts as the inch.
        const bool isMetric = ParseUnsigned(mDocument.GetText(name).value_or("")) == kCentimetreCode;
        return isMetric ? 1 : TExifPart::kCentimetresPerInch;
    }

private:
    Xmp::Node mDocument;
};

void ReadEquipment(const PacketReader& packet, TExifPart& exif)
{
    // Make and Model have to equal the entries of the camera table exactly, so a stray blank at
    // the end would lose the camera's crop factor.
    packet.ReadTrimmedText(kTiff["Make"], exif.Make);
    packet.ReadTrimmedText(kTiff["Model"], exif.Model);
    packet.ReadText(kExifAux["SerialNumber"], exif.SerialNumber);
    packet.ReadTrimmedText(kExifAux["Lens"], exif.Lens);
    packet.ReadText(kExifAux["LensInfo"], exif.LensInfo);
    packet.ReadText(kExifAux["LensID"], exif.LensID);
    packet.ReadRational(kExif["MaxApertureValue"], exif.MaxApertureValue);
}

void ReadExposure(const PacketReader& packet, TExifPart& exif)
{
    packet.ReadInteger(kExif["ExposureProgram"], exif.ExposureProgram);
    packet.ReadRational(kExif["ExposureTime"], exif.ExposureTime);
    packet.ReadRational(kExif["ShutterSpeedValue"], exif.ShutterSpeedValue);
    packet.ReadRational(kExif["FNumber"], exif.FNumber);
    packet.ReadRational(kExif["ApertureValue"], exif.ApertureValue);
    packet.ReadFirstItem(kExif["ISOSpeedRatings"], exif.ISOSpeedRatings);
    packet.ReadRational(kExif["FocalLength"], exif.FocalLength);
    packet.ReadRational(kExif["FocalLengthIn35mmFilm"], exif.FocalLengthIn35mmFilm);
}

void ReadSensorSize(const PacketReader& packet, TExifPart& exif)
{
    // 25.4 for the inch and 10 for the centimetre.
    const float millimetresPerUnit = 10 * packet.GetUnitInCentimetres(kExif["FocalPlaneResolutionUnit"]);
    // Starting from 0, an absent property fails the test below, and the sensor size stays as it
    // was.
    float pixelsAcross = 0;
    float pixelsDown = 0;
    packet.ReadRational(kExif["FocalPlaneXResolution"], pixelsAcross);
    packet.ReadRational(kExif["FocalPlaneYResolution"], pixelsDown);
    if (pixelsAcross > 0 && pixelsDown > 0 && exif.ImageWidth != 0 && exif.ImageLength != 0) {
        // Pixels over pixels per unit give the length: 6000 pixels at 6350 per inch make 6000 *
        // 25.4 / 6350 = 24 mm.
        exif.sensorWidth = static_cast<float>(exif.ImageWidth) * millimetresPerUnit / pixelsAcross;
        exif.sensorHeight = static_cast<float>(exif.ImageLength) * millimetresPerUnit / pixelsDown;
    }
}

void ReadResolution(const PacketReader& packet, TExifPart& exif)
{
    // The fields hold pixels per centimetre: 300 per inch is stored as 300 / 2.54, about 118.1.
    const float unit = packet.GetUnitInCentimetres(kTiff["ResolutionUnit"]);
    packet.ReadRational(kTiff["XResolution"], exif.XResolution, unit);
    packet.ReadRational(kTiff["YResolution"], exif.YResolution, unit);
}

} // namespace

float ParseRational(std::string_view text)
{
    // Must run before the next line, since it moves text past the numerator. From "28/10" it takes
    // 28 and leaves "/10"; the slash has to follow the digits directly to be seen.
    const auto numerator = static_cast<float>(TakeUnsigned(text).value_or(0));
    const uint32_t denominator = text.starts_with('/') ? ParseUnsigned(text.substr(1)) : 0;
    return denominator != 0 ? numerator / static_cast<float>(denominator) : numerator;
}

void TExifPart::ParseXmpPacket(std::string_view packet)
{
    try {
        // Built inside the try, so that a packet that cannot be parsed also ends in the handler,
        // with the record untouched.
        const PacketReader reader(packet);
        ReadEquipment(reader, *this);
        ReadExposure(reader, *this);
        ReadSensorSize(reader, *this);
        ReadResolution(reader, *this);
        reader.ReadRational(kExif["SubjectDistance"], SubjectDistance);
    } catch (const Xmp::Error&) {
        // An image with damaged metadata can still be corrected, with what was read so far or by hand.
    }
}

} // namespace Project
