// From planar 8-bit pixmaps to the interleaved bitmaps that Windows draws. A 32-bit offscreen pixel is the bytes blue,
// green, red and alpha, with the colours premultiplied wherever alpha is written. An 8-bit one is an index into a grey
// ramp that runs from white to black.
//
// Each rectangle is clipped to its pixmap, and what both have left, from their top-left corners, is converted.
#pragma once

#include "pixels/BasicPixmap.h"

namespace Orvalo {

// To an 8-bit offscreen.
void ConvertGrayToOffscreen(const CBasicPixmap& source, CBasicPixmap& offscreen, const CRect& sourceRect,
                            const CRect& offscreenRect);

// To a 32-bit offscreen.
void ConvertGrayAlphaToOffscreen(const CBasicPixmap& source, CBasicPixmap& offscreen, const CRect& sourceRect,
                                 const CRect& offscreenRect);
// Leaves the alpha bytes as they are.
void ConvertRgbToOffscreen(const CBasicPixmap& source, CBasicPixmap& offscreen, const CRect& sourceRect,
                           const CRect& offscreenRect);
void ConvertRgbaToOffscreen(const CBasicPixmap& source, CBasicPixmap& offscreen, const CRect& sourceRect,
                            const CRect& offscreenRect);

// Makes the mask's one plane the alpha of what the offscreen already holds.
void ApplyMaskToOffscreen(const CBasicPixmap& mask, CBasicPixmap& offscreen, const CRect& maskRect,
                          const CRect& offscreenRect);

} // namespace Orvalo
