// Completing a window of which only an inner rectangle holds real samples. The inner rectangle is in the coordinates of
// the descriptor's own, lies inside it and is not empty.
#pragma once

#include "pixels/PixAccess.h"
#include "pixels/kernels/SampleKernels.h"

namespace Orvalo {

// Every sample outside the inner rectangle becomes its plane's value.
void FillBorderConstant(const CPixAccess& window, const CRect& inner, PlaneValues values = {});

// Every sample outside the inner rectangle becomes the nearest one inside it.
void FillBorderReplicate(const CPixAccess& window, const CRect& inner);

} // namespace Orvalo
