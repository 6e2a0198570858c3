// How a lens, at one shot, displaces the points of the image. The generic model has no distortion of its own, only a
// scale and the user's manual amount; the radial, tangential and fisheye models add what a profile measured.
//
// A model starts normalized (see OpticalFrame). To correct an image, take a Clone, give it the scale and amount, and
// call SetupForImage once: from then on it maps pixels.
#pragma once

#include "correction/models/LensFormulas.h"
#include "runtime/Geometry.h"

#include <memory>

namespace Project {

enum class ModelKind { kGeneric, kRadial, kTangential, kFisheye };

class TGenericCameraModel : public OpticalFrame {
public:
    virtual ~TGenericCameraModel() = default;

    virtual ModelKind GetKind() const { return ModelKind::kGeneric; }
    virtual std::unique_ptr<TGenericCameraModel> Clone() const;

    bool HasValidParameters() const { return IsValid(); }
    bool IsUsable() const { return HasValidParameters() && HasFocalLengths(); }
    virtual bool IsIdentity() const;
    // The kind, the frame and the residuals, which between them identify a measurement. Not the coefficients.
    bool IsSameGeometry(const TGenericCameraModel& other) const;

    void SetScale(float newScale) { scale = newScale; }
    void SetScaleAndAmount(float newScale, float newAmount);
    // For an image of the other orientation.
    virtual void Transpose() { SwapAxes(); }
    void SetupForImage(const ImageFormat& image);

    // The profile's distortion, the scale and the manual amount.
    virtual LensMapping GetMapping() const;
    Orvalo::CFloatPoint MapPoint(Orvalo::CFloatPoint point) const;
    // Without the manual amount, and with the scale applied to the whole result: how red and blue follow green.
    virtual LensMapping GetProfileOnlyMapping() const;
    Orvalo::CFloatPoint MapPointProfileOnly(Orvalo::CFloatPoint point) const;

    // How well the model fitted the measurements.
    float residualMeanError = 0;
    float residualStandardDeviation = -1;

    float scale = 1;
    float amount = 0; // the extra relative displacement at the farthest corner

    // Derived by SetupForImage.
    double maxRadiusSquared = 0;
    double coefficient0 = 0;
    double coefficient1 = 0;

protected:
    virtual void DeriveCoefficients(Reach reach);
};

class TRadialDistortCameraModel : public TGenericCameraModel {
public:
    ModelKind GetKind() const override { return ModelKind::kRadial; }
    std::unique_ptr<TGenericCameraModel> Clone() const override;
    bool IsIdentity() const override;
    virtual bool IsSameModel(const TRadialDistortCameraModel& other) const;

    LensMapping GetMapping() const override { return GetRadialMapping(); }
    LensMapping GetProfileOnlyMapping() const override { return GetProfileOnlyRadialMapping(); }

    float k1 = 0;
    float k2 = 0;
    float k3 = 0;

protected:
    void DeriveCoefficients(Reach reach) override;
    RadialMapping GetRadialMapping() const;
    RadialMapping GetProfileOnlyRadialMapping() const;
};

class TTangentialDistortCameraModel final : public TRadialDistortCameraModel {
public:
    ModelKind GetKind() const override { return ModelKind::kTangential; }
    std::unique_ptr<TGenericCameraModel> Clone() const override;
    bool IsIdentity() const override;
    bool IsSameModel(const TRadialDistortCameraModel& other) const override { return IsSameGeometry(other); }
    bool IsSameModel(const TTangentialDistortCameraModel& other) const;
    void Transpose() override;

    LensMapping GetMapping() const override { return Decentered(GetRadialMapping(), 1); }
    LensMapping GetProfileOnlyMapping() const override { return Decentered(GetProfileOnlyRadialMapping(), scale); }

    float p1 = 0;
    float p2 = 0;

private:
    TangentialMapping Decentered(const RadialMapping& radial, double weight) const;
};

class TFisheyeCameraModel final : public TGenericCameraModel {
public:
    ModelKind GetKind() const override { return ModelKind::kFisheye; }
    std::unique_ptr<TGenericCameraModel> Clone() const override;
    bool IsIdentity() const override;
    bool IsSameModel(const TFisheyeCameraModel& other) const;

    LensMapping GetMapping() const override;

    float k1 = 0;
    float k2 = 0;

    // Derived by SetupForImage.
    double meanFocalLength = 0;
    double maxAngle = 0; // of the ray through the farthest corner, in radians

private:
    void DeriveCoefficients(Reach reach) override;
};

// Owns a model, or none. A copy owns a clone.
class OwnedCameraModel {
public:
    OwnedCameraModel() = default;
    template <typename Model>
    OwnedCameraModel(std::unique_ptr<Model> model) : mModel(std::move(model))
    {
    }
    OwnedCameraModel(const OwnedCameraModel& other) : mModel(other ? other->Clone() : nullptr) {}
    OwnedCameraModel(OwnedCameraModel&&) = default;
    OwnedCameraModel& operator=(const OwnedCameraModel& other) { return *this = OwnedCameraModel(other); }
    OwnedCameraModel& operator=(OwnedCameraModel&&) = default;

    const TGenericCameraModel* Get() const { return mModel.get(); }
    const TGenericCameraModel& operator*() const { return *mModel; }
    const TGenericCameraModel* operator->() const { return Get(); }
    explicit operator bool() const { return mModel != nullptr; }

private:
    std::unique_ptr<TGenericCameraModel> mModel;
};

} // namespace Project
