/*
 * Computes where samples lie in a pixmap held as one tile, and how much memory it needs.
 * GetRowBytesFor sets the padded row length on which the plane stride, the data size and the
 * addresses in a descriptor all rest, so these agree only while they share it.
 */
#include "pixels/BasicPixmap.h"

#include "runtime/errors/SystemError.h"

#include <limits>

namespace Orvalo {

CBasicPixmap::CBasicPixmap(int32_t bitsPerSample, CPoint size, int32_t planeCount, int32_t rowAlignment)
    : CPixmap(bitsPerSample, size, planeCount), mRowAlignment(std::max(rowAlignment, 1))
{
}

CPixAccess CBasicPixmap::GetAccessAt(CPoint position, CPoint size, PlaneRange planes) const
{
    CPixAccess access;
    planes = planes.ClampedTo(GetPlaneCount());
    if (planes.count < 1)
        return access;

    const CPoint rest = GetSize() - position;
    access.SetRect(CRect::At(GetOrigin() + position, {size.x < 1 ? rest.x : size.x, size.y < 1 ? rest.y : size.y}));
    access.SetRowBytes(GetTileRowBytes());
    access.SetBitsPerSample(GetBitsPerSample());
    access.SetPlanes(planes);

    // The offset is split into whole bytes and a remainder: 13 bits become 1 byte in each plane's
    // address and a bit offset of 5.
    const int64_t bit = GetBitOffsetInTile(position);
    access.SetBitOffset(static_cast<int32_t>(bit % 8));
    for (int32_t i = 0; i < planes.count; ++i)
        access.SetPlane(i, GetBaseAddress() + (planes.first + i) * GetPlaneStrideBytes() + bit / 8);
    return access;
}

CPixAccess CBasicPixmap::GetAccessInRect(const CRect& rect, PlaneRange planes) const
{
    const CRect inside = rect.Intersection(GetBounds());
    return inside.IsEmpty() ? CPixAccess{} : GetAccessAt(inside.TopLeft() - GetOrigin(), inside.Size(), planes);
}

int32_t CBasicPixmap::GetTileRowBytes() const
{
    return static_cast<int32_t>(GetRowBytesFor(GetWidth()));
}

int32_t CBasicPixmap::GetPlaneStrideBytes() const
{
    return GetPlaneCount() < 2 ? 0 : GetTileRowBytes() * GetHeight();
}

size_t CBasicPixmap::GetDataSizeFor(CPoint size) const
{
    const auto checked = [](int64_t bytes) {
        if (bytes > std::numeric_limits<int32_t>::max())
            throw CSystemError(CSystemError::kOutOfMemory);
        return bytes;
    };
    // Checking after each multiplication keeps the next one within 64 bits, since both of its
    // factors then fit in 31.
    const int64_t planeBytes = checked(checked(GetRowBytesFor(size.x)) * size.y);
    return static_cast<size_t>(checked(planeBytes * GetPlaneCount()));
}

int64_t CBasicPixmap::GetRowBytesFor(int32_t width) const
{
    // Rounds up twice, to whole bytes and then to the alignment. 13 samples of 1 bit take 2 bytes,
    // which an alignment of 4 pads to 4.
    const int64_t bytes = (int64_t{GetBitsPerSample()} * width + 7) / 8;
    return (bytes + mRowAlignment - 1) / mRowAlignment * mRowAlignment;
}

} // namespace Orvalo
