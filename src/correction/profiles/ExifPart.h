// What metadata says about a camera, a lens and one shot. It describes the image to be corrected, and also, as the
// base of TCameraProfile, each shot that a profile measured. Fields are named as the properties that fill them; an
// unknown text is empty and an unknown number 0.
#pragma once

#include "correction/profiles/Shot.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Project {

class TExifPart {
public:
    // Set the image size first: the sensor size follows from it. Whatever cannot be read ends the filling quietly.
    void ParseXmpPacket(std::string_view packet);
    void SetImageSize(uint32_t width, uint32_t height);
    void SetCameraPrettyName(std::string name) { CameraPrettyName = std::move(name); }
    void SetLensPrettyName(std::string name) { LensPrettyName = std::move(name); }

    const std::string& GetMake() const { return Make; }
    const std::string& GetModel() const { return Model; }
    const std::string& GetLens() const { return Lens; }
    const std::string& GetLensInfo() const { return LensInfo; }
    const std::string& GetCameraDisplayName() const;
    const std::string& GetLensDisplayName() const { return LensPrettyName.empty() ? Lens : LensPrettyName; }

    uint32_t GetImageWidth() const { return ImageWidth; }
    uint32_t GetImageHeight() const { return ImageLength; }
    float GetXResolutionPerInch() const { return XResolution * kCentimetresPerInch; }
    float GetYResolutionPerInch() const { return YResolution * kCentimetresPerInch; }

    float GetFocalLength() const { return FocalLength; }
    float GetSubjectDistance() const { return SubjectDistance; }
    // In APEX units, from the f-number if need be.
    float GetApertureValue() const;
    // Snapped to the customary full stop, when one is that near.
    float GetDisplayFNumber() const;
    Shot GetShot() const { return {GetFocalLength(), GetApertureValue(), GetSubjectDistance()}; }

    // The diagonal of a 36 x 24 mm frame over the sensor's. Both of these are 0 when they cannot be told.
    float GetCropFactor() const;
    float GetFocalLengthInImageUnits() const; // the unit is the image's longer side

    // Negative, 0 or positive.
    int CompareCamera(const TExifPart& other) const;
    int CompareLens(const TExifPart& other) const;
    int CompareFocalLength(const TExifPart& other) const;
    int CompareApertureValue(const TExifPart& other) const;
    int CompareImageSize(const TExifPart& other) const;
    // By those five, in that order.
    bool operator<(const TExifPart& other) const;

    std::string Make;
    std::string Model;
    std::string SerialNumber;
    std::string Lens;
    std::string LensInfo;
    std::string LensID;
    std::string CameraPrettyName;
    std::string LensPrettyName;

    float MaxApertureValue = 0; // APEX
    int32_t ExposureProgram = 0;
    float ExposureTime = 0;      // seconds
    float ShutterSpeedValue = 0; // APEX
    float ApertureValue = 0;     // APEX
    float FNumber = 0;
    uint32_t ISOSpeedRatings = 0;
    float FocalLength = 0; // millimetres, like the next three
    float FocalLengthIn35mmFilm = 0;
    float sensorWidth = 0;
    float sensorHeight = 0;
    uint32_t ImageWidth = 0;
    uint32_t ImageLength = 0;
    float XResolution = 0; // pixels per centimetre
    float YResolution = 0;
    float SubjectDistance = 0; // metres

    static constexpr float kCentimetresPerInch = 2.54f;

private:
    float DeriveCropFactor() const;

    mutable float mCropFactor = 0; // kept once it is known
};

// "28/10" is 2.8. Without a usable denominator the numerator counts alone, and without that the value is 0.
float ParseRational(std::string_view text);

} // namespace Project
