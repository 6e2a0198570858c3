/*
 * Holds the size, origin and offset arithmetic common to both kinds of pixmap, leaving storage to
 * ResizeStorage.
 */
#include "pixels/Pixmap.h"

#include "pixels/kernels/PlaneKernels.h"

namespace Orvalo {
namespace {

CPoint NotNegative(CPoint size)
{
    return {std::max(size.x, 0), std::max(size.y, 0)};
}

} // namespace

CPixmap::CPixmap(int32_t bitsPerSample, CPoint size, int32_t planeCount)
    : mSize(NotNegative(size)), mBitsPerSample(bitsPerSample), mPlaneCount(std::max(planeCount, 0))
{
}

void CPixmap::SetSize(int32_t width, int32_t height)
{
    const CPoint size = NotNegative({width, height});
    if (size == mSize)
        return;
    // If this throws, mSize is still the old size, and in SetBounds the origin is not moved
    // either.
    ResizeStorage(size);
    mSize = size;
}

void CPixmap::SetBounds(const CRect& bounds)
{
    SetSizePoint(bounds.Size());
    SetOrigin(bounds.TopLeft());
}

void CPixmap::Reset()
{
    SetBounds({});
}

void CPixmap::Erase()
{
    FillPixmapAll(*this, 0);
}

int64_t CPixmap::GetBitOffsetInTile(CPoint inTile) const
{
    return int64_t{mBitsPerSample} * inTile.x + GetTileRowBits() * inTile.y;
}

int64_t CPixmap::GetByteOffsetInTile(CPoint inTile) const
{
    // Widened before multiplying, so large tiles do not overflow. With 2-byte samples and 256-byte
    // rows, (3, 2) gives 6 + 512 = 518.
    return int64_t{GetBytesPerSample()} * inTile.x + int64_t{GetTileRowBytes()} * inTile.y;
}

} // namespace Orvalo
