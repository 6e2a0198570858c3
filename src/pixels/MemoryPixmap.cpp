/*
 * Sizes the pixmap's memory block at construction and on each resize, from the byte count that
 * CBasicPixmap works out for all planes.
 */
#include "pixels/MemoryPixmap.h"

namespace Orvalo {

CMemoryPixmap::CMemoryPixmap(int32_t bitsPerSample, CPoint size, int32_t planeCount, int32_t rowAlignment,
                             size_t quantum)
    : CBasicPixmap(bitsPerSample, size, planeCount, rowAlignment), mQuantum(quantum)
{
    ReserveData(GetDataSizeFor(GetSize()));
}

CMemoryPixmap::CMemoryPixmap(const CRect& bounds, int32_t bitsPerSample, int32_t planeCount, int32_t rowAlignment,
                             size_t quantum)
    : CMemoryPixmap(bitsPerSample, bounds.Size(), planeCount, rowAlignment, quantum)
{
    SetOrigin(bounds.TopLeft());
}

void CMemoryPixmap::Reset()
{
    CBasicPixmap::Reset();
    FreeData();
}

void CMemoryPixmap::ResizeStorage(CPoint size)
{
    ReserveData(GetDataSizeFor(size));
}

void CMemoryPixmap::ReserveData(size_t bytes)
{
    // With a quantum of 4096, a request for 5000 bytes reserves 8192, and a later one for 6000
    // leaves the block as it is.
    if (mQuantum == 0)
        mData.SetSize(bytes);
    else if (bytes > mData.GetSize())
        mData.SetSize((bytes + mQuantum - 1) / mQuantum * mQuantum);
}

} // namespace Orvalo
