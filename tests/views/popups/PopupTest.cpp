/*
 * Drives popups with real clicks, keys and drags, and checks where they open, what closes them and
 * what happens to the click that does. A window holds two panes: the owner of the popup and a
 * bystander. Both report a press as a command, so the list of messages shows in which order a
 * popup closed and a click went through. Taking the messages empties the list, and some tests do
 * so first to discard what came from opening.
 */
#include "views/popups/Popup.h"

#include "runtime/messages/CommandMessage.h"
#include "support/ui/UiTest.h"
#include "views/desktop/Desktop.h"
#include "views/tracking/Tracker.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;

namespace {

// Sends its id as a command when it is pressed, and then does what it was told.
struct Trigger : CPane {
    using CPane::CPane;
    // The command goes out first, so it is on record even when onPress opens a popup and tracks
    // the mouse.
    void OnPrimaryDown(const MouseEvent& event) override
    {
        PassCommandToParent(CCommandMessage(this, GetId()));
        // The event arrives in the pane's own coordinates; adding the screen origin makes its
        // point global.
        if (onPress)
            onPress(MovedBy(event, GetScreenOrigin()));
    }
    std::function<void(const MouseEvent&)> onPress;
};

struct Popup : CPopup {
    explicit Popup(CView& owner) : CPopup(owner, kWin_CanBullseye) {}
    bool PassesOutsideClick(CPoint) const override { return passesClicks; }
    // Keeps the last point, in the popup's coordinates, and whether the drag was broken off. The
    // value stays empty until a drag ends.
    void TrackEnd(CTracker& tracker, bool aborted) override { ending = {tracker.GetCurrentEvent().point, aborted}; }

    bool passesClicks = true;
    std::optional<std::pair<CPoint, bool>> ending;
};

class PopupTest : public UiTest {
protected:
    void Show(Popup& popup, CPoint topLeft = {700, 400})
    {
        popup.PlaceAt(topLeft, 0, 0);
        Settle();
    }

    CWindow& mWindow = Open("", "width: 300, height: 100");
    Trigger& mOwner =
        mWindow.AddChild<Trigger>(PaneSetup{.frame = {0, 0, 50, 50}, .options = kView_Target, .id = Id("owner")});
    Trigger& mOther = mWindow.AddChild<Trigger>(PaneSetup{.frame = {200, 0, 250, 50}, .id = Id("other")});
    // Declared after the owner it refers to, so it is built later and destroyed earlier.
    Popup mPopup{mOwner};
};

TEST_F(PopupTest, OpensOnItsAnchorAndStaysOnTheScreen)
{
    mPopup.PlaceAt({700, 400}, 1, 0.5);
    // The two fractions say which point of the popup lies on the anchor. For a size of 100 by 100,
    // 1 and 0.5 give a left edge of 700 - 100 = 600 and a top of 400 - 50 = 350.
    EXPECT_EQ(mPopup.GetGlobalClientBounds(), (CRect{600, 350, 700, 450}));
    EXPECT_TRUE(mWindow.IsActive());
    mPopup.Close();

    const CPoint corner = CDesktop::Get()->GetWorkAreasBounds().BottomRight();
    mPopup.PlaceAt(corner - CPoint{5, 5}, 0, 0);
    // Opened 5 short of the corner, the popup would stick out by 95 both ways. It is pushed back
    // until the corners meet and is not made smaller.
    EXPECT_EQ(mPopup.GetWindowBounds().BottomRight(), corner);
    EXPECT_EQ(mPopup.GetPortSize(), (CPoint{100, 100}));
}

TEST_F(PopupTest, AClickOutsideClosesItOnceAndGoesOn)
{
    Show(mPopup);
    Click(mPopup);
    Click(mOwner);
    // A click inside the popup or on its owner counts as belonging to it and does not close it.
    EXPECT_THAT(TakeMessages(), testing::Not(testing::Contains("PopupClosed")));

    Click(mOther);
    Click(mOther);
    // The first click closes the popup and then reaches the pane; the second finds nothing to
    // close.
    EXPECT_THAT(TakeMessages(), ElementsAre("PopupClosed", "other", "other"));
    EXPECT_FALSE(CPopup::IsAnyOpen());
    EXPECT_TRUE(mWindow.IsActive());
}

TEST_F(PopupTest, ItMaySwallowTheClickThatClosesIt)
{
    mPopup.passesClicks = false;
    Show(mPopup);
    TakeMessages();
    Click(mOther);
    EXPECT_THAT(TakeMessages(), ElementsAre("PopupClosed"));
}

TEST_F(PopupTest, AClickOnAnOlderPopupClosesTheRest)
{
    Popup newer(mOther);
    Show(mPopup);
    Show(newer, {900, 400});
    // The older popup is outside the newer one, so the click closes the newer one and stops there.
    Click(mPopup);
    EXPECT_TRUE(mPopup.IsOpen() && newer.IsClosed());

    Show(newer, {900, 400});
    // Closes the popups down to and including the one given, leaving those opened before it.
    EXPECT_TRUE(CPopup::CloseThrough(&newer));
    EXPECT_TRUE(mPopup.IsOpen() && newer.IsClosed());
}

TEST_F(PopupTest, EnterAndEscapeCloseIt)
{
    // The same popup serves both rounds, so it must also be able to open again after closing.
    for (int key : {VK_RETURN, VK_ESCAPE}) {
        Show(mPopup);
        ASSERT_TRUE(mPopup.BecomeTarget());
        Press('A');
        EXPECT_TRUE(mPopup.IsOpen());
        Press(key);
        EXPECT_TRUE(mPopup.IsClosed());
        // The popup had taken the target, and closing must hand it back to the window.
        EXPECT_TRUE(mWindow.IsTarget());
    }
}

TEST_F(PopupTest, TheOpeningPressDragsInside)
{
    bool wasHeld = false;
    double pressTime = 0;
    mOwner.onPress = [&](const MouseEvent& press) {
        pressTime = press.time;
        // Opens the popup while the button is still down and passes the press on, so that the drag
        // continues inside it. The result tells whether the button was held.
        wasHeld = mPopup.OpenAt(press, {700, 400}, 0, 0);
    };
    Play([&](Driver& user) {
        user.MoveTo(Middle(mOwner));
        user.ButtonDown();
        user.MoveTo({730, 440});
        // A release within the double-click time could count as the end of a plain click, so the
        // script holds the button longer than that.
        user.WaitUntil([&] { return GetTickSeconds() - pressTime > GetDoubleClickSeconds(); });
        user.ButtonUp();
    });
    EXPECT_TRUE(wasHeld);
    // The release at 730, 440 in a popup placed at 700, 400 is the point 30, 40, and the drag
    // ended normally.
    EXPECT_EQ(mPopup.ending, (std::pair{CPoint{30, 40}, false}));
    EXPECT_TRUE(mPopup.IsOpen());
}

TEST_F(PopupTest, LeavingTheApplicationEndsItsDragBeforeItCloses)
{
    Show(mPopup);
    TakeMessages();
    Play([&](Driver& user) {
        user.MoveTo({710, 420});
        user.ButtonDown();
        user.OnUi([&] {
            ::SendMessageW(mWindow.GetNativeWindow(), WM_ACTIVATEAPP, FALSE, 0);
            // SendMessage returns after the message has been handled, so the drag must already be
            // broken off here. The popup is hidden at once, but it closes later, when the drag has
            // unwound.
            EXPECT_EQ(mPopup.ending, (std::pair{CPoint{10, 20}, true}));
            EXPECT_TRUE(mPopup.IsOpen() && !mPopup.IsVisible());
        });
        user.WaitUntil([&] { return mPopup.IsClosed(); });
        user.ButtonUp();
    });
    EXPECT_THAT(TakeMessages(), ElementsAre("PopupClosed"));
}

} // namespace
