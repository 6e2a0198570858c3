#include "pixels/process/PixProcess.h"

namespace Orvalo {
namespace {

template <typename Range, typename Figure>
uint32_t Sum(const Range& range, Figure figure)
{
    uint32_t sum = 0;
    for (const auto& item : range)
        sum += std::invoke(figure, item);
    return sum;
}

} // namespace

uint32_t CPixProcess::ProcessTile(CPoint tile, bool /*force*/)
{
    if (GetTileRemaining(tile) == 0)
        return 0;
    SetStage(tile, GetStage(tile) + 1);
    return 1;
}

uint32_t CPixProcess::StepTiles(const TileRange& tiles)
{
    for (const CPoint tile : tiles) {
        if (const uint32_t work = ProcessTile(tile, false))
            return work;
    }
    return 0;
}

uint32_t CPixProcess::StepAll()
{
    for (size_t index = FindFirstTileBelow(mStageCount); index < GetTileCount(); ++index) {
        if (const uint32_t work = ProcessTile(GetTileAt(index), false))
            return work;
    }
    return StepUpstream();
}

uint32_t CPixProcess::CompleteTile(CPoint tile)
{
    uint32_t work = 0;
    FinishTile(tile, work);
    return work;
}

uint32_t CPixProcess::CompleteTiles(const TileRange& tiles)
{
    return Sum(tiles, [this](CPoint tile) { return CompleteTile(tile); });
}

uint32_t CPixProcess::CompleteAll()
{
    const uint32_t ownWork = CompleteTiles(GetAllTiles());
    return ownWork + CompleteUpstream();
}

bool CPixProcess::AdvanceTile(CPoint tile, uint32_t& work, bool force, const ProgressCallback& progress)
{
    if (GetTileRemaining(tile) == 0)
        return true;
    const uint32_t units = ProcessTile(tile, force);
    work += units;
    return ReportProgress(units, progress);
}

bool CPixProcess::FinishTile(CPoint tile, uint32_t& work, const ProgressCallback& progress)
{
    while (GetTileRemaining(tile) != 0) {
        if (!AdvanceTile(tile, work, true, progress))
            return false;
    }
    return true;
}

bool CPixProcess::FinishTiles(const TileRange& tiles, uint32_t& work, const ProgressCallback& progress)
{
    for (const CPoint tile : tiles) {
        if (!FinishTile(tile, work, progress))
            return false;
    }
    return true;
}

bool CPixProcess::FinishAll(uint32_t& work, const ProgressCallback& progress)
{
    return FinishTiles(GetAllTiles(), work, progress) && FinishUpstream(work, progress);
}

uint32_t CPixProcess::GetTilesDone(const TileRange& tiles) const
{
    return Sum(tiles, [this](CPoint tile) { return GetTileStage(tile); });
}

uint32_t CPixProcess::GetTilesRemaining(const TileRange& tiles) const
{
    return Sum(tiles, [this](CPoint tile) { return GetTileRemaining(tile); });
}

uint32_t CPixProcess::GetTilesTotal(const TileRange& tiles) const
{
    return Sum(tiles, [this](CPoint tile) { return GetTileStageCount(tile); });
}

bool CPixProcess::ReportProgress(uint32_t units, const ProgressCallback& progress)
{
    return !progress || progress(units);
}

uint32_t CPixProcess::StepUpstream()
{
    for (CPixProcess* process : GetUpstream()) {
        if (const uint32_t work = process->StepAll())
            return work;
    }
    return 0;
}

uint32_t CPixProcess::CompleteUpstream()
{
    return Sum(GetUpstream(), &CPixProcess::CompleteAll);
}

uint32_t CPixProcess::GetUpstreamDone() const
{
    return Sum(GetUpstream(), &CPixProcess::GetDone);
}

uint32_t CPixProcess::GetUpstreamRemaining() const
{
    return Sum(GetUpstream(), &CPixProcess::GetRemaining);
}

uint32_t CPixProcess::GetUpstreamTotal() const
{
    return Sum(GetUpstream(), &CPixProcess::GetTotal);
}

} // namespace Orvalo
