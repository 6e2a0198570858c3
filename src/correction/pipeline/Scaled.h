// The source and the result at the size of a reduced preview. Each tile is made in strips, so that no step has to pull
// much more than one full-size tile.
#pragma once

#include "correction/pipeline/Change.h"
#include "correction/pipeline/TileCache.h"
#include "pixels/process/PixScaler.h"

namespace Project {

class PImageHub;

class PScaledProcess : public Orvalo::CPixScaler {
public:
    // Finished tiles stay valid when the destination only moves.
    void SetRects(const Orvalo::CRect& destination, const Orvalo::CRect& source) final;
    void Reset() final;

    const Orvalo::CPixmap& GetCache() const { return mCache.GetPixmap(); }
    uint32_t ProcessTile(Orvalo::CPoint tile, bool force) final;

    void InvalidateRect(const Orvalo::CRect& rect);
    // The rectangle is in the full-size image.
    void UpstreamChanged(const Orvalo::CRect& rect, Change change);

protected:
    PScaledProcess(PImageHub& hub, int32_t planeCount, Change heeded);

    PImageHub& GetHub() const { return mHub; }

private:
    virtual Feed GetFeed() const = 0;
    virtual void TellDownstream(const Orvalo::CRect& rect) const = 0;

    PImageHub& mHub;
    Change mHeeded;
    PTileCache mCache;
};

class PSourceScaled final : public PScaledProcess {
public:
    explicit PSourceScaled(PImageHub& hub);

private:
    Feed GetFeed() const override;
    void TellDownstream(const Orvalo::CRect& rect) const override;
};

class PResultScaled final : public PScaledProcess {
public:
    explicit PResultScaled(PImageHub& hub);

private:
    Feed GetFeed() const override;
    void TellDownstream(const Orvalo::CRect& rect) const override;
};

} // namespace Project
