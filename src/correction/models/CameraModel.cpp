/*
 * Derives the coefficients of several lens models and packs them into mappings that carry a point
 * from one position to another. SetupForImage has to run first, because it converts the parameters
 * to pixels and fills the coefficients that GetMapping reads. Derived models extend the base's
 * derivation and comparisons with their own terms. The profile-only mappings leave out the manual
 * amount but keep the scale.
 */
#include "correction/models/CameraModel.h"

#include <utility>

using namespace Orvalo;

namespace Project {
namespace {

CFloatPoint Apply(const LensMapping& mapping, CFloatPoint point)
{
    const Position<double> from{point.x, point.y};
    // The visit picks the Map overload for the model held in the variant. The calculation runs in
    // double and is narrowed to float only at the end.
    const Position<double> to = std::visit([&](const auto& terms) { return Map(terms, from); }, mapping);
    return {static_cast<float>(to.x), static_cast<float>(to.y)};
}

} // namespace

std::unique_ptr<TGenericCameraModel> TGenericCameraModel::Clone() const
{
    // Each derived model overrides this with its own type, since copying through the base type
    // would slice off its extra terms.
    return std::make_unique<TGenericCameraModel>(*this);
}

bool TGenericCameraModel::IsIdentity() const
{
    // Invalid parameters never count as an identity, even with a scale of 1 and an amount of 0.
    return HasValidParameters() && IsNegligible(scale - 1) && IsNegligible(amount);
}

bool TGenericCameraModel::IsSameGeometry(const TGenericCameraModel& other) const
{
    // The kind is compared too, because equal shared parameters give different mappings in
    // different models.
    return GetKind() == other.GetKind() && IsWithin(kEpsilon, other) &&
           IsNegligible(residualMeanError - other.residualMeanError) &&
           IsNegligible(residualStandardDeviation - other.residualStandardDeviation);
}

void TGenericCameraModel::SetScaleAndAmount(float newScale, float newAmount)
{
    // Only stores the two values. The coefficients keep their old state until DeriveCoefficients
    // runs again.
    scale = newScale;
    amount = newAmount;
}

void TGenericCameraModel::SetupForImage(const ImageFormat& image)
{
    const Reach reach = ConvertToPixels(image);
    // Must precede DeriveCoefficients, which divides by it.
    maxRadiusSquared = RadiusSquaredOf(reach);
    DeriveCoefficients(reach);
}

void TGenericCameraModel::DeriveCoefficients(Reach)
{
    coefficient0 = scale;
    // Multiplied by the largest squared radius, this gives the amount back: an amount of 0.1 and a
    // largest square of 0.25 give 0.4, and 0.4 * 0.25 is 0.1.
    coefficient1 = amount / maxRadiusSquared;
}

LensMapping TGenericCameraModel::GetMapping() const
{
    return RadialMapping{FrameTerms::Of(*this), coefficient0, coefficient1, 0, 0};
}

LensMapping TGenericCameraModel::GetProfileOnlyMapping() const
{
    // This model has no distortion terms of its own, so without the amount only the scale remains.
    return RadialMapping{FrameTerms::Of(*this), scale, 0, 0, 0};
}

CFloatPoint TGenericCameraModel::MapPoint(CFloatPoint point) const
{
    return Apply(GetMapping(), point);
}

CFloatPoint TGenericCameraModel::MapPointProfileOnly(CFloatPoint point) const
{
    return Apply(GetProfileOnlyMapping(), point);
}

// Radial

std::unique_ptr<TGenericCameraModel> TRadialDistortCameraModel::Clone() const
{
    return std::make_unique<TRadialDistortCameraModel>(*this);
}

bool TRadialDistortCameraModel::IsIdentity() const
{
    return TGenericCameraModel::IsIdentity() && IsNegligible(k1) && IsNegligible(k2) && IsNegligible(k3);
}

bool TRadialDistortCameraModel::IsSameModel(const TRadialDistortCameraModel& other) const
{
    return IsSameGeometry(other) && IsNegligible(k1 - other.k1) && IsNegligible(k2 - other.k2) &&
           IsNegligible(k3 - other.k3);
}

void TRadialDistortCameraModel::DeriveCoefficients(Reach reach)
{
    // The base assigns coefficient1, so k1 has to be added afterwards or it would be overwritten.
    TGenericCameraModel::DeriveCoefficients(reach);
    coefficient1 += k1;
}

RadialMapping TRadialDistortCameraModel::GetRadialMapping() const
{
    return {FrameTerms::Of(*this), coefficient0, coefficient1, k2, k3};
}

RadialMapping TRadialDistortCameraModel::GetProfileOnlyRadialMapping() const
{
    // The scale weights every term here, whereas GetRadialMapping passes k2 and k3 on as they are.
    // With a scale of 0.5 and a k1 of 0.2, the second coefficient is 0.1 here, but 0.2 plus the
    // amount's share there.
    const double weight = scale;
    return {FrameTerms::Of(*this), weight, weight * k1, weight * k2, weight * k3};
}

// Tangential

std::unique_ptr<TGenericCameraModel> TTangentialDistortCameraModel::Clone() const
{
    return std::make_unique<TTangentialDistortCameraModel>(*this);
}

bool TTangentialDistortCameraModel::IsIdentity() const
{
    return TRadialDistortCameraModel::IsIdentity() && IsNegligible(p1) && IsNegligible(p2);
}

bool TTangentialDistortCameraModel::IsSameModel(const TTangentialDistortCameraModel& other) const
{
    return TRadialDistortCameraModel::IsSameModel(other) && IsNegligible(p1 - other.p1) && IsNegligible(p2 - other.p2);
}

void TTangentialDistortCameraModel::Transpose()
{
    TRadialDistortCameraModel::Transpose();
    // The two terms belong to different axes, so they trade places when the axes do.
    std::swap(p1, p2);
}

TangentialMapping TTangentialDistortCameraModel::Decentered(const RadialMapping& radial, double weight) const
{
    // The weight applies to the four tangential terms only. The radial part passes through
    // unchanged and must already carry any weight of its own.
    return {radial, weight * p1, weight * p2, weight * (p2 * focalLengthX), weight * (p1 * focalLengthY)};
}

// Fisheye

std::unique_ptr<TGenericCameraModel> TFisheyeCameraModel::Clone() const
{
    return std::make_unique<TFisheyeCameraModel>(*this);
}

// Even without distortion terms the model turns the lens's equidistant projection into a perspective one.
bool TFisheyeCameraModel::IsIdentity() const
{
    return false;
}

bool TFisheyeCameraModel::IsSameModel(const TFisheyeCameraModel& other) const
{
    return IsSameGeometry(other) && IsNegligible(k1 - other.k1) && IsNegligible(k2 - other.k2);
}

void TFisheyeCameraModel::DeriveCoefficients(Reach reach)
{
    // The geometric mean gives one focal length for both axes: 400 and 900 give 600.
    meanFocalLength = std::sqrt(focalLengthX * focalLengthY);
    // The angle off the axis at the farthest corner. A reach of 1000 by 750 is 1250 long, and with
    // a mean focal length of 1250 the angle is atan(1), about 0.785.
    maxAngle = std::atan(std::hypot(reach.x, reach.y) / meanFocalLength);
    // At the farthest corner, scale - 1 and amount are each added to the angle term as they stand.
    coefficient0 = (scale - 1) / maxAngle + 1;
    // With a maxAngle of 0.5, a scale of 1.1 makes coefficient0 1.2, and 1.2 * 0.5 is 0.6, the
    // angle plus 0.1. An amount of 0.05 adds 0.4 here, which times the angle's cube, 0.125, is
    // 0.05 again.
    coefficient1 = amount / (maxAngle * maxAngle * maxAngle) + k1;
}

LensMapping TFisheyeCameraModel::GetMapping() const
{
    // The mean focal length and both coefficients come from DeriveCoefficients, so the mapping is
    // only meaningful once that has run.
    return FisheyeMapping{.centerX = centerX,
                          .centerY = centerY,
                          .focalLengthX = focalLengthX,
                          .focalLengthY = focalLengthY,
                          .inverseMeanFocal = 1 / meanFocalLength,
                          .c0 = coefficient0,
                          .c1 = coefficient1,
                          .c2 = k2};
}

} // namespace Project
