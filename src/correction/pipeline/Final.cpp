/*
 * Copies each finished tile of the hub's result into a one-tile buffer and writes that to the
 * document. A tile waits until pulling it from the result does no more work, and its single stage
 * then keeps it from being written twice.
 */
#include "correction/pipeline/Final.h"

#include "correction/pipeline/ImageHub.h"
#include "correction/pipeline/Result.h"
#include "correction/pipeline/Source.h"
#include "pixels/kernels/PlaneKernels.h"

using namespace Orvalo;

namespace Project {

PFinal::PFinal(PImageHub& hub)
    : mHub(hub), mTilePixels(hub.GetPixelFormat().bitsPerSample, kTileSize, hub.GetPixelFormat().GetResultPlaneCount())
{
}

void PFinal::SetRect(const CRect& rect)
{
    if (rect.IsEmpty())
        return Reset();
    SetTileGrid(rect, kTileSize);
    SetStageCount(1);
    mHub.GetResult();
}

void PFinal::Reset()
{
    SetStageCount(0);
    CPixProcess::Reset();
}

uint32_t PFinal::ProcessTile(CPoint tile, bool force)
{
    if (GetTileRemaining(tile) == 0)
        return 0;

    PResult& result = mHub.GetResult();
    const CRect rect = GetTileRect(tile);
    const uint32_t pulled = result.PullRect(rect, force);
    // Unless forced, a step that made the result do work ends here, and a later step writes the
    // tile.
    if (pulled != 0 && !force)
        return pulled;

    mTilePixels.SetBounds(rect);
    CopyPixels(mTilePixels, result.GetCache(), rect, rect);
    mHub.GetRun().WriteResultPixels(mTilePixels);
    SetStage(tile, 1);
    return pulled + 1;
}

std::vector<CPixProcess*> PFinal::GetUpstream() const
{
    return {&mHub.GetResult(), &mHub.GetSource()};
}

} // namespace Project
