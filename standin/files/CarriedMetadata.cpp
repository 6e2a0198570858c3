#include "standin/files/CarriedMetadata.h"

#include "standin/files/CameraExif.h"
#include "standin/files/ExifFit.h"

#include <cmath>

namespace StandIn {
namespace {

// Where an ICC profile's header names the colour space of the samples that it describes. A CMYK one, say, no longer
// fits a picture whose samples have been made RGB.
constexpr size_t kColourSpaceAt = 16;

bool IsProfileOf(std::string_view profile, const PixelFormat& format)
{
    return profile.size() > kColourSpaceAt &&
           profile.substr(kColourSpaceAt, 4) == (format.colorPlanes == 1 ? "GRAY" : "RGB ");
}

} // namespace

std::optional<Resolution> MakeResolution(double across, double down, std::optional<Resolution::Unit> unit)
{
    const auto isSound = [](double number) { return std::isfinite(number) && number > 0; };
    if (!unit || !isSound(across) || !isSound(down) || (*unit == Resolution::Unit::kNone && across == down))
        return std::nullopt;
    return Resolution{across, down, *unit};
}

CarriedMetadata ForWriting(const CarriedMetadata& read, const Picture& picture, WrittenKind kind)
{
    CarriedMetadata written = {.resolution = read.resolution};
    if (IsProfileOf(read.colourProfile, picture.Format()))
        written.colourProfile = read.colourProfile;
    if (read.exif.empty())
        return written;
    const bool isJpeg = kind == WrittenKind::kJpeg;
    const std::optional<JpegColours> jpeg =
        isJpeg ? std::optional(JpegColours{.isGrey = picture.Format().colorPlanes == 1,
                                           .hasProfile = !written.colourProfile.empty()})
               : std::nullopt;
    written.exif = WrittenExifBlock(read.exif, picture.Width(), picture.Height(), read.resolution, jpeg);
    if (!isJpeg)
        return written;
    written.exif = FittedExifBlock(written.exif);
    // A JPEG's header says a resolution whatever it is given, square pixels and no unit where it is given none, so
    // where the file read said its resolution only in its EXIF, as a PNG without pHYs may, the header says that one.
    if (!written.resolution)
        written.resolution = ExifResolution(written.exif);
    return written;
}

} // namespace StandIn
