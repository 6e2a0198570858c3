// What happens to a tile's pixels on their way to the screen. The pixmaps here lie in preview coordinates, and hold one
// grey or three colour planes and then the transparency, at 8 or 16 bits.
#pragma once

#include "correction/CorrectionSettings.h"
#include "pixels/MemoryPixmap.h"

namespace Project {

// Draws the alignment grid, if the settings show it: opaque, and spaced in preview pixels at any zoom.
void DrawGrid(Orvalo::CBasicPixmap& pixels, const PCorrectionSettings& settings);

Orvalo::CMemoryPixmap ReduceTo8Bits(const Orvalo::CBasicPixmap& pixels);

// Fades 32-bit display pixels towards white, by the transparency of the pixmap that they show.
void CompositeOverWhite(const Orvalo::CPixAccess& display, const Orvalo::CBasicPixmap& pixels);

} // namespace Project
