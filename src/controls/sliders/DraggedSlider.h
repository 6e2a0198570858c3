// The base of the sliders that the framework draws and the user drags: a thumb along a track, or a needle around a
// dial. It follows the mouse and keeps the state; a subclass says which value lies where, and draws.
#pragma once

#include "controls/sliders/SliderControl.h"
#include "graphics/skin/StateImageSet.h"
#include "views/tracking/Tracker.h"
#include "views/tree/Pane.h"

namespace Orvalo {

struct SliderValues {
    double value = 0;
    double minimum = 0;
    double maximum = 0;
};

SliderValues ReadSliderValues(const UlaLayoutRecord& record);

enum class SliderFlag : uint32_t {
    kEngaged = 1 << 0, // the drag has reached the track
    kLive = 1 << 1,    // and the pointer is near enough to be followed
    kHover = 1 << 2,
    kTracking = 1 << 3, // what is shown is the position, and not the value
};
ORVALO_FLAGS(SliderFlag)
using SliderFlags = Flags<SliderFlag>;

struct SliderState {
    SliderFlags flags{};
    double value = 0;
    double position = 0; // a pixel along the track, or an angle
};

class CDraggedSlider : public CPane, public CSliderControl {
public:
    void SetValues(double value, double minimum, double maximum) override;

    SliderState GetState() const { return {mFlags, mValue, GetShownPosition()}; }
    // Redraws what has changed, and without `now` only invalidates it. Sends no message.
    void SetState(const SliderState& state, bool now);

    void OnMouseEnter(const InputEvent&) override { SetHover(true); }
    void OnMouseMoved(const InputEvent&) override { SetHover(true); }
    void OnMouseHover(const InputEvent&) override { SetHover(true); }
    void OnMouseExit() override { SetHover(false); }
    void OnContextDown(const MouseEvent& event) override { OnPrimaryDown(event); }

protected:
    friend class CSliderTracker;

    CDraggedSlider(CView& supervisor, const PaneSetup& setup, const SliderValues& values);

    // The nearest value and position that the slider allows.
    virtual double LimitValue(double value) const = 0;
    virtual double LimitPosition(double position) const = 0;
    virtual double PositionOf(double value) const = 0;
    virtual double ValueAt(double position) const = 0;
    virtual double PositionUnder(CPoint point) const = 0;

    // Where a drag takes hold, and from then on, where it keeps it.
    virtual bool EngagesAt(CPoint point) const = 0;
    virtual bool CanFollowPoint(CPoint) const { return true; }
    // From the pointer to the point that the slider follows.
    virtual CPoint GetGrabOffset(CPoint /*press*/) const { return {}; }
    // What changes when the shown position does.
    virtual CRegion GetMovedRegion(double /*from*/, double /*to*/) const { return GetLocalFrame(); }

    double GetShownPosition() const;
    SkinState GetSkinState() const;
    virtual void DrawBackground(const CDrawRequest& request);
    // Shows the value at once and reports it, unless it is the present one.
    void ChangeValue(double value, EValuePhase phase);
    void UpdatePosition();

private:
    void SetHover(bool hover);

    SliderFlags mFlags;
    double mPosition = 0;
};

// One drag. Once it has reached the track it reports its start, each new value, the change if there is one, and its
// end. The value goes back to where it began while the pointer is out of reach, and when the drag is aborted.
class CSliderTracker : public CTracker {
public:
    explicit CSliderTracker(CDraggedSlider& slider, TrackOptions options = {});

protected:
    bool TrackStart() override;
    bool TrackMove(bool moved, bool modifiersChanged) override;
    bool TrackStillDown(double time) override;
    void TrackEnd(bool aborted) override;

private:
    void FollowPointer(bool reportAnyway);
    void Send(EValuePhase phase, double newValue, double oldValue);

    CDraggedSlider& mSlider;
    SliderState mSaved;
    CPoint mGrabOffset;
    bool mEngaged = false;
};

} // namespace Orvalo
