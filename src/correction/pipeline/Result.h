// The corrected image. For each tile it finds the part of the source that the tile's border maps onto, pulls that, and
// resamples it. The hub has two: one over the image, and one that corrects the reduced source for the preview.
#pragma once

#include "correction/pipeline/Change.h"
#include "correction/pipeline/CorrectionTerms.h"
#include "correction/pipeline/TileCache.h"

namespace Project {

class PImageHub;

class PResult final : public Orvalo::CPixProcess {
public:
    struct SourcePoints {
        Orvalo::CFloatPoint red, green, blue;
    };

    explicit PResult(PImageHub& hub);

    // Over any rectangle but the image's, the process is reduced. An empty one, or a failure, resets it.
    void Setup(const Orvalo::CRect& rect);
    void Reset() override;
    // Takes up the run's settings as they are now. Every tile begins with this.
    void SetupFromSettings();

    // The colour planes, then the transparency if it is editable.
    const Orvalo::CPixmap& GetCache() const { return mCache.GetPixmap(); }
    uint32_t ProcessTile(Orvalo::CPoint tile, bool force) override;

    // Where a pixel comes from, by the last set-up. Both sides count from the top-left of the process's rectangle.
    SourcePoints MapPixel(Orvalo::CFloatPoint pixel) const;
    Orvalo::CFloatPoint MapPoint(Orvalo::CFloatPoint point) const { return MapPixel(point).green; }
    // What a tile reads. It always touches the source, and may reach one pixel beyond it.
    Orvalo::CRect GetSourceRect(const Orvalo::CRect& rect) const;

    void InvalidateRect(const Orvalo::CRect& rect, InvalidationLevel level, Recounting recounting);
    void InvalidateAll(InvalidationLevel level, Recounting recounting);
    void UpstreamChanged(const Orvalo::CRect& rect, Change change);

    // Makes the distortion's coefficients follow its amount.
    static void AmountToCoefficients(PCorrectionSettings& settings);
    // The distortion tool. Points are in image pixels, from the middle of the image. Solving gives the settings the
    // distortion that brings the grabbed point as far out as the pointer, unless the amount would be out of range.
    void BeginDistortDrag(Orvalo::CFloatPoint point);
    void SolveAmountFromDrag(Orvalo::CFloatPoint point);

private:
    struct AutoScale {
        PixelMapping mapping;
        Orvalo::CPoint size;
        float scale;
    };

    struct DistortDrag {
        double grabbedRadius;
        PixelMapping undistorted;
        PixelMapping probe;
    };

    bool IsReduced() const;
    Feed GetFeed() const;
    CorrectionTerms DeriveTermsFrom(const PCorrectionSettings& settings) const;
    float GetAutoScale(const PixelMapping& mapping);
    void ResampleTile(const Orvalo::CPixmap& source, const Orvalo::CRect& tileRect, const Orvalo::CRect& sourceRect);

    PixelMapping GetMappingWithDistortion(float k) const;
    double GetSourceRadius(const PixelMapping& mapping, Orvalo::CFloatPoint fromMiddle) const;

    PImageHub& mHub;
    PTileCache mCache;
    CorrectionTerms mTerms;
    std::optional<AutoScale> mLastAutoScale;
    std::optional<DistortDrag> mDrag;
};

} // namespace Project
