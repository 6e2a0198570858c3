// Runs one drag, from the press to the release. `Track` captures the mouse and pumps events until the drag is over,
// calling the hooks of a subclass on the way; the tracker lives on the stack of the press handler that calls it.
//
// With a view, points are in that view's coordinates, each hook finds the port as the press handler had it, and the
// view's drawing passes through the tracker, which can add its feedback. Without one, points are on the screen.
#pragma once

#include "runtime/process/TrackingClient.h"
#include "views/tree/Context.h"

namespace Orvalo {

enum TrackOption : uint32_t {
    kTrack_NoOptions = 0,
    // Scroll the view, if it can scroll that way, while the mouse is outside it.
    kTrack_AutoScrollX = 1 << 0,
    kTrack_AutoScrollY = 1 << 1,
    // Call `TrackKeepGoingA`, `TrackKeepGoingB` and `TrackStillDown`.
    kTrack_Keys = 1 << 2,
    kTrack_OtherButtons = 1 << 3,
    kTrack_StillDown = 1 << 4,
    // Keep the points inside the view's image.
    kTrack_Confine = 1 << 5,

    kTrack_AutoScroll = kTrack_AutoScrollX | kTrack_AutoScrollY,
};
ORVALO_FLAGS(TrackOption)
using TrackOptions = Flags<TrackOption>;

class CTracker : public CTrackingClient {
public:
    explicit CTracker(CView& view, TrackOptions options = {});
    // The context, if there is one, captures the mouse.
    CTracker(TrackOptions options, CContext* context);
    CTracker(const CTracker&) = delete;
    CTracker& operator=(const CTracker&) = delete;
    virtual ~CTracker();

    // The tracker that is running, or null.
    static CTracker* GetCurrent() { return sCurrent; }
    static CTracker* GetCurrentFor(const CView& view);

    virtual void Track(const MouseEvent& press);
    // Ends the drag as a release does.
    void StopTracking() override { mTracking = false; }
    // Aborts it. The closing hooks have run when this returns.
    void FinishTracking();

    bool IsTracking() const { return mTracking; }
    // No hook refused to go on, and nobody aborted.
    bool IsAccepted() const { return mAccepted; }
    bool WasAborted() const { return mAborted; }

    // Null when there never was one, or when a handler has deleted it.
    CView* GetView() const { return mView; }
    CContext* GetContext() const { return mContext; }

    const MouseEvent& GetPressEvent() const { return mPressEvent; }
    const InputEvent& GetCurrentEvent() const { return mCurrentEvent; }
    // As of the `TrackMove` before.
    const InputEvent& GetPreviousEvent() const { return mPreviousEvent; }
    CPoint GetDragOffset() const { return mCurrentEvent.point - mPressEvent.point; }

    void SetWantsKeys(bool on) { mOptions.Set(kTrack_Keys, on); }
    void SetWantsOtherButtons(bool on) { mOptions.Set(kTrack_OtherButtons, on); }
    void SetStillDownCalls(bool on) { mOptions.Set(kTrack_StillDown, on); }
    void SetMinimumAutoScrollStep(CPoint step) { mMinimumAutoScrollStep = step; }
    // Whether the view would scroll with the mouse at this point.
    bool ComputeAutoScroll(CPoint screenPoint) const;

    // Input from the event pump and from the windows, in screen coordinates

    CObjID GetTrackedButton() const override { return mPressEvent.button; }
    // A view's tracker gets keys only while the view is the target.
    bool WantsKeys() const;
    bool WantsOtherButtons() const { return mOptions.Has(kTrack_OtherButtons); }
    bool WantsStillDown() const override { return mTracking && mOptions.Has(kTrack_StillDown); }

    bool HandleMouseMove(const InputEvent& event) override;
    void HandleKeepGoingA(const CKeyboardMessage& message);
    void HandleKeepGoingB(const MouseEvent& event);
    void HandleStillDown(double time) override;

    // The steps by which the tracked view is drawn. Each lets the view do it; an override draws over that.

    virtual void DrawPaneStructure(const CDrawRequest& request, CPane& pane);
    virtual void DrawPaneContent(const CDrawRequest& request, CPane& pane);
    virtual void DrawTrackedView(const CDrawRequest& request, CView& view) { view.DrawAll(request); }
    virtual void DrawTrackedViewPart1(const CDrawRequest& request, CView& view) { view.DrawSelf(request); }
    virtual void DrawTrackedViewPart2(const CDrawRequest& request, CView& view) { view.DrawContent(request); }
    virtual void DrawTrackedViewPart3(const CDrawRequest& request, CView& view) { view.DrawImagePart(request); }
    virtual void DrawTrackedViewPart4(const CDrawRequest& request, CView& view) { view.DrawMarginPart(request); }

protected:
    // A false answer ends the drag. However it ends, `TrackEnd` runs once if `TrackStart` agreed, and `TrackFinish`
    // once if `TrackSetup` ran; when the view is being deleted, they run before it goes.
    virtual void TrackSetup() {}
    virtual bool TrackStart() { return true; }
    virtual bool TrackMove(bool /*moved*/, bool /*modifiersChanged*/) { return true; }
    // A key, and a press of another button.
    virtual bool TrackKeepGoingA(const CKeyboardMessage&) { return true; }
    virtual bool TrackKeepGoingB(const MouseEvent&) { return true; }
    // As often as the pump turns while the mouse rests.
    virtual bool TrackStillDown(double /*time*/) { return true; }
    virtual void TrackEnd(bool /*aborted*/) {}
    virtual void TrackFinish() {}

    virtual bool IsOutsideView(CPoint point) const { return mView && mView->IsOutsideFrame(point); }
    virtual void BeforeAutoScroll(CPoint /*step*/) {}
    virtual void AfterAutoScroll(CPoint /*step*/) {}
    // The content of a view with big coordinates has moved, and any point kept on it must follow.
    virtual void OffsetBy(CPoint /*offset*/) {}
    virtual void ReleaseMouse();

    // Runs a hook with the port set up for it; not at all when the view is gone.
    void RunHook(const std::function<void()>& hook);
    void SetCurrentEvent(const InputEvent& event) { mCurrentEvent = event; }

    // The rest need a view.

    // The view with its children, as far as it shows; and the part of that where the hooks may draw.
    const CRegion& GetScrollRegion() const { return mScrollRegion; }
    const CRegion& GetClipRegion() const { return mClipRegion; }
    // Draws a part of the view, with the tracker's feedback, at once.
    void RedrawView(const CRect& area);
    // Scrolls, and keeps the tracker's own idea of the port in step.
    void ScrollView(CPoint step);

private:
    void Begin(const MouseEvent& press);
    bool Start();
    void PumpEvents();
    void End(bool aborted);
    void StepDown();
    void GoOnIf(const std::function<bool()>& hook);

    bool HasLostView() const { return mNeedsView && !mView; }
    CPoint Confined(CPoint point) const;
    CPoint GetAutoScrollStep(CPoint point) const;
    bool AutoScroll();

    static inline CTracker* sCurrent = nullptr;

    ViewRef<CView> mView;
    ViewRef<CContext> mContext;
    bool mNeedsView;
    TrackOptions mOptions;
    CPoint mMinimumAutoScrollStep;

    bool mTracking = false;
    bool mAccepted = false;
    bool mAborted = false;
    bool mCaptured = false;
    bool mOwesEnd = false;
    bool mOwesFinish = false;

    CPoint mPortOrigin;
    CRegion mClipRegion;
    CRegion mScrollRegion;

    MouseEvent mPressEvent;
    InputEvent mCurrentEvent;
    InputEvent mPreviousEvent;
};

// With Shift held, a drag keeps to one axis: x with Alt, y with the command key, otherwise the longer one.
CPoint ConstrainDrag(CPoint offset, KeyModifiers modifiers);

} // namespace Orvalo
