// The scale at which a corrected image just fills its frame: no uncovered margin, and no more cropping than needed.
#pragma once

#include "correction/pipeline/CorrectionTerms.h"

namespace Project {

enum class ScaleRounding {
    kNone,
    kSparePercent, // To whole percent, and one more.
};

// The mapping's own scale is ignored. A correction too strange to tell, or too strong to make up for, gives 1.
float ComputeAutoScale(PixelMapping mapping, Orvalo::CPoint size, ScaleRounding rounding);

} // namespace Project
