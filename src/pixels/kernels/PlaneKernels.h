// Copying, filling and inverting rectangles of any kind of pixmap. Rectangles are in the pixmap's coordinates and are
// clipped to it. A pixmap of other than 8, 16 or 32 bits per sample is left as it is.
#pragma once

#include "pixels/Pixmap.h"
#include "pixels/kernels/SampleKernels.h"

namespace Orvalo {

// The two sides must not overlap. They need one depth and one size, and the source a plane for each of the
// destination's; otherwise the copy is refused with std::invalid_argument.
void CopyPixels(CPixmap& destination, const CPixmap& source, const CRect& destinationRect, const CRect& sourceRect,
                PlaneRange destinationPlanes = {}, PlaneRange sourcePlanes = {});

// Complements every bit, also of floating-point samples.
void InvertPixels(CPixmap& pixmap, const CRect& rect, PlaneRange planes = {});

// Each plane with a value of its own.
void FillPixels(CPixmap& pixmap, const CRect& rect, PlaneValues values, PlaneRange planes = {});
void FillPixmap(CPixmap& pixmap, PlaneValues values, PlaneRange planes = {});

// All planes of the range with one value.
void FillPixmapRect(CPixmap& pixmap, const CRect& rect, SampleValue value, PlaneRange planes = {});
void FillPixmapAll(CPixmap& pixmap, SampleValue value, PlaneRange planes = {});

// The same, for a caller that knows the depth.
void FillPixmapPlane8(CPixmap& pixmap, const CRect& rect, uint8_t value, PlaneRange planes = {});
void FillPixmapPlane16(CPixmap& pixmap, const CRect& rect, uint16_t value, PlaneRange planes = {});
void FillPixmapPlane32(CPixmap& pixmap, const CRect& rect, uint32_t value, PlaneRange planes = {});
void FillWholePixmapPlane8(CPixmap& pixmap, uint8_t value, PlaneRange planes = {});
void FillWholePixmapPlane16(CPixmap& pixmap, uint16_t value, PlaneRange planes = {});
void FillWholePixmapPlane32(CPixmap& pixmap, uint32_t value, PlaneRange planes = {});

} // namespace Orvalo
