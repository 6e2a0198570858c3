// The user's lens defaults: for a camera, a lens and a shot, the correction that was chosen for them.
//
// They live in one file, which each operation opens and closes again. Records are appended, and a deleted one keeps
// its place. The header counts a record only once it is whole, so an interrupted write costs no other default.
#pragma once

#include "correction/profiles/ExifPart.h"

namespace Project {

class PCorrectionRun;

class PCorrectionDataBase {
public:
    enum class Lookup {
        kSameShot,     // only tells whether this very shot has a default
        kApplyClosest, // takes the lens's default for the closest shot into the run's settings
    };

    explicit PCorrectionDataBase(PCorrectionRun& run) : mRun(run) {}

    // None of these raises: when the file cannot be read or written, the answer is false.

    // Stores the run's settings, in place of an earlier default for the same shot.
    bool StoreForCamera(const TExifPart& camera);
    bool FindForCamera(const TExifPart& camera, Lookup lookup);
    // For every shot. True also when there was nothing to delete.
    bool DeleteForCamera(const TExifPart& camera);

private:
    PCorrectionRun& mRun;
};

} // namespace Project
