// Where the samples of one rectangle of a run of planes lie in memory. Like a span it is a view: it owns no sample,
// and holds until the pixmap is resized or the tile it points into is unlocked. A request that misses gives an empty
// descriptor.
#pragma once

#include "pixels/PlaneRange.h"
#include "runtime/Geometry.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Orvalo {

class CPixAccess {
public:
    bool IsEmpty() const { return mPlanes.empty() || mRect.IsEmpty(); }
    void Reset() { *this = {}; }

    // In the pixmap's coordinates.
    const CRect& GetRect() const { return mRect; }
    void SetRect(const CRect& rect) { mRect = rect; }
    int32_t GetWidth() const { return mRect.Width(); }
    int32_t GetHeight() const { return mRect.Height(); }

    int32_t GetRowBytes() const { return mRowBytes; }
    int64_t GetRowBits() const { return int64_t{mRowBytes} * 8; }
    void SetRowBytes(int32_t rowBytes) { mRowBytes = rowBytes; }

    int32_t GetBitsPerSample() const { return mBitsPerSample; }
    int32_t GetBytesPerSample() const { return mBitsPerSample / 8; }
    void SetBitsPerSample(int32_t bits) { mBitsPerSample = bits; }

    // Where the top-left sample starts inside its byte; 0 unless samples are narrower than a byte.
    int32_t GetBitOffset() const { return mBitOffset; }
    void SetBitOffset(int32_t bits) { mBitOffset = bits; }

    int32_t GetFirstPlane() const { return mFirstPlane; }
    int32_t GetPlaneCount() const { return static_cast<int32_t>(mPlanes.size()); }
    // Leaves every plane's address null.
    void SetPlanes(PlaneRange planes);

    // Planes count from the descriptor's first plane, and rows from its top.
    void SetPlane(int32_t plane, uint8_t* topLeft) { mPlanes[static_cast<size_t>(plane)] = topLeft; }
    template <typename Sample = uint8_t>
    Sample* GetPlane(int32_t plane) const
    {
        return GetRow<Sample>(plane, 0).data();
    }
    template <typename Sample = uint8_t>
    std::span<Sample> GetRow(int32_t plane, int32_t row) const
    {
        uint8_t* start = mPlanes[static_cast<size_t>(plane)] + ptrdiff_t{row} * mRowBytes;
        return {reinterpret_cast<Sample*>(start), static_cast<size_t>(GetWidth())};
    }

private:
    std::vector<uint8_t*> mPlanes;
    CRect mRect;
    int32_t mFirstPlane = 0;
    int32_t mRowBytes = 0;
    int32_t mBitsPerSample = 0;
    int32_t mBitOffset = 0;
};

} // namespace Orvalo
