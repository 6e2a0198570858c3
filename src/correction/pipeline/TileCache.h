// Where a process keeps its finished tiles for those downstream: a pixmap in the virtual heap, with the same tiles as
// the process's own grid.
#pragma once

#include "pixels/VirtualPixmap.h"
#include "pixels/process/PixProcess.h"

#include <optional>

namespace Project {

constexpr int32_t kTileSide = 128;
constexpr Orvalo::CPoint kTileSize{kTileSide, kTileSide};

class PTileCache {
public:
    PTileCache(int32_t bitsPerSample, int32_t planeCount) : mBitsPerSample(bitsPerSample), mPlaneCount(planeCount) {}

    // With an unchanged size the samples move along; otherwise they are unspecified.
    void Cover(const Orvalo::CRect& rect)
    {
        if (!mPixmap)
            mPixmap.emplace(mBitsPerSample, rect.Size(), mPlaneCount, Orvalo::TileSize::kSquare128);
        mPixmap->SetBounds(rect);
    }
    void Release() { mPixmap.reset(); }

    // Only while it covers something.
    Orvalo::CVirtualPixmap& GetPixmap() { return mPixmap.value(); }
    const Orvalo::CVirtualPixmap& GetPixmap() const { return mPixmap.value(); }

private:
    int32_t mBitsPerSample;
    int32_t mPlaneCount;
    std::optional<Orvalo::CVirtualPixmap> mPixmap;
};

// A process as the next one sees it: pull a rectangle from it, then read that from its cache.
struct Feed {
    Orvalo::CPixProcess& process;
    const Orvalo::CPixmap& cache;

    static Feed Of(auto& process) { return {process, process.GetCache()}; }
};

} // namespace Project
