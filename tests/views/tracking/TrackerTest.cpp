/*
 * Drives mouse tracking with played input and checks the order of hooks, the ways a drag ends, and
 * the scrolling, marquee and panning built on it. A press reaches a view's handler, which runs a
 * tracker on the stack until the button is released, a hook refuses or something aborts it. The
 * views note what they were told, and the tests compare these notes or the scroll position
 * afterwards. After each held drag, no tracker may be current and no window may have the mouse
 * capture.
 */
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "views/Stage.h"
#include "views/tracking/MouseWait.h"
#include "views/tracking/Panner.h"
#include "views/tracking/ViewTracker.h"
#include "views/tracking/ZoomTracker.h"

namespace Orvalo {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Follows drags itself, and notes down its hooks.
class Dragged : public CPane {
public:
    Dragged(CView& supervisor, TrackOptions options, Notes& notes)
        : CPane(supervisor, {{20, 20, 120, 100}, kView_Bullseye}), mOptions(options), mNotes(notes)
    {
    }

    bool starts = true;
    bool wasAccepted = false;
    int stillDownCalls = 0;
    std::function<void()> onMove;

    void OnPrimaryDown(const MouseEvent& event) override
    {
        // A hook may delete this view while Track runs. The reference turns empty then, and the
        // result is written only if there is still a view to hold it.
        const ViewRef self(this);
        CViewTracker tracker(*this, mOptions);
        tracker.Track(event);
        if (self)
            wasAccepted = tracker.IsAccepted();
    }

    void TrackSetup(CTracker&) override { Note("setup"); }
    bool TrackStart(CTracker&) override { return Note("start") && starts; }
    bool TrackKeepGoingA(CTracker&, const CKeyboardMessage& key) override { return !key.IsEscape(); }
    bool TrackKeepGoingB(CTracker&, const MouseEvent&) override { return Note("other button"); }
    // The count is at least 1 after the increment, so this returns true and the drag goes on.
    bool TrackStillDown(CTracker&, double) override { return ++stillDownCalls; }
    void TrackEnd(CTracker&, bool aborted) override { Note(aborted ? "aborted" : "end"); }
    void TrackFinish(CTracker&) override { Note("finish"); }

    bool TrackMove(CTracker& tracker, bool moved, bool) override
    {
        Note(moved ? ToText(tracker.GetCurrentEvent().point) : "modifiers");
        // The handler is copied because it may delete this view, and onMove with it. After the
        // call no member may be touched, so the method just returns.
        if (const auto handler = onMove)
            handler();
        return true;
    }

private:
    // Returns true so that a hook can note itself and agree to go on in one expression.
    bool Note(const std::string& what)
    {
        mNotes.push_back(what);
        return true;
    }

    TrackOptions mOptions;
    // Refers to the fixture's list, so the notes outlast a view that is deleted in the middle of
    // its drag.
    Notes& mNotes;
};

struct Tracking : StageTest {
    Dragged& AddDragged(TrackOptions options = {}) { return Stage().AddChild<Dragged>(options, notes); }

    // Presses at a point of the view, plays the script and lets go.
    void Holding(const CView& view, CPoint point, const Driver::Script& script)
    {
        const CPoint start = At(view, point);
        Play([&](Driver& user) {
            user.MoveTo(start);
            user.ButtonDown();
            script(user);
            user.ButtonUp();
        });
        EXPECT_EQ(CTracker::GetCurrent(), nullptr);
        EXPECT_EQ(::GetCapture(), nullptr);
    }
};

TEST_F(Tracking, ADragRunsTheHooksInOrder)
{
    Dragged& pane = AddDragged(kTrack_OtherButtons | kTrack_Confine);
    Holding(pane, {10, 10}, [](Driver& user) {
        user.MoveBy({5, 2});
        user.Hold(kShift);
        user.ButtonDown(Button::kRight);
        user.ButtonUp(Button::kRight);
        user.MoveBy({400, -30});
    });
    // The press at 10,10 moves by 5,2 to 15,12. The last move would end at 415,-18, but the drag
    // is confined to the view of 100 by 80, which gives 99,0. Without kTrack_StillDown that hook
    // isn't called at all.
    EXPECT_THAT(notes, ElementsAre("setup", "start", "15,12", "modifiers", "other button", "99,0", "end", "finish"));
    EXPECT_TRUE(pane.wasAccepted);
    EXPECT_EQ(pane.stillDownCalls, 0);
}

TEST_F(Tracking, ARefusedStartIsFinishedButNotEnded)
{
    Dragged& pane = AddDragged();
    pane.starts = false;
    Drag(pane, {10, 10}, {30, 30});
    // The start hook ran and said no, so there is nothing to end, but setup is still paired with
    // finish.
    EXPECT_THAT(notes, ElementsAre("setup", "start", "finish"));
    EXPECT_FALSE(pane.wasAccepted);
}

TEST_F(Tracking, AKeyCanEndADragThatRests)
{
    Dragged& pane = AddDragged(kTrack_Keys | kTrack_StillDown);
    Holding(pane, {10, 10}, [&](Driver& user) {
        // The mouse rests here, so the drag must keep calling the still-down hook by itself. Only
        // then comes Escape, and the move after it must leave no note because tracking is over.
        user.WaitUntil([&] { return pane.stillDownCalls > 3; });
        user.Press(VK_ESCAPE);
        user.MoveBy({5, 5});
    });
    // Stopping by a key is a regular end and not an abort, yet the drag doesn't count as accepted.
    EXPECT_THAT(notes, ElementsAre("setup", "start", "end", "finish"));
    EXPECT_FALSE(pane.wasAccepted);
}

TEST_F(Tracking, AnAbortedDragClosesItsHooksOnce)
{
    CPane& stage = Stage();
    // Deleting the window has to come last, because the stage goes with it and each round begins
    // by using the stage.
    const std::pair<const char*, std::function<void()>> causes[] = {
        {"cancel mode", [&] { ::SendMessageW(Window().GetNativeWindow(), WM_CANCELMODE, 0, 0); }},
        {"exception", [] { throw std::runtime_error("no"); }},
        {"view deleted", [&] { stage.DeleteChildren(); }},
        {"window deleted", [&] { delete &Window(); }},
    };
    for (const auto& [name, cause] : causes) {
        stage.DeleteChildren();
        Dragged& pane = AddDragged();
        pane.onMove = cause;
        // The first move sets off the cause. The second shows that no hook hears of anything once
        // the drag was aborted, or there would be a note for 12,10.
        Holding(pane, {10, 10}, [](Driver& user) {
            user.MoveBy({1, 0});
            user.MoveBy({1, 0});
        });
        EXPECT_THAT(TakeNotes(), ElementsAre("setup", "start", "11,10", "aborted", "finish")) << name;
    }
    // Of the four causes only the thrown exception is reported as an error.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Tracking, TheViewScrollsByAsFarAsTheMouseIsOutside)
{
    struct Scroller : CTracker {
        using CTracker::CTracker;
        void AfterAutoScroll(CPoint step) override
        {
            firstStep = step;
            // Stopping at the first step keeps the scroll position at exactly one step from where
            // it began. If no step comes, firstStep stays at zero.
            StopTracking();
        }
        CPoint firstStep;
    };
    // The view shows 100 by 80 and the press lies at 50,40 in it. A drag by 50,40 ends at 100,80,
    // one pixel past the last one inside, and so scrolls by 1,1. With -58,45 the mouse is at
    // -8,85, which is 8 to the left and 6 below 79. A minimum of 16 raises a step of 1 to 16 but
    // leaves -20 as it is.
    const struct {
        TrackOptions options;
        CPoint minimum, drag, step;
    } cases[] = {
        {kTrack_AutoScroll, {}, {50, 40}, {1, 1}},   {kTrack_AutoScroll, {}, {49, 39}, {}},
        {kTrack_AutoScroll, {}, {-58, 45}, {-8, 6}}, {kTrack_AutoScroll, {16, 16}, {50, -60}, {16, -20}},
        {kTrack_AutoScrollY, {}, {-58, 45}, {0, 6}},
    };
    Probe& pane = AddScrolling();
    for (const auto& c : cases) {
        pane.ScrollTo({100, 100});
        // No case expects this value, so a press that never reaches the handler fails the test.
        CPoint step{-1, -1};
        pane.onPress = [&](const MouseEvent& press) {
            Scroller tracker(pane, c.options);
            tracker.SetMinimumAutoScrollStep(c.minimum);
            tracker.Track(press);
            step = tracker.firstStep;
        };
        Holding(pane, {150, 140}, [&](Driver& user) { user.MoveBy(c.drag); });
        EXPECT_EQ(step, c.step) << ToText(c.drag);
        EXPECT_EQ(pane.GetScrollPosition(), (CPoint{100, 100} + c.step));
    }
}

TEST_F(Tracking, AMarqueeStaysOnTheContentWhileItScrollsAndLeavesNoTrace)
{
    for (const ViewOption coordinates : {kView_NoOptions, kView_BigCoordinates}) {
        Stage().DeleteChildren();
        Probe& pane = AddScrolling(coordinates);
        CRect zoomed;
        pane.onPress = [&](const MouseEvent& press) {
            CZoomTracker tracker(pane);
            tracker.Track(press);
            // The image offset brings the rectangle into image coordinates, so that both
            // coordinate modes can expect the same result.
            zoomed = tracker.GetZoomRect().Offset(pane.GetImageOffset());
        };
        const auto dashes = [&] { return Shown().Count(kBlack) + Shown().Count(kWhite); };
        // Other black or white pixels may be on show already, so only the increase is counted.
        const int32_t before = dashes();

        Holding(pane, {10, 20}, [&](Driver& user) {
            user.MoveBy({29, 19});
            user.OnUi([&] {
                // The tracker has the port for now.
                const CContextPortSaver saved(&Window());
                Window().GetWindowPort().Reset();
                // From 10,20 to 39,39 the marquee covers 30 by 20 pixels, both ends included. Its
                // outline is two rows of 30 and two columns of 18, since the corners belong to the
                // rows.
                EXPECT_EQ(dashes() - before, 2 * 30 + 2 * 18);
            });
            user.MoveBy({100, 100});
            // The mouse now rests outside the view, and the button must stay down until
            // auto-scrolling has reached the end of the range.
            user.WaitUntil([&] { return pane.GetScrollPosition() == pane.GetScrollRange(); });
        });
        EXPECT_EQ(zoomed, (CRect{10, 20, 400, 300}));
        EXPECT_TRUE(IsUpToDate());
    }
}

TEST_F(Tracking, PanningFollowsTheMouseAlongTheAllowedAxes)
{
    // The content goes with the mouse, so the position changes against the drag: 50,50 dragged by
    // 30,-20 gives 20,70. A drag by 80 would give -30 and stops at 0. Shift keeps one axis, and at
    // equal distances that is the vertical one.
    const struct {
        ViewOption coordinates;
        TrackOptions axes;
        HeldKeys keys;
        CPoint drag, position;
    } cases[] = {
        {kView_NoOptions, kTrack_AutoScroll, {}, {30, -20}, {20, 70}},
        {kView_BigCoordinates, kTrack_AutoScroll, {}, {30, -20}, {20, 70}},
        {kView_NoOptions, kTrack_AutoScroll, {}, {80, 10}, {0, 40}},
        {kView_NoOptions, kTrack_AutoScroll, kShift, {20, 20}, {50, 30}},
        {kView_NoOptions, kTrack_AutoScrollX, {}, {30, -20}, {20, 50}},
    };
    for (const auto& c : cases) {
        Stage().DeleteChildren();
        Probe& pane = AddScrolling(c.coordinates);
        pane.ScrollTo({50, 50});
        pane.onPress = [&](const MouseEvent& press) { CPanner(pane, c.axes).Track(press); };
        DragBy(pane, c.drag, c.keys);
        EXPECT_EQ(pane.GetScrollPosition(), c.position) << ToText(c.drag);
        EXPECT_TRUE(IsUpToDate());
    }
}

TEST_F(Tracking, AMouseWaitTellsADragAndAHoldFromAClick)
{
    Probe& pane = Add("probe", {{20, 20, 120, 100}});
    std::optional<bool> reached;
    const auto waitFor = [&](CPoint distance, double delay, const Driver::Script& script) {
        // Without this a press that never arrives would return the answer of the call before. Now
        // value() throws instead.
        reached.reset();
        // The handler refers to this call's parameters and is valid only until it returns, so each
        // call sets a new one before it presses.
        pane.onPress = [&](const MouseEvent& press) {
            reached = CMouseWait(pane).WaitForMoveOrHold(press, distance, delay);
        };
        Holding(pane, {10, 10}, script);
        return reached.value();
    };
    constexpr double kNever = 1000;

    EXPECT_FALSE(waitFor({3, 3}, kNever, [](Driver& user) { user.MoveBy({2, 2}); }));
    EXPECT_TRUE(waitFor({3, 3}, kNever, [](Driver& user) { user.MoveBy({-3, 0}); }));
    // A distance of 0 on one axis is reached without any move.
    EXPECT_TRUE(waitFor({0, 5}, kNever, [](Driver&) {}));
    // The script lets go only after the wait has answered, so it is the delay that decides here
    // and not the release.
    EXPECT_TRUE(waitFor({3, 3}, 0.1, [&](Driver& user) { user.WaitUntil([&] { return reached.has_value(); }); }));
}

} // namespace
} // namespace Orvalo
