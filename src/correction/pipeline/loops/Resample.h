// The pixels of one tile of the result. Each channel is sampled bilinearly at its own place in the source, multiplied
// by the vignette's gain, if there is one, with a dither against banding, and truncated. A pixel with any channel
// outside the source's window is uncovered, and gets the fill.
#pragma once

#include "correction/pipeline/CorrectionTerms.h"
#include "correction/pipeline/loops/InstructionSet.h"
#include "pixels/PixAccess.h"

namespace Project {

// Both descriptors have the result's planes.
struct TileJob {
    const CorrectionTerms& terms;
    Orvalo::CPoint imageOrigin;
    const Orvalo::CPixAccess& source;      // At least 2 x 2.
    const Orvalo::CPixAccess& destination; // At most a tile wide.
    InstructionSet instructionSet = GetBestInstructionSet();
};

// Does nothing for a format other than grey or RGB at 8 or 16 bits.
void Resample(const TileJob& job, const PixelFormat& format);

} // namespace Project
