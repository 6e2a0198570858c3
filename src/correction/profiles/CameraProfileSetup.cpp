/*
 * Builds the correction models for one image from a profile and the user's manual terms. For
 * geometry, green and vignette, the profile's model is taken when the source asks for it and it
 * can serve, and a neutral one otherwise; then come the manual terms and last the fit to the
 * image. Red and blue go the same way without source or terms. The Setup methods are const and
 * change copies, so the profile can serve further images.
 */
#include "correction/profiles/CameraProfile.h"

namespace Project {
namespace {

using CameraModelPtr = std::unique_ptr<TGenericCameraModel>;

bool CanServe(const auto& model, const ImageFormat& image)
{
    // Valid parameters are needed in either case. An image without a focal length above kEpsilon
    // also needs a model whose IsUsable agrees.
    return model.HasValidParameters() && (image.focalLength > kEpsilon || model.IsUsable());
}

CameraModelPtr CopyOrNeutral(const OwnedCameraModel& model, const ImageFormat& image,
                             ModelSource source = ModelSource::kProfile)
{
    // The null test has to stay ahead of CanServe, which gets the dereferenced model.
    if (source == ModelSource::kProfile && model && CanServe(*model, image))
        return model->Clone();
    return std::make_unique<TGenericCameraModel>();
}

// A record that is square, or of no stated size, has the other orientation from every oblong image.
bool HasOtherOrientation(const TExifPart& measured, const ImageFormat& image)
{
    // A record of 6000 x 4000 and an image of 4000 x 6000 meet the first half. A square image
    // meets neither, so its model is not turned.
    return (measured.ImageWidth >= measured.ImageLength && image.height > image.width) ||
           (measured.ImageWidth <= measured.ImageLength && image.width > image.height);
}

void Fit(auto& model, const TExifPart& measured, const ImageFormat& image)
{
    if (HasOtherOrientation(measured, image))
        model.Transpose();
    // Comes after the turn, so that the setup sees the model in the image's own orientation.
    model.SetupForImage(image);
}

CameraModelPtr Fitted(CameraModelPtr model, const TExifPart& measured, const ImageFormat& image)
{
    Fit(*model, measured, image);
    return model;
}

CameraModelPtr WithManualTerms(CameraModelPtr model, float scale, float amount)
{
    model->SetScaleAndAmount(scale, amount);
    return model;
}

} // namespace

CameraModelPtr TCameraProfile::SetupGeometricModel(const ImageFormat& image, ModelSource source, float scale,
                                                   float amount) const
{
    return Fitted(WithManualTerms(CopyOrNeutral(geometricModel, image, source), scale, amount), *this, image);
}

CameraModelPtr TCameraProfile::SetupGreenModel(const ImageFormat& image, ModelSource source, float scale,
                                               float amount) const
{
    return Fitted(WithManualTerms(CopyOrNeutral(chromaticGreenModel, image, source), scale, amount), *this, image);
}

CameraModelPtr TCameraProfile::SetupRedModel(const ImageFormat& image) const
{
    return Fitted(CopyOrNeutral(chromaticRedGreenModel, image), *this, image);
}

CameraModelPtr TCameraProfile::SetupBlueModel(const ImageFormat& image) const
{
    return Fitted(CopyOrNeutral(chromaticBlueGreenModel, image), *this, image);
}

TVignetteModel TCameraProfile::SetupVignetteModel(const ImageFormat& image, ModelSource source, float strength,
                                                  float falloff) const
{
    // HasVignetteModel is asked before the dereference; the order of the three tests matters.
    const bool fromProfile = source == ModelSource::kProfile && HasVignetteModel() && CanServe(*vignetteModel, image);
    TVignetteModel model = fromProfile ? *vignetteModel : TVignetteModel();
    model.strength = strength;
    model.falloff = falloff;
    Fit(model, *this, image);
    return model;
}

} // namespace Project
