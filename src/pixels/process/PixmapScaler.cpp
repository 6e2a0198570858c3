/*
 * Binds the strip scaling of CPixScaler to two pixmaps, of which it keeps only pointers, so both
 * must outlive the work. SetPixmaps stores them and passes the rectangles to SetRects, which
 * checks them and lays the grid. From then on each ProcessTile call makes one strip and counts one
 * stage.
 */
#include "pixels/process/PixmapScaler.h"

namespace Orvalo {

CPixmapScaler::CPixmapScaler(CPixmap& destination, const CPixmap& source, const CRect& destinationRect,
                             const CRect& sourceRect, PlaneRange destinationPlanes, PlaneRange sourcePlanes)
    : CPixScaler(destination.GetBitsPerSample())
{
    // This reaches the virtual SetRects, which during construction resolves to this class's own
    // override.
    SetPixmaps(destination, source, destinationRect, sourceRect, destinationPlanes, sourcePlanes);
}

void CPixmapScaler::SetPixmaps(CPixmap& destination, const CPixmap& source, const CRect& destinationRect,
                               const CRect& sourceRect, PlaneRange destinationPlanes, PlaneRange sourcePlanes)
{
    // The pointers go in first, because SetRects checks the rectangles against the pixmaps they
    // point to.
    mDestinationPixmap = &destination;
    mSourcePixmap = &source;
    mDestinationPlanes = destinationPlanes;
    mSourcePlanes = sourcePlanes;
    SetRects(destinationRect, sourceRect);
}

void CPixmapScaler::SetWholePixmaps(CPixmap& destination, const CPixmap& source, PlaneRange destinationPlanes,
                                    PlaneRange sourcePlanes)
{
    SetPixmaps(destination, source, destination.GetBounds(), source.GetBounds(), destinationPlanes, sourcePlanes);
}

void CPixmapScaler::ClearPixmaps()
{
    mDestinationPixmap = nullptr;
    mSourcePixmap = nullptr;
    mDestinationPlanes = mSourcePlanes = {};
    Reset();
}

void CPixmapScaler::SetRects(const CRect& destination, const CRect& source)
{
    const auto liesIn = [](const CRect& rect, const CPixmap* pixmap) {
        return pixmap && !rect.IsEmpty() && pixmap->GetBounds().Contains(rect);
    };
    if (!liesIn(destination, mDestinationPixmap) || !liesIn(source, mSourcePixmap))
        return Reset();
    // With unchanged rectangles the base keeps its taps, but the grid is still laid again, so that
    // new pixmaps are scaled from the first strip.
    CPixScaler::SetRects(destination, source);
    LayStripGrid();
}

uint32_t CPixmapScaler::ProcessTile(CPoint tile, bool force)
{
    if (GetTileRemaining(tile) == 0)
        return 0;
    // A strip beyond the destination's edge has no pixels but still counts as a stage, or the tile
    // would never finish. In a destination 100 wide with strips of 16, the strip at 112 is such a
    // one.
    if (const CRect strip = GetNextStrip(tile); !strip.IsEmpty())
        ScaleRect(*mDestinationPixmap, *mSourcePixmap, strip, GetSourceRect(strip), mDestinationPlanes, mSourcePlanes);
    return CPixScaler::ProcessTile(tile, force);
}

void ScalePixmap(CPixmap& destination, const CPixmap& source, const CRect& destinationRect, const CRect& sourceRect,
                 PlaneRange destinationPlanes, PlaneRange sourcePlanes)
{
    CPixmapScaler(destination, source, destinationRect, sourceRect, destinationPlanes, sourcePlanes).CompleteAll();
}

} // namespace Orvalo
