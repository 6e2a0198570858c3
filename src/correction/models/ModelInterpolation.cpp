/*
 * Blends two normalized models parameter by parameter. The kinds of the two inputs pick the
 * result's type, and BlendAs then fills a new model of that type, counting a coefficient that an
 * input lacks as 0. Residuals and the values that SetupForImage derives are not blended, so a
 * blended camera model keeps their defaults and still has to be set up for an image.
 */
#include "correction/models/ModelInterpolation.h"

#include <concepts>

namespace Project {
namespace {

using Generic = TGenericCameraModel;
using Radial = TRadialDistortCameraModel;
using Tangential = TTangentialDistortCameraModel;
using Fisheye = TFisheyeCameraModel;

template <typename Real>
Real Blend(Real a, Real b, double t)
{
    return static_cast<Real>(a + (b - a) * t);
}

void BlendFrames(OpticalFrame& result, const OpticalFrame& a, const OpticalFrame& b, double t)
{
    for (const auto field :
         {&OpticalFrame::centerX, &OpticalFrame::centerY, &OpticalFrame::focalLengthX, &OpticalFrame::focalLengthY})
        result.*field = Blend(a.*field, b.*field, t);
}

// A coefficient that the model's kind lacks is 0.
template <typename Model>
float CoefficientOf(const Generic& model, float Model::*field)
{
    // A tangential model passes the cast to Radial, so its k1 to k3 are found too. A radial k1 of
    // 0.2 blended with a generic model at t = 0.25 gives 0.15.
    const auto* owner = dynamic_cast<const Model*>(&model);
    return owner ? owner->*field : 0;
}

template <typename Model>
std::unique_ptr<Generic> BlendAs(const Generic& a, const Generic& b, double t)
{
    auto result = std::make_unique<Model>();
    // The class in each member pointer, not Model, decides which cast CoefficientOf tries.
    const auto blend = [&](auto... fields) {
        (((*result).*fields = Blend(CoefficientOf(a, fields), CoefficientOf(b, fields), t)), ...);
    };

    BlendFrames(*result, a, b, t);
    blend(&Generic::scale, &Generic::amount);
    // Also true for Tangential, which therefore gets k1 to k3 here and p1 and p2 below.
    if constexpr (std::derived_from<Model, Radial>)
        blend(&Radial::k1, &Radial::k2, &Radial::k3);
    if constexpr (std::same_as<Model, Tangential>)
        blend(&Tangential::p1, &Tangential::p2);
    if constexpr (std::same_as<Model, Fisheye>)
        blend(&Fisheye::k1, &Fisheye::k2);
    return result;
}

} // namespace

std::unique_ptr<Generic> InterpolateCameraModels(const Generic* a, const Generic* b, double t)
{
    // Has to come first, since eitherIs dereferences both pointers.
    if (!a || !b)
        return a ? a->Clone() : b ? b->Clone() : nullptr;

    const auto eitherIs = [&](ModelKind kind) { return a->GetKind() == kind || b->GetKind() == kind; };
    // The tests run from the most particular kind down, so each later one can assume that neither
    // input is of a kind already handled.
    if (eitherIs(ModelKind::kFisheye))
        return a->GetKind() == b->GetKind() ? BlendAs<Fisheye>(*a, *b, t) : nullptr;
    if (eitherIs(ModelKind::kTangential))
        return BlendAs<Tangential>(*a, *b, t);
    if (eitherIs(ModelKind::kRadial))
        return BlendAs<Radial>(*a, *b, t);
    return BlendAs<Generic>(*a, *b, t);
}

std::optional<TVignetteModel> InterpolateVignetteModels(const std::optional<TVignetteModel>& a,
                                                        const std::optional<TVignetteModel>& b, double t)
{
    if (!a || !b)
        return a ? a : b;

    TVignetteModel result;
    BlendFrames(result, *a, *b, t);
    result.a1 = Blend(a->a1, b->a1, t);
    result.a2 = Blend(a->a2, b->a2, t);
    result.a3 = Blend(a->a3, b->a3, t);
    return result;
}

} // namespace Project
