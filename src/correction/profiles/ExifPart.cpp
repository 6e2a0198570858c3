/*
 * Answers questions about one shot's metadata, deriving what is not stated from what is: the
 * aperture from the f-number, the crop factor from focal lengths, sensor size or the camera table.
 * It also orders records for sorting and searching. The crop factor is kept after the first
 * success, so the fields that it comes from must be filled before anything asks for it,
 * GetFocalLengthInImageUnits included.
 */
#include "correction/profiles/ExifPart.h"

#include "correction/profiles/KnownCameras.h"

namespace Project {
namespace {

constexpr float kFullFrameDiagonalSquared = 36 * 36 + 24 * 24;

int CompareKeys(float a, float b)
{
    // Keys that IsSameKey accepts as equal give 0 even if their bits differ; otherwise 35 against
    // 50 gives -1.
    return IsSameKey(a, b) ? 0 : b > a ? -1 : 1;
}

float Diagonal(float width, float height)
{
    return std::sqrt(width * width + height * height);
}

float MeanResolution(const TExifPart& exif)
{
    // The root of the mean square, so two equal resolutions give that same number.
    return std::sqrt((exif.XResolution * exif.XResolution + exif.YResolution * exif.YResolution) / 2);
}

} // namespace

void TExifPart::SetImageSize(uint32_t width, uint32_t height)
{
    ImageWidth = width;
    ImageLength = height;
}

const std::string& TExifPart::GetCameraDisplayName() const
{
    if (!CameraPrettyName.empty())
        return CameraPrettyName;
    return Model.empty() ? Make : Model;
}

float TExifPart::GetApertureValue() const
{
    if (ApertureValue > 0)
        return ApertureValue;
    // APEX counts 2 * log2 of the f-number: f/4 gives 4. An f-number of 0 is handed back as it is,
    // which keeps it "unknown" and away from the logarithm.
    return FNumber > 0 ? 2 * std::log(FNumber) / std::log(2.0f) : FNumber;
}

float TExifPart::GetDisplayFNumber() const
{
    const float apex = GetApertureValue();
    if (apex <= 0)
        return apex;

    // Undoes the APEX formula: 4 gives 2^2, which is f/4.
    const float fNumber = std::exp2(apex / 2);
    for (const float stop : {1.f, 1.4f, 2.f, 2.8f, 4.f, 5.6f, 8.f, 11.f, 16.f, 22.f, 32.f, 45.f, 64.f}) {
        if (IsSameKey(fNumber, stop))
            return stop;
    }
    return fNumber;
}

float TExifPart::GetCropFactor() const
{
    // A result of 0 does not count as known, so the next call derives it again and can profit from
    // fields filled since.
    if (mCropFactor <= 0)
        mCropFactor = DeriveCropFactor();
    return mCropFactor;
}

float TExifPart::DeriveCropFactor() const
{
    // 75 mm equivalent over 50 mm real gives 1.5, before any snapping to a format.
    if (FocalLength > 0 && FocalLengthIn35mmFilm > 0)
        return SnapToSensorFormat(Make, FocalLengthIn35mmFilm / FocalLength);
    // A sensor of 24 x 16 mm gives the root of 1872 / 832, which is 1.5.
    if (sensorWidth > 0 && sensorHeight > 0)
        return std::sqrt(kFullFrameDiagonalSquared / (sensorWidth * sensorWidth + sensorHeight * sensorHeight));
    return LookUpCropFactor(Make, Model);
}

float TExifPart::GetFocalLengthInImageUnits() const
{
    const auto width = static_cast<float>(ImageWidth);
    const auto height = static_cast<float>(ImageLength);
    const float longerSide = std::max(width, height);
    // The last test keeps the division below from a side of 0.
    if (IsSameKey(FocalLength, 0) || IsSameKey(GetCropFactor(), 0) || longerSide == 0)
        return 0;

    // 50 mm at a crop factor of 1.5 on 6000 x 4000 pixels: 7211 * 75 / 43.27 is about 12500
    // pixels, or 2.08 longer sides.
    const float pixels = Diagonal(width, height) * FocalLength * GetCropFactor() / std::sqrt(kFullFrameDiagonalSquared);
    return pixels / longerSide;
}

int TExifPart::CompareCamera(const TExifPart& other) const
{
    return Make != other.Make ? Make.compare(other.Make) : Model.compare(other.Model);
}

int TExifPart::CompareLens(const TExifPart& other) const
{
    // A detail tells two lenses apart only when both records state it.
    const auto compareStated = [](const std::string& a, const std::string& b) {
        return a.empty() || b.empty() ? 0 : a.compare(b);
    };
    if (Lens != other.Lens)
        return Lens.compare(other.Lens);
    // LensID is consulted only where the two LensInfo texts are equal.
    return LensInfo == other.LensInfo ? compareStated(LensID, other.LensID) : compareStated(LensInfo, other.LensInfo);
}

int TExifPart::CompareFocalLength(const TExifPart& other) const
{
    return CompareKeys(GetFocalLength(), other.GetFocalLength());
}

int TExifPart::CompareApertureValue(const TExifPart& other) const
{
    return CompareKeys(GetApertureValue(), other.GetApertureValue());
}

int TExifPart::CompareImageSize(const TExifPart& other) const
{
    if (ImageWidth != other.ImageWidth)
        return static_cast<int32_t>(ImageWidth - other.ImageWidth);
    if (ImageLength != other.ImageLength)
        return static_cast<int32_t>(ImageLength - other.ImageLength);
    return CompareKeys(MeanResolution(*this), MeanResolution(other));
}

bool TExifPart::operator<(const TExifPart& other) const
{
    for (const auto compare : {&TExifPart::CompareCamera, &TExifPart::CompareLens, &TExifPart::CompareFocalLength,
                               &TExifPart::CompareApertureValue, &TExifPart::CompareImageSize}) {
        // A 0 passes the question on to the next comparison.
        if (const int order = (this->*compare)(other))
            return order < 0;
    }
    return false;
}

} // namespace Project
