// What the preview pane draws: tiles of display pixels, made from the result or, while the Preview switch is off, from
// the source, with the alignment grid on top. A tile that goes stale keeps its old picture until the new one is ready.
#pragma once

#include "correction/pipeline/Change.h"
#include "correction/pipeline/TileCache.h"
#include "pixels/BasicPixmap.h"

namespace Orvalo {
class CImage;
}

namespace Project {

class PImageHub;
class PPreviewObserver;

class PPreview final : public Orvalo::CPixProcess {
public:
    enum Stage : uint32_t { kNeverDrawn, kStale, kCurrent };

    // The image is the draw tools' pixmap offscreen: draw it before anything else asks for that.
    struct DisplayTile {
        Orvalo::CImage& image;
        Orvalo::CRect imageRect;
        Orvalo::CRect previewRect;
    };

    explicit PPreview(PImageHub& hub);

    // The preview is reduced when the two differ in size. An empty one, or a failure, resets the process.
    void Setup(const Orvalo::CRect& previewRect, const Orvalo::CRect& imageRect);
    void Reset() override;
    void SetPane(PPreviewObserver* pane) { mPane = pane; }
    // Shows transparent pixels over white, instead of over the host's pattern.
    void SetCompositeOverWhite(bool on);

    bool DependsOnFullResult() const;
    uint32_t ProcessTile(Orvalo::CPoint tile, bool force) override;
    // The part of a tile inside the visible rectangle, if any. One never drawn shows the host's placeholder.
    std::optional<DisplayTile> GetTileForDisplay(Orvalo::CPoint tile, const Orvalo::CRect& visibleRect) const;

    void InvalidateRect(const Orvalo::CRect& rect);
    void InvalidateAll(Recounting recounting);
    void UpstreamChanged(const Orvalo::CRect& rect, Change change);

private:
    std::vector<CPixProcess*> GetUpstream() const override;
    bool IsReduced() const { return GetBounds().Size() != mImageRect.Size(); }
    bool ShowsResult() const;
    bool CorrectsReducedSource() const;
    Feed GetSourceFeed() const;
    Feed GetResultFeed() const;
    // From preview coordinates to those of the two feeds.
    Orvalo::CPoint GetFeedOffset() const;

    void SetupUpstream();
    uint32_t Pull(const Orvalo::CRect& rect, bool force) const;
    void Draw(const Orvalo::CRect& rect);
    void GatherPixels(Orvalo::CBasicPixmap& pixels) const;
    void ConvertForDisplay(const Orvalo::CBasicPixmap& pixels, Orvalo::CImage& offscreen) const;

    PImageHub& mHub;
    PPreviewObserver* mPane = nullptr;
    PTileCache mCache;
    Orvalo::CRect mImageRect;
    bool mCompositeOverWhite = false;
};

} // namespace Project
