// The manual distortion. With radii in units of the way from the centre to the farthest corner, it takes the pixel at
// r from k r + (1 - k) r^3, so the corner stays put. The settings hold k as coefficient 3, and 1 - k as coefficient 1.
#include "correction/pipeline/ImageHub.h"
#include "correction/pipeline/Result.h"
#include "correction/pipeline/loops/Positions.h"

using namespace Orvalo;

namespace Project {
namespace {

// At k = 0 the middle of the image would be one pixel, so the amount's negative half stops just short of it.
constexpr float kNegativeReach = 0.98f;
constexpr float kSmallestK = 0.02f;
constexpr float kLargestK = 2;

// Any k but 1 would do: a source radius is linear in k, so two mappings tell it for all.
constexpr float kProbeK = 0.5f;

void SetCoefficients(PCorrectionSettings& settings, double k)
{
    settings.distortCoefficient[1] = static_cast<float>(1 - k);
    settings.distortCoefficient[3] = static_cast<float>(k);
}

} // namespace

void PResult::AmountToCoefficients(PCorrectionSettings& settings)
{
    const float amount = GetFraction(settings.distortAmount);
    SetCoefficients(settings, 1.0 + (amount < 0 ? amount * kNegativeReach : amount));
}

void PResult::BeginDistortDrag(CFloatPoint point)
{
    SetupFromSettings();
    mDrag = {GetSourceRadius(mTerms.mapping, point), GetMappingWithDistortion(1), GetMappingWithDistortion(kProbeK)};
}

void PResult::SolveAmountFromDrag(CFloatPoint point)
{
    if (!mDrag)
        return;
    const double undistorted = GetSourceRadius(mDrag->undistorted, point);
    const double radiusPerK = (GetSourceRadius(mDrag->probe, point) - undistorted) / (kProbeK - 1);
    // No k moves the centre or the farthest corner.
    if (radiusPerK == 0)
        return;

    const double k = 1 + (mDrag->grabbedRadius - undistorted) / radiusPerK;
    if (k > kSmallestK && k < kLargestK) {
        PCorrectionSettings& settings = mHub.GetRun().GetSettings();
        settings.distortCoefficient = {};
        SetCoefficients(settings, k);
        settings.distortAmount = static_cast<float>((k > 1 ? k - 1 : (k - 1) / kNegativeReach) * 100);
    }
}

// All else stays as in the last set-up, the automatic scale included.
PixelMapping PResult::GetMappingWithDistortion(float k) const
{
    PCorrectionSettings settings = mHub.GetRun().GetSettings();
    SetCoefficients(settings, k);
    PixelMapping mapping = DeriveTermsFrom(settings).mapping;
    mapping.projection = mTerms.mapping.projection;
    return mapping;
}

double PResult::GetSourceRadius(const PixelMapping& mapping, CFloatPoint fromMiddle) const
{
    const CFloatPoint size = ConvertPointToFloat(GetBounds().Size());
    const CFloatPoint imageSize = ConvertPointToFloat(mHub.GetImageRect().Size());
    const float reduction = std::max(size.x / imageSize.x, size.y / imageSize.y);
    const CFloatPoint pixel{fromMiddle.x * reduction + size.x / 2, fromMiddle.y * reduction + size.y / 2};
    const CFloatPoint fromCenter = MapPosition(mapping, pixel).Green().At(0) - mapping.projection.center;
    return std::hypot(double{fromCenter.x}, double{fromCenter.y});
}

} // namespace Project
