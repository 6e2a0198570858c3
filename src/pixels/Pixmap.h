// A rectangle of pixels, stored as one plane per channel of 8-bit, 16-bit or floating-point samples.
//
// Every pixmap describes itself as a grid of tiles anchored at its origin, so that the same code serves one held in a
// single piece (CBasicPixmap) and one paged through the virtual heap (CVirtualPixmap). The samples of either kind are
// reached through a CPixWindow or a CPixIterator.
#pragma once

#include "pixels/PlaneRange.h"
#include "runtime/Geometry.h"

namespace Orvalo {

class CPixmap {
public:
    virtual ~CPixmap() = default;

    CPoint GetOrigin() const { return mOrigin; }
    // Moves the pixmap with its samples.
    void SetOrigin(CPoint origin) { mOrigin = origin; }
    void SetOriginXY(int32_t x, int32_t y) { SetOrigin({x, y}); }

    CPoint GetSize() const { return mSize; }
    int32_t GetWidth() const { return mSize.x; }
    int32_t GetHeight() const { return mSize.y; }
    // After a change of size the samples are unspecified; after a failure the size is the old one.
    void SetSize(int32_t width, int32_t height);
    void SetSizePoint(CPoint size) { SetSize(size.x, size.y); }

    CRect GetBounds() const { return CRect::At(mOrigin, mSize); }
    void SetBounds(const CRect& bounds);

    // Makes the pixmap empty, at the origin.
    virtual void Reset();
    // Sets every sample to 0.
    void Erase();

    int32_t GetPlaneCount() const { return mPlaneCount; }
    int32_t GetBitsPerSample() const { return mBitsPerSample; }
    int32_t GetBytesPerSample() const { return mBitsPerSample / 8; }

    virtual int32_t GetTileWidth() const = 0;
    virtual int32_t GetTileHeight() const = 0;
    virtual int32_t GetTileRowBytes() const = 0;
    virtual int64_t GetTileRowBits() const { return int64_t{GetTileRowBytes()} * 8; }
    // From one plane of a tile to the next; 0 when the planes are not in one piece.
    virtual int32_t GetPlaneStrideBytes() const = 0;
    int64_t GetPlaneStrideBits() const { return int64_t{GetPlaneStrideBytes()} * 8; }

    virtual int32_t GetTileColumn(int32_t x) const = 0;
    virtual int32_t GetTileRow(int32_t y) const = 0;
    virtual int32_t GetTileLeft(int32_t column) const = 0;
    virtual int32_t GetTileTop(int32_t row) const = 0;
    int32_t GetXInTile(int32_t x) const { return x - GetTileLeft(GetTileColumn(x)); }
    int32_t GetYInTile(int32_t y) const { return y - GetTileTop(GetTileRow(y)); }

    int64_t GetBitOffsetInTile(CPoint inTile) const;
    int64_t GetByteOffsetInTile(CPoint inTile) const;

protected:
    CPixmap(int32_t bitsPerSample, CPoint size, int32_t planeCount);
    CPixmap(const CPixmap&) = default;
    CPixmap& operator=(const CPixmap&) = delete;

    // Gets the storage for another size, which becomes the pixmap's once this has returned.
    virtual void ResizeStorage(CPoint size) = 0;

private:
    CPoint mOrigin;
    CPoint mSize;
    int32_t mBitsPerSample;
    int32_t mPlaneCount;
};

} // namespace Orvalo
