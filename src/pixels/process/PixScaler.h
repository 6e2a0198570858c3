// The base of the processes that scale a source rectangle into a destination rectangle. It holds the geometry and
// scales any part of the destination; a derived class knows where the pixels are, and drives it from ProcessTile.
#pragma once

#include "pixels/Pixmap.h"
#include "pixels/process/PixProcess.h"
#include "pixels/process/ScaleAxis.h"

namespace Orvalo {

class CPixScaler : public CPixProcess {
public:
    // 8, 16, or 32 for floating point: the depth of every pixmap that it will be given.
    explicit CPixScaler(int32_t bitsPerSample) : mBitsPerSample(bitsPerSample) {}

    void Reset() override;
    // An empty rectangle, or a failure, resets the scaler. The grid is the derived class's to lay.
    virtual void SetRects(const CRect& destination, const CRect& source);

    const CRect& GetDestinationBounds() const { return mDestination; }
    const CRect& GetSourceBounds() const { return mSource; }
    // How many strips across and down make one tile.
    CPoint GetSplit() const { return mSplit; }

    // The source pixels that a part of the destination is made from.
    CRect GetSourceRect(const CRect& part) const;
    // The source rectangle is what GetSourceRect gave for the destination rectangle. Pixmaps of another depth, or too
    // few source planes, are refused with std::invalid_argument.
    void ScaleRect(CPixmap& destination, const CPixmap& source, const CRect& destinationRect, const CRect& sourceRect,
                   PlaneRange destinationPlanes = {}, PlaneRange sourcePlanes = {}) const;

protected:
    // Lays tiles over the destination, and splits each into one strip per stage: the stronger the reduction, the
    // smaller the strips, so that a stage never needs much more than a tile's worth of the source.
    void LayStripGrid();
    // The strip that the tile's next stage makes; empty where the destination's edge cuts it off.
    CRect GetNextStrip(CPoint tile) const;

private:
    int32_t mBitsPerSample;
    CRect mDestination;
    CRect mSource;
    CScaleAxis mHorizontal;
    CScaleAxis mVertical;
    CPoint mSplit;
};

} // namespace Orvalo
