/*
 * Answers what a profile record can correct, and builds its label for a menu. The tests build on
 * each other: whether the chromatic models count is settled first, then whether the kinds of the
 * models fit together, and validity and usability rest on both. Chromatic models count only as a
 * complete set of three, and a record without them can still be valid.
 */
#include "correction/profiles/CameraProfile.h"

#include "runtime/text/NumberText.h"

#include <functional>

using namespace Orvalo;

namespace Project {
namespace {

template <typename Test>
bool AllChromaticModels(const TCameraProfile& record, Test test)
{
    // A missing model fails the whole test, and is never passed to it.
    return std::ranges::all_of(kChromaticModels,
                               [&](auto model) { return record.*model && std::invoke(test, *(record.*model)); });
}

bool IsPolynomial(const TGenericCameraModel& model)
{
    return model.GetKind() == ModelKind::kRadial || model.GetKind() == ModelKind::kTangential;
}

const char* LabelKey(bool isFisheye, bool isRaw)
{
    if (isFisheye) {
        return isRaw ? "$$$/Aplanis/Dialog/FisheyeRawCorrectionProfilePopupStr=^0mm, f/^1, ^2m, fisheye/raw"
                     : "$$$/Aplanis/Dialog/FisheyeCorrectionProfilePopupStr=^0mm, f/^1, ^2m, fisheye";
    }
    return isRaw ? "$$$/Aplanis/Dialog/RawCorrectionProfilePopupStr=^0mm, f/^1, ^2m, raw"
                 : "$$$/Aplanis/Dialog/CorrectionProfilePopupStr=^0mm, f/^1, ^2m";
}

CString LabelNumber(float value, int32_t decimals)
{
    // Zero, negative numbers and what is not a number all show as dashes.
    return value > 0 ? RealToString(value, decimals, RealFormat::kShortest) : "--";
}

} // namespace

CString TCameraProfile::GetPopupLabel() const
{
    constexpr float kNearestShown = 0.01f;
    constexpr float kFarthestShown = 100;

    // The label keeps the fields as they are at the first request, so they have to be filled in
    // before it.
    if (mLabel.IsEmpty()) {
        // A distance of 0.004 becomes 0 and shows as dashes; 250 shows as 100.
        const float distance = FocusDistance < kNearestShown ? 0 : std::min(FocusDistance, kFarthestShown);
        mLabel = Localized(LabelKey(IsFisheyeSet(), DeveloProfile), LabelNumber(FocalLength, 1),
                           LabelNumber(GetDisplayFNumber(), 1), LabelNumber(distance, 2));
    }
    return mLabel;
}

bool TCameraProfile::HasGeometricCorrection() const
{
    return (geometricModel && geometricModel->HasValidParameters() && !geometricModel->IsIdentity()) ||
           HasChromaticModels();
}

bool TCameraProfile::HasChromaticModels() const
{
    // All three must be there and valid, and at least one must change something. The first test
    // has to stand beside the second, which alone would also hold for a missing model.
    return AllChromaticModels(*this, &TGenericCameraModel::HasValidParameters) &&
           !AllChromaticModels(*this, &TGenericCameraModel::IsIdentity);
}

bool TCameraProfile::HasVignetteModel() const
{
    return vignetteModel && vignetteModel->HasValidParameters() && !vignetteModel->IsIdentity();
}

bool TCameraProfile::HasValidChromaticKinds() const
{
    // HasChromaticModels has made sure that neither pointer is null. Green's kind is left to
    // IsSetOf.
    return !HasChromaticModels() || (IsPolynomial(*chromaticRedGreenModel) && IsPolynomial(*chromaticBlueGreenModel));
}

bool TCameraProfile::IsSetOf(ModelKind kind) const
{
    if (!geometricModel || geometricModel->GetKind() != kind)
        return false;
    // For a fisheye, the geometric and the green model are both fisheyes, while red and blue stay
    // polynomial.
    return !HasChromaticModels() || (chromaticGreenModel->GetKind() == kind && HasValidChromaticKinds());
}

bool TCameraProfile::IsValid() const
{
    return (IsSetOf(ModelKind::kRadial) || IsTangentialSet() || IsFisheyeSet()) && geometricModel->HasValidParameters();
}

bool TCameraProfile::IsUsable() const
{
    // Chromatic and vignette models are asked only if they would be applied; a neutral one cannot
    // make the record unusable.
    return geometricModel && geometricModel->IsUsable() &&
           (!HasChromaticModels() || AllChromaticModels(*this, &TGenericCameraModel::IsUsable)) &&
           (!HasVignetteModel() || vignetteModel->IsUsable());
}

} // namespace Project
