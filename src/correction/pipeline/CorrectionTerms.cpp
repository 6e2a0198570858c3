#include "correction/pipeline/CorrectionTerms.h"

#include <numbers>

using namespace Orvalo;

namespace Project {
namespace {

// A profile's own focal lengths hold for the camera that it was measured on, and for any with a sensor as large.
bool MatchesSensor(const TCameraProfile& profile, const TExifPart& camera)
{
    constexpr float kCropFactorTolerance = 0.01f;
    return (profile.CompareCamera(camera) == 0 && profile.CompareLens(camera) == 0) ||
           std::abs(camera.GetCropFactor() - profile.GetSensorFormatFactor()) <= kCropFactorTolerance;
}

bool CorrectsFringesByProfile(const PCorrectionSettings& settings, const PixelFormat& format)
{
    return format.IsColor() && settings.autoChromatic && settings.profile.IsValid() &&
           settings.profile.HasChromaticModels();
}

// The manual distortion rides on the profile's model, or on a neutral one. Null when nothing needs a model.
std::unique_ptr<TGenericCameraModel> SetupMainModel(const PCorrectionSettings& settings, const ImageFormat& image,
                                                    bool withFringes)
{
    const TCameraProfile& profile = settings.profile;
    const float scale = settings.distortCoefficient[3];
    const float amount = settings.distortCoefficient[1];
    if (settings.autoGeometric && profile.IsValid() && profile.HasGeometricCorrection()) {
        return withFringes ? profile.SetupGreenModel(image, ModelSource::kProfile, scale, amount)
                           : profile.SetupGeometricModel(image, ModelSource::kProfile, scale, amount);
    }
    if (!withFringes && scale == 1 && amount == 0)
        return nullptr;
    return profile.SetupGeometricModel(image, ModelSource::kManualOnly, scale, amount);
}

// At full strength the scale changes by a third between the centre and the image's left or top edge.
float GetPerspectiveTerm(float percent, float center)
{
    return center == 0 ? 0 : percent / 100 / (3 * center);
}

Projection DeriveProjection(const PCorrectionSettings& settings, CFloatPoint center)
{
    const float angle = settings.rotationAngle * -std::numbers::pi_v<float> / 180;
    return {.center = center,
            .cosine = std::cos(angle),
            .sine = std::sin(angle),
            .perspective = {GetPerspectiveTerm(settings.horizontalPerspective, center.x),
                            GetPerspectiveTerm(settings.verticalPerspective, center.y)}};
}

// Green stays where it is, so its slider moves red and blue the other way.
float GetFringeFactor(float percent, const PCorrectionSettings& settings)
{
    constexpr float kFullStrengthDivisor = 500;
    return (GetFraction(percent) - GetFraction(settings.aberrationGreenMagenta)) / kFullStrengthDivisor + 1;
}

PixelMapping DeriveMapping(const PCorrectionSettings& settings, const ImageFormat& image, const PixelFormat& format)
{
    PixelMapping mapping;
    const bool withFringes = CorrectsFringesByProfile(settings, format);
    CFloatPoint center{image.width / 2, image.height / 2};
    if (const auto model = SetupMainModel(settings, image, withFringes)) {
        mapping.lens = model->GetMapping();
        center = {model->centerX, model->centerY};
    }
    mapping.projection = DeriveProjection(settings, center);

    if (withFringes) {
        mapping.red.lens = settings.profile.SetupRedModel(image)->GetProfileOnlyMapping();
        mapping.blue.lens = settings.profile.SetupBlueModel(image)->GetProfileOnlyMapping();
    }
    if (format.IsColor()) {
        mapping.red.factor = GetFringeFactor(settings.aberrationRedCyan, settings);
        mapping.blue.factor = GetFringeFactor(settings.aberrationBlueYellow, settings);
    }
    return mapping;
}

std::optional<Vignette> DeriveVignette(const PCorrectionSettings& settings, const ImageFormat& image)
{
    const TCameraProfile& profile = settings.profile;
    const bool byProfile = settings.autoVignette && profile.IsValid() && profile.HasVignetteModel();
    const float amount = GetFraction(settings.vignetteAmount);
    if (!byProfile && amount == 0)
        return std::nullopt;

    // Up to two stops at the farthest corner, and the higher the midpoint, the more it keeps to the corners.
    const auto strength = static_cast<float>(std::exp2(2.0 * std::abs(amount)) - 1);
    const float falloff = 4 * std::max(GetFraction(static_cast<float>(settings.vignetteMidpoint)), 0.0f) + 1;
    const ModelSource source = byProfile ? ModelSource::kProfile : ModelSource::kManualOnly;
    return Vignette{profile.SetupVignetteModel(image, source, strength, falloff).GetTerms(),
                    amount > 0   ? ManualVignette::kBrighten
                    : amount < 0 ? ManualVignette::kDarken
                                 : ManualVignette::kNone};
}

} // namespace

float GetFraction(float percent)
{
    const float fraction = percent / 100;
    return std::abs(fraction) <= 1 ? fraction : 0;
}

CorrectionTerms DeriveTerms(const PCorrectionSettings& settings, const TExifPart& camera, CPoint size,
                            const PixelFormat& format)
{
    const ImageFormat image{.width = static_cast<float>(size.x),
                            .height = static_cast<float>(size.y),
                            .focalLength = camera.GetFocalLengthInImageUnits(),
                            .keepFocalLengths = MatchesSensor(settings.profile, camera)};
    return {DeriveMapping(settings, image, format), DeriveVignette(settings, image), settings.fillType};
}

} // namespace Project
