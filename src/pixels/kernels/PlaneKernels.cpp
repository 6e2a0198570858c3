/*
 * Copies, inverts and fills rectangles of pixmaps, plane by plane. Each operation picks a row
 * kernel for the sample width and runs it over the pieces that an iterator yields, marking each as
 * dirty once it is written. A depth without a kernel makes the operation do nothing. The fill
 * functions all end in FillPixels, which takes its values by plane.
 */
#include "pixels/kernels/PlaneKernels.h"

#include "pixels/PixIterator.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace Orvalo {
namespace {

// All sizes come from the destination, so the source must have at least as many planes, rows and
// columns. The rows must not overlap, as memcpy requires.
template <typename Sample>
void CopyRows(const CPixAccess& destination, const CPixAccess& source)
{
    const size_t rowBytes = static_cast<size_t>(destination.GetWidth()) * sizeof(Sample);
    for (int32_t plane = 0; plane < destination.GetPlaneCount(); ++plane) {
        for (int32_t y = 0; y < destination.GetHeight(); ++y)
            std::memcpy(destination.GetRow(plane, y).data(), source.GetRow(plane, y).data(), rowBytes);
    }
}

template <typename Sample>
void FillRows(const CPixAccess& access, PlaneValues values)
{
    for (int32_t plane = 0; plane < access.GetPlaneCount(); ++plane) {
        const Sample value = GetPlaneValue<Sample>(values, plane);
        for (int32_t y = 0; y < access.GetHeight(); ++y)
            std::ranges::fill(access.GetRow<Sample>(plane, y), value);
    }
}

template <typename Sample>
void InvertRows(const CPixAccess& access)
{
    for (int32_t plane = 0; plane < access.GetPlaneCount(); ++plane) {
        for (int32_t y = 0; y < access.GetHeight(); ++y) {
            // Samples narrower than int are promoted by ~, and the cast keeps their own bits: 10
            // becomes 245 in 8 bits.
            for (Sample& sample : access.GetRow<Sample>(plane, y))
                sample = static_cast<Sample>(~sample);
        }
    }
}

// Named specialisations, so that ChooseKernel can be given one plain function for each sample
// width.
constexpr auto CopyRows8 = CopyRows<uint8_t>;
constexpr auto CopyRows16 = CopyRows<uint16_t>;
constexpr auto CopyRows32 = CopyRows<uint32_t>;
constexpr auto FillRows8 = FillRows<uint8_t>;
constexpr auto FillRows16 = FillRows<uint16_t>;
constexpr auto FillRows32 = FillRows<uint32_t>;
constexpr auto InvertRows8 = InvertRows<uint8_t>;
constexpr auto InvertRows16 = InvertRows<uint16_t>;
constexpr auto InvertRows32 = InvertRows<uint32_t>;

// Lets the action write to every piece of the iterator's first pixmap.
template <typename Action>
void WritePieces(CPixIterator& iterator, Action action)
{
    // The piece is marked after the action has written to it. Only pixmap 0 is marked, since a
    // copy merely reads its source, pixmap 1.
    iterator.Run([&action](CPixIterator& pieces) {
        action(pieces.GetAccess(0));
        pieces.MarkDirty(0);
        return true;
    });
}

int32_t CountPlanes(const CPixmap& pixmap, PlaneRange planes)
{
    return planes.ClampedTo(pixmap.GetPlaneCount()).count;
}

} // namespace

void CopyPixels(CPixmap& destination, const CPixmap& source, const CRect& destinationRect, const CRect& sourceRect,
                PlaneRange destinationPlanes, PlaneRange sourcePlanes)
{
    const auto copyRows = ChooseKernel(destination.GetBitsPerSample(), CopyRows8, CopyRows16, CopyRows32);
    // Comes before the check below, so a destination depth without a kernel returns quietly,
    // whatever the source is like.
    if (!copyRows)
        return;
    const int32_t planeCount = CountPlanes(destination, destinationPlanes);
    // The source may offer more planes than needed but not fewer: for a destination of three, four
    // will do and the fourth is ignored, while two throw. Depths must match because the kernel
    // copies bytes without converting them.
    if (source.GetBitsPerSample() != destination.GetBitsPerSample() || CountPlanes(source, sourcePlanes) < planeCount)
        throw std::invalid_argument("the source of a copy lacks the destination's depth or planes");

    // Source planes that nobody asks for are not paged in.
    sourcePlanes.count = planeCount;
    CPixIterator iterator(destination, source, destinationRect, sourceRect, destinationPlanes, sourcePlanes);
    // The source's access is fetched inside the lambda, at each call, so that it belongs to the
    // same step as the destination piece.
    WritePieces(iterator, [&](const CPixAccess& piece) { copyRows(piece, iterator.GetAccess(1)); });
}

void InvertPixels(CPixmap& pixmap, const CRect& rect, PlaneRange planes)
{
    if (const auto invertRows = ChooseKernel(pixmap.GetBitsPerSample(), InvertRows8, InvertRows16, InvertRows32)) {
        CPixIterator iterator(pixmap, rect, planes);
        WritePieces(iterator, invertRows);
    }
}

void FillPixels(CPixmap& pixmap, const CRect& rect, PlaneValues values, PlaneRange planes)
{
    if (const auto fillRows = ChooseKernel(pixmap.GetBitsPerSample(), FillRows8, FillRows16, FillRows32)) {
        CPixIterator iterator(pixmap, rect, planes);
        WritePieces(iterator, [&](const CPixAccess& piece) { fillRows(piece, values); });
    }
}

void FillPixmap(CPixmap& pixmap, PlaneValues values, PlaneRange planes)
{
    FillPixels(pixmap, pixmap.GetBounds(), values, planes);
}

void FillPixmapRect(CPixmap& pixmap, const CRect& rect, SampleValue value, PlaneRange planes)
{
    // One equal value for each plane that is really there: asking for planes 0 to 3 of a
    // three-plane pixmap makes three entries, not four.
    const std::vector<SampleValue> values(static_cast<size_t>(CountPlanes(pixmap, planes)), value);
    FillPixels(pixmap, rect, values, planes);
}

void FillPixmapAll(CPixmap& pixmap, SampleValue value, PlaneRange planes)
{
    FillPixmapRect(pixmap, pixmap.GetBounds(), value, planes);
}

// The width of the value does not choose the kernel here or in the variants below. That follows
// the pixmap's own bits per sample.
void FillPixmapPlane8(CPixmap& pixmap, const CRect& rect, uint8_t value, PlaneRange planes)
{
    FillPixmapRect(pixmap, rect, value, planes);
}

void FillPixmapPlane16(CPixmap& pixmap, const CRect& rect, uint16_t value, PlaneRange planes)
{
    FillPixmapRect(pixmap, rect, value, planes);
}

void FillPixmapPlane32(CPixmap& pixmap, const CRect& rect, uint32_t value, PlaneRange planes)
{
    FillPixmapRect(pixmap, rect, value, planes);
}

// The whole-pixmap variants differ from those above only in using the pixmap's bounds as the
// rectangle.
void FillWholePixmapPlane8(CPixmap& pixmap, uint8_t value, PlaneRange planes)
{
    FillPixmapAll(pixmap, value, planes);
}

void FillWholePixmapPlane16(CPixmap& pixmap, uint16_t value, PlaneRange planes)
{
    FillPixmapAll(pixmap, value, planes);
}

void FillWholePixmapPlane32(CPixmap& pixmap, uint32_t value, PlaneRange planes)
{
    FillPixmapAll(pixmap, value, planes);
}

} // namespace Orvalo
