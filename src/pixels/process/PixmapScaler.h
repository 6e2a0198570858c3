// Scales a rectangle of one pixmap into a rectangle of another, step by step. It owns neither.
#pragma once

#include "pixels/process/PixScaler.h"

namespace Orvalo {

class CPixmapScaler : public CPixScaler {
public:
    // Works at the destination's depth, which the source and any later pixmaps must share.
    CPixmapScaler(CPixmap& destination, const CPixmap& source, const CRect& destinationRect, const CRect& sourceRect,
                  PlaneRange destinationPlanes = {}, PlaneRange sourcePlanes = {});

    void SetPixmaps(CPixmap& destination, const CPixmap& source, const CRect& destinationRect, const CRect& sourceRect,
                    PlaneRange destinationPlanes = {}, PlaneRange sourcePlanes = {});
    void SetWholePixmaps(CPixmap& destination, const CPixmap& source, PlaneRange destinationPlanes = {},
                         PlaneRange sourcePlanes = {});
    void ClearPixmaps();

    // Starts every tile again. A rectangle that reaches outside its pixmap resets the scaler, which then does nothing.
    void SetRects(const CRect& destination, const CRect& source) override;
    uint32_t ProcessTile(CPoint tile, bool force) override;

private:
    CPixmap* mDestinationPixmap = nullptr;
    const CPixmap* mSourcePixmap = nullptr;
    PlaneRange mDestinationPlanes;
    PlaneRange mSourcePlanes;
};

// All of that in one call.
void ScalePixmap(CPixmap& destination, const CPixmap& source, const CRect& destinationRect, const CRect& sourceRect,
                 PlaneRange destinationPlanes = {}, PlaneRange sourcePlanes = {});

} // namespace Orvalo
