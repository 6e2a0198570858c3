// A port that draws into a display pixmap through a memory device context. The port's origin and the pixmap's move
// together, so a point means the same pixel to both.
#pragma once

#include "graphics/ports/SystemPort.h"

namespace Orvalo {

class CDisplayPixmap;

// A palette has one entry for each value of a pixel. In the inverted ramp the first is white and the last black.
enum class PaletteMode : uint32_t { kNone, kBlack, kInvertedGray };

class CImagePort : public CSystemPort {
public:
    // Only a depth of 1 to 8 bits can have a palette.
    CImagePort(PaletteMode paletteMode, int32_t depth);
    ~CImagePort() override;

    HDC GetDC() const override { return mDC.get(); }
    CRect GetBounds() const override { return CRect::FromSize(GetPixmapBounds().Size()); }
    CRect GetLocalBounds() const override { return GetPixmapBounds(); }
    void SetOrigin(CPoint origin) override;

    // The bits per pixel of the pixmaps that the port is meant for.
    int32_t GetPixmapDepth() const { return mDepth; }
    // Without a pixmap the bounds are empty, and nothing can be drawn.
    void SetPixmap(CDisplayPixmap* pixmap);
    CRect GetPixmapBounds() const;
    // A new size discards the pixels. When there is no memory for it, this throws and changes nothing.
    void ResizePixmap(const CRect& bounds);

private:
    void SyncToPixmap();
    void ResetToNoPixmap();

    int32_t mDepth;
    CDisplayPixmap* mPixmap = nullptr;
    PaletteHandle mPalette;
    DCHandle mDC;
    HGDIOBJ mInitialBitmap;
    HPALETTE mInitialPalette = nullptr;
};

} // namespace Orvalo
