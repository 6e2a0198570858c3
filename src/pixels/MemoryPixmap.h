// A pixmap that owns its samples, in one block of ordinary memory. They are not cleared.
#pragma once

#include "pixels/BasicPixmap.h"
#include "runtime/memory/Block.h"

namespace Orvalo {

class CMemoryPixmap : public CBasicPixmap {
public:
    // With a quantum the block only ever grows, in steps of that many bytes; with 0 it always fits exactly.
    CMemoryPixmap(int32_t bitsPerSample, CPoint size, int32_t planeCount, int32_t rowAlignment = kDefaultRowAlignment,
                  size_t quantum = 0);
    CMemoryPixmap(const CRect& bounds, int32_t bitsPerSample, int32_t planeCount,
                  int32_t rowAlignment = kDefaultRowAlignment, size_t quantum = 0);
    CMemoryPixmap(const CMemoryPixmap&) = default;

    void Reset() override;
    uint8_t* GetBaseAddress() const override { return mData.GetData(); }
    size_t GetReservedBytes() const { return mData.GetSize(); }

private:
    void ResizeStorage(CPoint size) override;
    void ReserveData(size_t bytes);
    void FreeData() { mData.Clear(); }

    // Samples are reached through views, which do not carry the pixmap's constness.
    mutable CMemoryBlock mData;
    size_t mQuantum;
};

} // namespace Orvalo
