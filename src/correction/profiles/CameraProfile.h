// One record of a lens profile: a shot, and the models of the lens that were measured at it. A value; a copy owns
// copies of the models. An empty record stands for "no profile".
#pragma once

#include "correction/models/CameraModel.h"
#include "correction/models/VignetteModel.h"
#include "correction/profiles/ExifPart.h"
#include "runtime/text/String.h"

#include <optional>

namespace Project {

// What a model set up for an image carries besides the user's manual terms.
enum class ModelSource { kProfile, kManualOnly };

class TCameraProfile : public TExifPart {
public:
    void CopyExifPart(const TExifPart& other) { TExifPart::operator=(other); }

    float GetSensorFormatFactor() const { return SensorFormatFactor; }
    bool IsDeveloProfile() const { return DeveloProfile; }
    // Where an image has a subject distance, a measurement has a focus distance.
    Shot GetMeasuredShot() const { return {GetFocalLength(), GetApertureValue(), FocusDistance}; }
    // Such as "24mm, f/4, 3m, raw". Built on first request, and kept.
    Orvalo::CString GetPopupLabel() const;

    // These three ask for models that are valid and would change something.
    bool HasGeometricCorrection() const;
    bool HasChromaticModels() const;
    bool HasVignetteModel() const;

    // Red and blue follow green by a radial or tangential model, also behind a fisheye.
    bool HasValidChromaticKinds() const;
    bool IsTangentialSet() const { return IsSetOf(ModelKind::kTangential); }
    bool IsFisheyeSet() const { return IsSetOf(ModelKind::kFisheye); }
    // There is a measured geometric model, and the others' kinds fit it. Nothing else is used for a correction.
    bool IsValid() const;
    // The models bring their own focal lengths.
    bool IsUsable() const;

    // The order of a profile's records: by TExifPart's order, then the focus distance, then raw before the rest.
    bool IsOrderedBefore(const TCameraProfile& other) const;
    // Neither is ordered before the other, and their models are alike: a profile keeps only one of the two.
    bool IsEquivalentTo(const TCameraProfile& other) const;
    // Equivalent, and at exactly the same focus distance.
    bool IsSameProfile(const TCameraProfile& other) const;

    // Copies of the models, turned and sized to fit an image. A neutral model stands in for one that is missing, or
    // that gets focal lengths from neither the profile nor the shot, so none of these is null.
    std::unique_ptr<TGenericCameraModel> SetupGeometricModel(const ImageFormat& image, ModelSource source, float scale,
                                                             float amount) const;
    std::unique_ptr<TGenericCameraModel> SetupGreenModel(const ImageFormat& image, ModelSource source, float scale,
                                                         float amount) const;
    std::unique_ptr<TGenericCameraModel> SetupRedModel(const ImageFormat& image) const;
    std::unique_ptr<TGenericCameraModel> SetupBlueModel(const ImageFormat& image) const;
    TVignetteModel SetupVignetteModel(const ImageFormat& image, ModelSource source, float strength,
                                      float falloff) const;

    // Appends the record to the lens-profile document in the text, which may be empty. False leaves it unchanged.
    [[nodiscard]] bool WriteXmp(std::string& document) const;

    OwnedCameraModel geometricModel;
    OwnedCameraModel chromaticRedGreenModel;
    OwnedCameraModel chromaticGreenModel; // takes the geometric model's place when fringes are corrected
    OwnedCameraModel chromaticBlueGreenModel;
    std::optional<TVignetteModel> vignetteModel;

    float SensorFormatFactor = 0; // the crop factor of the camera that was measured
    bool DeveloProfile = false;   // measured on raw images
    float FocusDistance = 0;      // metres

private:
    bool IsSetOf(ModelKind kind) const;

    mutable Orvalo::CString mLabel;
};

inline constexpr OwnedCameraModel TCameraProfile::*kChromaticModels[] = {&TCameraProfile::chromaticGreenModel,
                                                                         &TCameraProfile::chromaticRedGreenModel,
                                                                         &TCameraProfile::chromaticBlueGreenModel};

// Whether a was measured closer to the target than b. The focal length counts first, then the key in the name.
bool IsCloserByAperture(const TCameraProfile& a, const TCameraProfile& b, const Shot& target);
bool IsCloserByFocusDistance(const TCameraProfile& a, const TCameraProfile& b, const Shot& target);

} // namespace Project
