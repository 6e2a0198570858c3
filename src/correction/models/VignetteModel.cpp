/*
 * Turns a measured fall-off into gains at pixels. SetupForImage derives the reciprocal series and
 * the corner radius, GetTerms packs them with the frame, and the Eval methods feed those terms to
 * the shared formulas. They therefore need SetupForImage first, and points in pixels.
 */
#include "correction/models/VignetteModel.h"

using namespace Orvalo;

namespace Project {

bool TVignetteModel::IsIdentity() const
{
    // With these all negligible the gain is about 1 whatever the exponent and falloff.
    return HasValidParameters() && IsNegligible(strength) && IsNegligible(a1) && IsNegligible(a2) && IsNegligible(a3);
}

bool TVignetteModel::IsSameModel(const TVignetteModel& other) const
{
    constexpr double kTolerance = std::numeric_limits<double>::epsilon();
    const auto agrees = [&](double TVignetteModel::*field) {
        return std::abs(this->*field - other.*field) <= kTolerance;
    };
    return IsWithin(kTolerance, other) && agrees(&TVignetteModel::a1) && agrees(&TVignetteModel::a2) &&
           agrees(&TVignetteModel::a3) && agrees(&TVignetteModel::exponent) &&
           IsNegligible(residualMeanError - other.residualMeanError);
}

void TVignetteModel::SetupForImage(const ImageFormat& image)
{
    // The reciprocal is cut off after r^8. With a1 = -0.5 alone, the b are 0.5, 0.25, 0.125 and
    // 0.0625, giving 1.9375 at r = 1 where the exact value is 2.
    const double a1Squared = a1 * a1;
    b1 = -a1;
    b2 = a1Squared - a2;
    b3 = -(a1Squared * a1 - 2 * a1 * a2 + a3);
    b4 = a2 * a2 + a1Squared * a1Squared + 2 * a1 * a3 - 3 * a1Squared * a2;

    // The radius needs the focal lengths in pixels, so the conversion goes first.
    const Reach reach = ConvertToPixels(image);
    maxRadiusSquared = RadiusSquaredOf(reach);
}

VignetteTerms TVignetteModel::GetTerms() const
{
    return {FrameTerms::Of(*this), b1, b2, b3, b4, exponent, strength, falloff, maxRadiusSquared};
}

double TVignetteModel::RadiusSquaredAt(CFloatPoint point) const
{
    return RayThrough<double>(FrameTerms::Of(*this), {point.x, point.y}).radiusSquared;
}

float TVignetteModel::EvalVignetteGain(CFloatPoint point) const
{
    return static_cast<float>(ProfileGain(GetTerms(), RadiusSquaredAt(point)));
}

float TVignetteModel::EvalVignetteGainBrighten(CFloatPoint point) const
{
    return static_cast<float>(BrighteningGain(GetTerms(), RadiusSquaredAt(point)));
}

float TVignetteModel::EvalVignetteGainDarken(CFloatPoint point) const
{
    return static_cast<float>(DarkeningGain(GetTerms(), RadiusSquaredAt(point)));
}

} // namespace Project
