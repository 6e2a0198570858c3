// A pixmap that is a single tile: its planes lie one after another in one piece of memory, with padded rows. A derived
// class supplies that memory, through GetBaseAddress and ResizeStorage.
#pragma once

#include "pixels/PixAccess.h"
#include "pixels/Pixmap.h"

namespace Orvalo {

class CBasicPixmap : public CPixmap {
public:
    static constexpr int32_t kDefaultRowAlignment = 4;

    int64_t GetPixelCount() const { return int64_t{GetWidth()} * GetHeight(); }
    // The first byte of plane 0.
    virtual uint8_t* GetBaseAddress() const = 0;

    CPixAccess GetAccess() const { return GetAccessAt({}); }
    // The position counts from the pixmap's top-left. A width or height below 1 reaches to the pixmap's edge.
    CPixAccess GetAccessAt(CPoint position, CPoint size = {}, PlaneRange planes = {}) const;
    // The rectangle is in the pixmap's coordinates, and is clipped to its bounds.
    CPixAccess GetAccessInRect(const CRect& rect, PlaneRange planes = {}) const;

    int32_t GetTileWidth() const override { return GetWidth(); }
    int32_t GetTileHeight() const override { return GetHeight(); }
    int32_t GetTileRowBytes() const override;
    int32_t GetPlaneStrideBytes() const override;
    int32_t GetTileColumn(int32_t) const override { return 0; }
    int32_t GetTileRow(int32_t) const override { return 0; }
    int32_t GetTileLeft(int32_t) const override { return GetOrigin().x; }
    int32_t GetTileTop(int32_t) const override { return GetOrigin().y; }

protected:
    CBasicPixmap(int32_t bitsPerSample, CPoint size, int32_t planeCount, int32_t rowAlignment = kDefaultRowAlignment);

    // The bytes that all planes take at that size. From 2 GiB on this raises the out-of-memory error, since the
    // system and the host take strides of 32 bits.
    size_t GetDataSizeFor(CPoint size) const;

private:
    int64_t GetRowBytesFor(int32_t width) const;

    int32_t mRowAlignment;
};

} // namespace Orvalo
