// Computes an image in small steps, each one stage of one tile, so that a single thread can interleave the work with
// the user interface, stop at any moment and resume later. Work is counted in stages.
//
// Processes form a chain. A derived class sets its stage count and overrides ProcessTile, which pulls the pixels it
// needs from the process upstream of it:
//
//     if (GetTileRemaining(tile) == 0)
//         return 0;
//     const uint32_t pulled = upstream.PullRect(neededRect, force);
//     if (pulled != 0 && !force)
//         return pulled;
//     Compute(tile);
//     SetStage(tile, GetStage(tile) + 1);
//     return pulled + 1;
//
// The stage is written last, so a failure leaves the tile to be redone.
#pragma once

#include "pixels/process/PixState.h"

#include <functional>
#include <vector>

namespace Orvalo {

// Hears of the stages just done, and answers false to stop the work.
using ProgressCallback = std::function<bool(uint32_t units)>;

class CPixProcess : public CPixState {
public:
    uint32_t GetStageCount() const { return mStageCount; }

    // Does the tile's next stage, and returns the work done: 0 for a finished tile. Unless forced, it may spend the
    // step upstream instead; when forced it must advance. Here a stage takes no work but the counting.
    virtual uint32_t ProcessTile(CPoint tile, bool force);

    // Step: one unit of work on the first tile that needs any. Returns 0 when none does.
    uint32_t StepTiles(const TileRange& tiles);
    uint32_t StepRect(const CRect& rect) { return StepTiles(GetTileRange(rect)); }
    // Own tiles first, then whatever they did not need of the chain.
    uint32_t StepAll();

    // Complete: all the work that is left. Returns how much that was.
    uint32_t CompleteTile(CPoint tile);
    uint32_t CompleteTiles(const TileRange& tiles);
    uint32_t CompleteRect(const CRect& rect) { return CompleteTiles(GetTileRange(rect)); }
    uint32_t CompleteAll();

    // What a downstream ProcessTile asks for the pixels it needs.
    uint32_t PullRect(const CRect& rect, bool force) { return force ? CompleteRect(rect) : StepRect(rect); }

    // Finish: like Complete, but reports every stage. Adds to the work counter; false when the callback stopped it.
    bool AdvanceTile(CPoint tile, uint32_t& work, bool force, const ProgressCallback& progress = {});
    bool FinishTile(CPoint tile, uint32_t& work, const ProgressCallback& progress = {});
    bool FinishTiles(const TileRange& tiles, uint32_t& work, const ProgressCallback& progress = {});
    bool FinishAll(uint32_t& work, const ProgressCallback& progress = {});

    uint32_t GetTileStage(CPoint tile) const { return GetStage(tile); }
    uint32_t GetTileRemaining(CPoint tile) const { return mStageCount - std::min(GetStage(tile), mStageCount); }
    uint32_t GetTileStageCount(CPoint) const { return mStageCount; }
    uint32_t GetTilesDone(const TileRange& tiles) const;
    uint32_t GetTilesRemaining(const TileRange& tiles) const;
    uint32_t GetTilesTotal(const TileRange& tiles) const;

    // For the whole chain, and in constant time.
    uint32_t GetDone() const { return GetStageSum() + GetUpstreamDone(); }
    uint32_t GetRemaining() const { return GetOwnTotal() - GetStageSum() + GetUpstreamRemaining(); }
    uint32_t GetTotal() const { return GetOwnTotal() + GetUpstreamTotal(); }

protected:
    void SetStageCount(uint32_t count) { mStageCount = count; }

    // The processes that StepAll, CompleteAll and the chain's figures cover beside this one, in stepping order.
    virtual std::vector<CPixProcess*> GetUpstream() const { return {}; }
    // FinishAll covers nothing upstream that was not pulled, unless this is overridden.
    virtual bool FinishUpstream(uint32_t& /*work*/, const ProgressCallback&) { return true; }

private:
    static bool ReportProgress(uint32_t units, const ProgressCallback& progress);

    uint32_t GetOwnTotal() const { return static_cast<uint32_t>(GetTileCount()) * mStageCount; }
    uint32_t StepUpstream();
    uint32_t CompleteUpstream();
    uint32_t GetUpstreamDone() const;
    uint32_t GetUpstreamRemaining() const;
    uint32_t GetUpstreamTotal() const;

    uint32_t mStageCount = 0;
};

} // namespace Orvalo
