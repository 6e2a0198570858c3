/*
 * Orders, compares and ranks profile records. Equivalence is built on the order: two records are
 * alike if neither comes before the other and their models match. Closeness to a shot also falls
 * back on the order when two records are equally close.
 */
#include "correction/profiles/CameraProfile.h"

namespace Project {
namespace {

bool HaveSameGeometry(const OwnedCameraModel& a, const OwnedCameraModel& b)
{
    // Two missing models are the same; a missing one and a present one are not.
    return a && b ? a->IsSameGeometry(*b) : !a && !b;
}

bool HaveSameChromaticModels(const TCameraProfile& a, const TCameraProfile& b)
{
    // Models that are incomplete, invalid or without effect count as none, so two such records
    // match whatever they hold.
    if (!a.HasChromaticModels() || !b.HasChromaticModels())
        return a.HasChromaticModels() == b.HasChromaticModels();
    return std::ranges::all_of(kChromaticModels, [&](auto model) { return HaveSameGeometry(a.*model, b.*model); });
}

bool HaveSameVignette(const std::optional<TVignetteModel>& a, const std::optional<TVignetteModel>& b)
{
    return a && b ? a->IsSameModel(*b) : !a && !b;
}

bool IsCloser(const TCameraProfile& a, const TCameraProfile& b, const Shot& target, const KeyPriority& keys)
{
    const auto order = CompareCloseness(a.GetMeasuredShot(), b.GetMeasuredShot(), target, keys);
    // The tie-break keeps the ranking independent of the sequence in which records are compared.
    return order < 0 || (order == 0 && a.IsOrderedBefore(b));
}

} // namespace

bool TCameraProfile::IsOrderedBefore(const TCameraProfile& other) const
{
    // Asking in both directions tells a tie from a later place; only a tie goes on to the
    // distance.
    if (*this < other)
        return true;
    if (other < *this)
        return false;
    // Distances that differ negligibly count as equal, and then raw decides.
    if (!IsNegligible(FocusDistance - other.FocusDistance))
        return FocusDistance < other.FocusDistance;
    // False for two records of the same sort, so that no record comes before itself.
    return DeveloProfile && !other.DeveloProfile;
}

bool TCameraProfile::IsEquivalentTo(const TCameraProfile& other) const
{
    return !IsOrderedBefore(other) && !other.IsOrderedBefore(*this) &&
           HaveSameGeometry(geometricModel, other.geometricModel) && HaveSameChromaticModels(*this, other) &&
           HaveSameVignette(vignetteModel, other.vignetteModel);
}

bool TCameraProfile::IsSameProfile(const TCameraProfile& other) const
{
    // The exact comparison is stricter than the order, which lets negligible differences pass.
    return FocusDistance == other.FocusDistance && IsEquivalentTo(other);
}

bool IsCloserByAperture(const TCameraProfile& a, const TCameraProfile& b, const Shot& target)
{
    return IsCloser(a, b, target, kApertureFirst);
}

bool IsCloserByFocusDistance(const TCameraProfile& a, const TCameraProfile& b, const Shot& target)
{
    return IsCloser(a, b, target, kDistanceFirst);
}

} // namespace Project
