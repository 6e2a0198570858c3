// The end of the pipeline for one render: hands each finished tile of the full-size result to the document, once. Its
// totals cover the whole chain, so what the preview has already computed counts as done.
#pragma once

#include "pixels/MemoryPixmap.h"
#include "pixels/process/PixProcess.h"

namespace Project {

class PImageHub;

class PFinal final : public Orvalo::CPixProcess {
public:
    explicit PFinal(PImageHub& hub);

    // An empty rectangle resets the process.
    void SetRect(const Orvalo::CRect& rect);
    void Reset() override;

    uint32_t ProcessTile(Orvalo::CPoint tile, bool force) override;

private:
    std::vector<CPixProcess*> GetUpstream() const override;

    PImageHub& mHub;
    Orvalo::CMemoryPixmap mTilePixels;
};

} // namespace Project
