// Choosing a lens's models for a shot that its profile may not have measured.
//
// Each kind of model is chosen on its own, from the records that have one. The focal length is bracketed first. On
// either side of it a second key is bracketed: the focus distance for geometry and fringes, the aperture for the
// vignette. Between two sides the models are blended; beyond the last measurement they are never extrapolated.
#pragma once

#include "correction/profiles/LensCameraProfiles.h"

namespace Project {

// The records at the nearest key below the target's, and at the nearest above. Records at the target's own key are
// all in `lower`, and then `upper` is empty. A record or a target that lacks the key brackets nothing.
struct Bracket {
    ShotKey key;
    ProfileList lower;
    ProfileList upper;
};

Bracket BracketByFocalLength(const ProfileList& records, const Shot& target);
Bracket BracketByFNumber(const ProfileList& records, const Shot& target);
Bracket BracketByFocusDistance(const ProfileList& records, const Shot& target);

using ClosenessOrder = bool (*)(const TCameraProfile& a, const TCameraProfile& b, const Shot& target);

ProfileList SortedByCloseness(ProfileList records, ClosenessOrder isCloser, const Shot& target);

// Each gives a record that holds nothing but the chosen models, and an empty one when there are none to be had.
TCameraProfile SelectGeometricModel(const ProfileList& records, const Shot& shot);
TCameraProfile SelectChromaticModels(const ProfileList& records, const Shot& shot);
TCameraProfile SelectVignetteModel(const ProfileList& records, const Shot& shot);

// Their second step, among records of one focal length.
TCameraProfile SelectGeometricByDistance(const ProfileList& records, const Shot& shot);
TCameraProfile SelectChromaticByDistance(const ProfileList& records, const Shot& shot);
TCameraProfile SelectVignetteByAperture(const ProfileList& records, const Shot& shot);

} // namespace Project
