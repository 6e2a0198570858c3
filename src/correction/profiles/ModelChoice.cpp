/*
 * Runs one selection algorithm for three kinds of model, each described by a Rules constant.
 * Select drops the records without the wanted model, brackets the focal length, and hands each
 * side to a second step, which goes through SelectWithin. The partial results are blended by the
 * shot's position between the two sides. Where a side is missing, the closest record's model is
 * copied instead.
 */
#include "correction/profiles/ModelChoice.h"

#include "correction/models/ModelInterpolation.h"

namespace Project {
namespace {

// What tells the choice of one kind of model from another's.
struct Rules {
    bool (TCameraProfile::*isCandidate)() const;
    ClosenessOrder isCloser;
    // Gives a record with the blend of just this kind of model.
    TCameraProfile (*blend)(const TCameraProfile& a, const TCameraProfile& b, double t);
};

// The result carries the model and nothing else of either record, not even the measured shot.
// Weights therefore have to come from the source records, never from a blend.
TCameraProfile BlendGeometry(const TCameraProfile& a, const TCameraProfile& b, double t)
{
    TCameraProfile result;
    result.geometricModel = InterpolateCameraModels(a.geometricModel.Get(), b.geometricModel.Get(), t);
    return result;
}

TCameraProfile BlendFringes(const TCameraProfile& a, const TCameraProfile& b, double t)
{
    TCameraProfile result;
    for (const auto model : kChromaticModels)
        result.*model = InterpolateCameraModels((a.*model).Get(), (b.*model).Get(), t);
    return result;
}

TCameraProfile BlendVignettes(const TCameraProfile& a, const TCameraProfile& b, double t)
{
    TCameraProfile result;
    result.vignetteModel = InterpolateVignetteModels(a.vignetteModel, b.vignetteModel, t);
    return result;
}

// The closeness order goes with the second key that the kind is bracketed by: focus distance for
// the first two, aperture for the vignette. Change one together with the other.
constexpr Rules kGeometry{&TCameraProfile::HasGeometricCorrection, IsCloserByFocusDistance, BlendGeometry};
constexpr Rules kFringes{&TCameraProfile::HasChromaticModels, IsCloserByFocusDistance, BlendFringes};
constexpr Rules kVignette{&TCameraProfile::HasVignetteModel, IsCloserByAperture, BlendVignettes};

float KeyOf(const TCameraProfile& record, ShotKey key)
{
    return record.GetMeasuredShot().*key;
}

// Gives 0 at the lower key and 1 at the upper one. A shot at 35 between records at 24 and 70 gets
// 11 / 46, about 0.24. The two keys must differ, or this divides by zero.
float WeightBetween(const TCameraProfile& lower, const TCameraProfile& upper, ShotKey key, const Shot& shot)
{
    return (shot.*key - KeyOf(lower, key)) / (KeyOf(upper, key) - KeyOf(lower, key));
}

ProfileList RecordsAt(std::optional<float> value, ShotKey key, ProfileList records)
{
    // The list is the function's own copy, so the caller's stays whole. No value at all empties
    // it, which is how a missing side of a bracket comes out.
    std::erase_if(records, [&](const TCameraProfile* record) {
        return !value || !IsKeyPresent(KeyOf(*record, key)) || !IsSameKey(KeyOf(*record, key), *value);
    });
    return records;
}

Bracket BracketBy(ShotKey key, const ProfileList& records, const Shot& target)
{
    const float wanted = target.*key;
    if (!IsKeyPresent(wanted))
        return {key, {}, {}};
    // An exact match ends the search here, so the loop below meets no record at the wanted key.
    // With records at 24, 35 and 70, a wanted 35 gives just those at 35, and a wanted 50 gives 35
    // below and 70 above.
    if (ProfileList exact = RecordsAt(wanted, key, records); !exact.empty())
        return {key, std::move(exact), {}};

    std::optional<float> below;
    std::optional<float> above;
    for (const TCameraProfile* record : records) {
        const float value = KeyOf(*record, key);
        if (value > wanted)
            above = std::min(value, above.value_or(value));
        else if (IsKeyPresent(value))
            below = std::max(value, below.value_or(value));
    }
    return {key, RecordsAt(below, key, records), RecordsAt(above, key, records)};
}

// The list must not be empty. The reference is to the record itself, not to the sorted list, so it
// outlives that temporary.
const TCameraProfile& Closest(const ProfileList& records, const Shot& shot, const Rules& rules)
{
    return *SortedByCloseness(records, rules.isCloser, shot).front();
}

TCameraProfile CopyClosest(const ProfileList& records, const Shot& shot, const Rules& rules)
{
    // Blending with no model copies a model as it is.
    return records.empty() ? TCameraProfile() : rules.blend(Closest(records, shot, rules), TCameraProfile(), 0);
}

TCameraProfile SelectWithin(const Bracket& bracket, const ProfileList& records, const Shot& shot, const Rules& rules)
{
    const auto& [key, lower, upper] = bracket;
    // Either the shot lacks this key or no record has it, so closeness alone decides among all the
    // records.
    if (lower.empty() && upper.empty())
        return CopyClosest(records, shot, rules);
    // One side alone means an exact match or a shot beyond the measured range; the nearest model
    // is taken unchanged.
    if (lower.empty() || upper.empty())
        return CopyClosest(lower.empty() ? upper : lower, shot, rules);

    const TCameraProfile& below = Closest(lower, shot, rules);
    const TCameraProfile& above = Closest(upper, shot, rules);
    return rules.blend(below, above, WeightBetween(below, above, key, shot));
}

TCameraProfile Select(ProfileList candidates, const Shot& shot, const Rules& rules,
                      TCameraProfile (&selectAtOneFocalLength)(const ProfileList&, const Shot&))
{
    // Filtering comes before bracketing, so that a record without this model cannot form a side.
    // If geometry is measured at 24, 35 and 70 but the vignette only at 24 and 70, a shot at 35
    // copies the geometry and blends the vignette.
    std::erase_if(candidates, [&](const TCameraProfile* record) { return !(record->*rules.isCandidate)(); });

    const auto [key, shorter, longer] = BracketByFocalLength(candidates, shot);
    if (shorter.empty() && longer.empty())
        return CopyClosest(candidates, shot, rules);
    if (shorter.empty() || longer.empty())
        return selectAtOneFocalLength(shorter.empty() ? longer : shorter, shot);

    // Any record of a side can supply its focal length, since a side holds one focal length only.
    return rules.blend(selectAtOneFocalLength(shorter, shot), selectAtOneFocalLength(longer, shot),
                       WeightBetween(*shorter.front(), *longer.front(), key, shot));
}

} // namespace

Bracket BracketByFocalLength(const ProfileList& records, const Shot& target)
{
    return BracketBy(&Shot::focalLength, records, target);
}

Bracket BracketByFNumber(const ProfileList& records, const Shot& target)
{
    return BracketBy(&Shot::apertureValue, records, target);
}

Bracket BracketByFocusDistance(const ProfileList& records, const Shot& target)
{
    return BracketBy(&Shot::distance, records, target);
}

ProfileList SortedByCloseness(ProfileList records, ClosenessOrder isCloser, const Shot& target)
{
    SortByCloseness(records, [&](const auto* a, const auto* b) { return isCloser(*a, *b, target); });
    return records;
}

TCameraProfile SelectGeometricModel(const ProfileList& records, const Shot& shot)
{
    return Select(records, shot, kGeometry, SelectGeometricByDistance);
}

TCameraProfile SelectChromaticModels(const ProfileList& records, const Shot& shot)
{
    return Select(records, shot, kFringes, SelectChromaticByDistance);
}

TCameraProfile SelectVignetteModel(const ProfileList& records, const Shot& shot)
{
    return Select(records, shot, kVignette, SelectVignetteByAperture);
}

// This and the two functions below do not filter: the records must already have the model, as
// those that Select passes on do.
TCameraProfile SelectGeometricByDistance(const ProfileList& records, const Shot& shot)
{
    return SelectWithin(BracketByFocusDistance(records, shot), records, shot, kGeometry);
}

TCameraProfile SelectChromaticByDistance(const ProfileList& records, const Shot& shot)
{
    return SelectWithin(BracketByFocusDistance(records, shot), records, shot, kFringes);
}

TCameraProfile SelectVignetteByAperture(const ProfileList& records, const Shot& shot)
{
    return SelectWithin(BracketByFNumber(records, shot), records, shot, kVignette);
}

} // namespace Project
