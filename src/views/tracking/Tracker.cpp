/*
 * Runs a nested event loop for one drag. `Track` records the press, runs the opening hooks,
 * captures the mouse and pumps events until mTracking is cleared, then runs the closing hooks.
 * Events return through the `Handle...` methods, where GoOnIf turns a false answer into the end of
 * the loop. mOwesEnd and mOwesFinish keep the closing hooks from running twice, whichever way the
 * drag ends. With a view, the tracker holds its own origin and regions, which RunHook puts into
 * the port and ScrollView updates.
 */
#include "views/tracking/Tracker.h"

#include "graphics/ports/PortStateSaver.h"
#include "runtime/Clock.h"
#include "runtime/process/Process.h"
#include "views/tree/Pane.h"

#include <cstdlib>
#include <utility>

namespace Orvalo {

namespace {

// As far as the point lies outside the frame.
int32_t AutoScrollDistance(CPoint point, const CRect& frame, CPoint minimum, CAxis axis)
{
    const int32_t position = axis.Along(point);
    if (position < axis.Start(frame))
        return -std::max(axis.Start(frame) - position, axis.Along(minimum));
    // The end is exclusive: with a frame ending at 100, position 100 is already one pixel out. A
    // minimum of 16 raises that to 16.
    if (position >= axis.End(frame))
        return std::max(position - axis.End(frame) + 1, axis.Along(minimum));
    return 0;
}

} // namespace

CTracker::CTracker(CView& view, TrackOptions options)
    : mView(&view), mContext(view.GetContext()), mNeedsView(true), mOptions(options)
{
    if (!view.IsXScrollable())
        mOptions.Clear(kTrack_AutoScrollX);
    if (!view.IsYScrollable())
        mOptions.Clear(kTrack_AutoScrollY);
}

// Scrolling and confining need a view, so those options are dropped whatever the caller asked for.
CTracker::CTracker(TrackOptions options, CContext* context)
    : mContext(context), mNeedsView(false), mOptions(options.Without(kTrack_AutoScroll | kTrack_Confine))
{
}

CTracker::~CTracker()
{
    StepDown();
}

CTracker* CTracker::GetCurrentFor(const CView& view)
{
    return sCurrent && sCurrent->mView == &view ? sCurrent : nullptr;
}

void CTracker::Track(const MouseEvent& press)
{
    const CContextPortSaver saved(mContext);
    try {
        Begin(press);
        if (Start())
            PumpEvents();
        End(false);
    } catch (...) {
        // Pays the closing hooks still owed before the exception travels on.
        FinishTracking();
        throw;
    }
    StepDown();
}

void CTracker::FinishTracking()
{
    // No longer current while the closing hooks run, so a context that aborts its tracker from
    // within them finds none.
    StepDown();
    mAccepted = false;
    mAborted = true;
    End(true);
}

void CTracker::Begin(const MouseEvent& press)
{
    sCurrent = this;
    mTracking = mAccepted = true;
    mAborted = false;

    mPressEvent = press;
    mPressEvent.point = Confined(press.point);
    mCurrentEvent = mPreviousEvent = mPressEvent;
    if (!mView)
        return;

    const CWindowPort& port = mContext->GetWindowPort();
    mPortOrigin = port.GetOrigin();
    mClipRegion = port.GetClip();
    // The scroll region takes in the children, whose pixels move along in a scroll. Without
    // children it equals the clip.
    mScrollRegion = mView->HasChildViews() ? mView->GetVisibleRegion() : mClipRegion;
}

// Either hook may do something that aborts the drag, and then nothing more is owed.
bool CTracker::Start()
{
    RunHook([this] { TrackSetup(); });
    mOwesFinish = !mAborted;
    // mOwesEnd waits for this answer: a refusal skips TrackEnd, but TrackFinish stays owed.
    GoOnIf([this] { return TrackStart(); });
    mOwesEnd = mAccepted;
    return mAccepted;
}

void CTracker::PumpEvents()
{
    if (mContext) {
        mContext->CaptureMouse();
        mCaptured = true;
    }
    // Tested again after each turn, because a handler may have deleted the view.
    while (mTracking && !HasLostView()) {
        if (mContext)
            mContext->GetWindowPort().Reset();
        CProcess::GetCurrent()->ProcessPendingEvents(*this);
    }
    // Gives the closing hooks the time at which the loop ended, not that of the last event.
    mCurrentEvent.time = GetTickSeconds();
}

void CTracker::End(bool aborted)
{
    // Cleared first, so input that arrives during the closing hooks is ignored.
    mTracking = false;
    ReleaseMouse();
    // The debt is cancelled before the hook runs. If TrackEnd throws, the FinishTracking call in
    // `Track` does not repeat it, but still runs TrackFinish.
    if (std::exchange(mOwesEnd, false))
        RunHook([&] { TrackEnd(aborted); });
    if (std::exchange(mOwesFinish, false))
        RunHook([this] { TrackFinish(); });
}

void CTracker::StepDown()
{
    if (sCurrent == this)
        sCurrent = nullptr;
}

void CTracker::ReleaseMouse()
{
    // The flag goes down before the call, so an abort set off by the release does not release
    // again.
    if (std::exchange(mCaptured, false) && mContext)
        mContext->ReleaseMouse();
}

void CTracker::RunHook(const std::function<void()>& hook)
{
    if (HasLostView())
        return;
    // Whatever a hook does to the origin or clip is undone afterwards, and the next hook starts
    // from the tracker's own copies.
    const CContextPortSaver saved(mContext);
    if (mView)
        mContext->GetWindowPort().SetOriginAndClip(mPortOrigin, mClipRegion);
    hook();
}

void CTracker::GoOnIf(const std::function<bool()>& hook)
{
    if (!mTracking)
        return;
    RunHook([&] {
        // Not accepted, yet not aborted either: TrackEnd will still be told false.
        if (!hook()) {
            mAccepted = false;
            StopTracking();
        }
    });
}

bool CTracker::WantsKeys() const
{
    return mOptions.Has(kTrack_Keys) && (!mView || mView->IsTarget());
}

void CTracker::HandleKeepGoingA(const CKeyboardMessage& message)
{
    GoOnIf([&] { return TrackKeepGoingA(message); });
}

void CTracker::HandleKeepGoingB(const MouseEvent& event)
{
    GoOnIf([&] { return TrackKeepGoingB(event); });
}

void CTracker::HandleStillDown(double time)
{
    GoOnIf([&] { return TrackStillDown(time); });
}

bool CTracker::HandleMouseMove(const InputEvent& event)
{
    if (!mTracking)
        return false;

    mCurrentEvent = event;
    bool scrolled = false;
    if (mView) {
        mCurrentEvent.point = mContext->GetWindowPort().ScreenToDevicePoint(event.point) + mPortOrigin;
        // Has to see the point before it is confined, since clamping could bring it back inside
        // the view and stop the scrolling.
        scrolled = AutoScroll();
        mCurrentEvent.point = Confined(mCurrentEvent.point);
    }

    // A scroll counts as a move even with the mouse at rest, as other content now lies under it.
    const bool moved = scrolled || mCurrentEvent.point != mPreviousEvent.point;
    const bool modifiersChanged = mCurrentEvent.modifiers != mPreviousEvent.modifiers;
    if (!moved && !modifiersChanged)
        return false;
    GoOnIf([&] { return TrackMove(moved, modifiersChanged); });
    mPreviousEvent = mCurrentEvent;
    return true;
}

CPoint CTracker::Confined(CPoint point) const
{
    return mView && mOptions.Has(kTrack_Confine) ? mView->GetImage().Clamp(point) : point;
}

bool CTracker::ComputeAutoScroll(CPoint screenPoint) const
{
    return mView && GetAutoScrollStep(mView->ScreenToLocalPoint(screenPoint)) != CPoint{};
}

CPoint CTracker::GetAutoScrollStep(CPoint point) const
{
    if (!mOptions.HasAny(kTrack_AutoScroll) || !IsOutsideView(point))
        return {};
    const auto distance = [&](TrackOption option, CAxis axis) {
        return mOptions.Has(option) ? AutoScrollDistance(point, mView->GetLocalFrame(), mMinimumAutoScrollStep, axis)
                                    : 0;
    };
    const CPoint wanted{distance(kTrack_AutoScrollX, CAxis::Horizontal()),
                        distance(kTrack_AutoScrollY, CAxis::Vertical())};
    const CPoint position = mView->GetScrollPosition();
    // Returns what the view can really do: at 95 with a limit of 100, a wish for 16 gives 5, and
    // at 100 it gives zero, which ends the scrolling.
    return mView->ClampScrollPosition(position + wanted) - position;
}

bool CTracker::AutoScroll()
{
    const CPoint step = GetAutoScrollStep(mCurrentEvent.point);
    if (step == CPoint{})
        return false;

    RunHook([&] { BeforeAutoScroll(step); });
    ScrollView(step);
    // In big coordinates the content moves and the mouse point does not. Shifting the press keeps
    // the offset true to the content: pressed at 10, scrolled by 16, the press becomes -6, and a
    // mouse at 110 has dragged 116.
    if (mView && mView->UsesBigCoordinates()) {
        mPressEvent.point -= step;
        mPreviousEvent.point -= step;
        OffsetBy(-step);
    }
    RunHook([&] { AfterAutoScroll(step); });
    return true;
}

void CTracker::ScrollView(CPoint step)
{
    RunHook([&] {
        mContext->GetWindowPort().SetClip(mScrollRegion);
        mView->ScrollBy(step, true, true);
    });
    // The scroll may have run a handler that deleted the view.
    if (!mView)
        return;

    // In small coordinates the local system moves with the content, so the same place in the
    // window now has coordinates larger by the step.
    if (mView->UsesSmallCoordinates()) {
        mPortOrigin += step;
        mScrollRegion.Offset(step);
    }
    // Rebuilt rather than shifted, because it depends on where the children are now.
    mClipRegion = mScrollRegion;
    mView->ExcludeChildren(mClipRegion);
}

void CTracker::RedrawView(const CRect& area)
{
    // Uses the scroll region, not the clip, so that children within the area are redrawn too.
    const CDrawRequest request(mContext->GetWindowPort(), mScrollRegion & area);
    if (request.region.IsEmpty())
        return;
    const CPortStateSaver saved(request.port);
    request.port.SetOriginAndClip(mPortOrigin, request.region);
    mView->DispatchDrawAll(request);
}

void CTracker::DrawPaneStructure(const CDrawRequest& request, CPane& pane)
{
    pane.DrawStructureDefault(request);
}

void CTracker::DrawPaneContent(const CDrawRequest& request, CPane& pane)
{
    pane.DrawContentDefault(request);
}

CPoint ConstrainDrag(CPoint offset, KeyModifiers modifiers)
{
    if (!modifiers.HasShift())
        return offset;
    // Alt wins over the command key, and a tie keeps y: {30, -40} becomes {0, -40}, and {20, 20}
    // becomes {0, 20}.
    const bool keepsX = modifiers.HasAlt() || (!modifiers.HasCommand() && std::abs(offset.x) > std::abs(offset.y));
    return keepsX ? CPoint{offset.x, 0} : CPoint{0, offset.y};
}

} // namespace Orvalo
