// The slider that is drawn from the skin, in one of three styles, with one tick mark and a colour in its groove if
// they are wanted.
#pragma once

#include "controls/sliders/CustomSlider.h"
#include "controls/sliders/GrooveFill.h"

namespace Orvalo {

class CMemoryPixmap;
struct SliderSkin;

struct SliderLook {
    SliderStyle style = kSlider_Standard;
    ControlSize size = kControlSize_Normal;
    ControlOrientation orientation = kControlOrient_Default;
    SliderTicks ticks = kTicks_None;
    double tickLocation = 0;
};

SliderLook ReadSliderLook(const UlaLayoutRecord& record);

int32_t GetTrackThickness(const SliderLook& look);
// The length of a slider that has a single position.
int32_t GetThumbExtent(const SliderLook& look);
// The length for the record's "slider_positions", or else for a position at each whole number of its range.
int32_t MeasureTrackLength(const UlaLayoutRecord& record, const SliderLook& look);

class CCorvaneSlider : public CCustomSlider {
public:
    CCorvaneSlider(CView& supervisor, const PaneSetup& setup, const SliderValues& values, const SliderLook& look = {});
    CCorvaneSlider(CView& supervisor, const UlaLayoutRecord& record);
    ~CCorvaneSlider() override;

    static void PrepareLayout(CContext&, UlaLayoutRecord& record);
    // Takes the record's fill and default value.
    void ApplyFillAndDefault(const UlaLayoutRecord& record);

    // Each redraws, and without `now` only invalidates.
    void SetFill(GrooveFill fill, bool now = false);
    void SetFillFunction(FillFunction function, bool now = false);
    void ClearFill(bool now = false) { SetFill({}, now); }
    // For a fill function whose answers have changed.
    void InvalidateFill(bool now = false);
    void SetTicks(SliderTicks ticks, double location, bool now = false);

    CColor GetFillColorAt(double fraction) const { return mFill.ColorAt(fraction); }

    PositionRange GetPositionRange() const override;
    CRegion GetTrackRegion() const override;
    CRegion GetThumbRegion(int32_t position) const override { return GetThumbRect(position); }
    CRegion GetTickRegion(int32_t position) const;
    CRect GetFillRect() const;
    // Where a block thumb shows the colour that lies under it; empty in the other styles.
    CRect GetBlockMarkRect(int32_t position) const;
    // The whole band in which the thumb moves.
    bool HitTrack(CPoint point) const override;

    CPoint GetMinimumSize() const override;
    CPoint GetPreferredSize() const override;
    void DrawContent(const CDrawRequest& request) override;

protected:
    void DrawThumb(const CDrawRequest& request, int32_t position) override;
    void DrawTrack(const CDrawRequest& request) override;
    virtual void DrawTick(const CDrawRequest& request, int32_t position);
    virtual void DrawFill(CSystemPort& port, const CRect& rect);

private:
    // The part of the image between two distances from the edge that the track lies against.
    CRect GetBand(int32_t from, int32_t to) const;
    CRect GetBand(int32_t from, int32_t to, int32_t endInset) const;
    bool ShowsFill() const { return !mFill.IsEmpty() && IsEnabled() && IsActive(); }
    CRect GetThumbRect(int32_t position) const;
    CPoint GetSizeFor(int32_t fewestPositions, int32_t mostPositions) const;
    const CMemoryPixmap& GetFillStrip(int32_t length);

    SliderLook mLook;
    const SliderSkin& mSkin;
    GrooveFill mFill;
    std::unique_ptr<CMemoryPixmap> mFillStrip; // one pixel thick; null until it is drawn
};

} // namespace Orvalo
