/*
 * Checks a progress bar by counting pixels in screenshots, and a progress dialog by running work
 * under it. The work calls Update again and again and stops when that returns false, while a
 * simulated user waits for the window and cancels. The dialog shows itself only when its delay has
 * passed, and from Begin to End it governs the cursor and whether the owner is enabled. One
 * fixture therefore keeps the owner, the dialog and the time of its appearance together.
 */
#include "controls/ControlTest.h"
#include "controls/progress/ProgressBar.h"
#include "controls/progress/ProgressDialog.h"
#include "graphics/skin/Cursor.h"
#include "graphics/skin/DrawTools.h"
#include "runtime/messages/FrameworkIds.h"

using namespace Orvalo;
using namespace Testing;

namespace {

using ProgressTest = ControlTest;

int32_t CountFilledInRow(const Screenshot& look, int32_t y)
{
    const CColor color = GetDrawTools().GetSelectionColor();
    // Packed as red, green and blue without alpha, the form in which the screenshot returns its
    // pixels.
    const uint32_t filled = color.Red() << 16 | color.Green() << 8 | color.Blue();
    int32_t count = 0;
    for (int32_t x = 0; x < look.Size().x; ++x)
        count += look.At({x, y}) == filled;
    return count;
}

TEST_F(ProgressTest, TheBarFillsToItsFraction)
{
    Open("CSystemProgress(view_id: 'bar', width: 15);");
    auto& bar = Find<CProgressBar>("bar");
    // Of the 15 pixels in width 11 can be filled. Half of them is 5.5, rounded to 6; 0 of 0 counts
    // as full; and 17 of 10 is held at full, which the value of 1 below confirms.
    const struct {
        double done, total;
        int32_t pixels;
    } cases[] = {{1, 2, 6}, {0, 5, 0}, {0, 0, 11}, {1, 11, 1}, {17, 10, 11}};
    for (const auto& c : cases) {
        bar.SetProgress(c.done, c.total);
        EXPECT_EQ(CountFilledInRow(Look(bar), 7), c.pixels) << c.done << " of " << c.total;
    }
    EXPECT_EQ(bar.GetValue(), 1);
}

TEST_F(ProgressTest, AnUnknownAmountShowsStripesThatMoveUpARow)
{
    Open("CProgressBar(view_id: 'bar', width: 32, height: 9);");
    auto& bar = Find<CProgressBar>("bar");
    // A negative value stands for an unknown amount. The stripes then cover half of the row, 16 of
    // 32 pixels.
    bar.SetValue(-1);
    const Screenshot first = Look(bar);
    EXPECT_EQ(CountFilledInRow(first, 4), 16);

    // The wait ends at the first picture that differs, when the stripes have moved by one row. The
    // upper eight rows must then equal rows 1 to 8 of the first picture.
    WaitUntil([&] {
        bar.SetValue(-1, true);
        return Screenshot::OfClient(bar.GetWindowHandle()).Cropped(bar.GetFrame()) != first;
    });
    EXPECT_EQ(Look(bar).Cropped({0, 0, 32, 8}), first.Cropped({0, 1, 32, 9}));
}

TEST_F(ProgressTest, AnAutoHidingBarVanishesWithItsFrameWhenFull)
{
    Open("CSystemProgress(view_id: 'bar', progress_auto_hide: true); CPane(view_id: 'blank', width: 100, height: 14);");
    auto& bar = Find<CProgressBar>("bar");
    // The blank pane shows what the place looks like with nothing drawn, so comparing with it also
    // proves that the border goes.
    const Screenshot empty = Look(bar);
    EXPECT_NE(empty, Look("blank"));
    bar.SetValue(1);
    EXPECT_EQ(Look(bar), Look("blank"));
    bar.SetValue(0);
    EXPECT_EQ(Look(bar), empty);
}

TEST_F(ProgressTest, ShortWorkShowsOnlyTheBusyCursor)
{
    // The delay is ten minutes, so the dialog cannot open during the test. Begin still changes the
    // cursor at once, and End puts the arrow back.
    CProgressDialog dialog(&Log(), {.showDelay = 600});
    dialog.Begin();
    dialog.SetProgress(1, 2);
    EXPECT_TRUE(dialog.Update());
    EXPECT_EQ(dialog.GetNativeWindow(), nullptr);
    EXPECT_EQ(::GetCursor(), GetHourglassCursor().GetHandle());
    dialog.End();
    EXPECT_EQ(::GetCursor(), GetArrowCursor().GetHandle());
}

// The work never ends by itself.
class CancellingTest : public ControlTest {
protected:
    static constexpr double kDelay = 0.3;

    void WorkUntilStopped()
    {
        // Taken before Begin, so the measured time cannot come out shorter than the dialog's own
        // wait.
        const double start = GetTickSeconds();
        mDialog.Begin();
        // The limit of 30 seconds keeps the test from hanging if the cancellation never arrives.
        while (mDialog.Update() && SecondsBetween(start, GetTickSeconds()) < 30) {
            mDialog.SetProgress(1, 4);
            if (mDialog.IsOpen() && !mShownAfter)
                mShownAfter = SecondsBetween(start, GetTickSeconds());
            ::Sleep(1);
        }
    }

    // Must stay above the dialog, whose initializer takes the address of this window.
    CWindow& mOwner = Open("CPushButton(button_label: 'OK');");
    CProgressDialog mDialog{&mOwner, {.title = "$$$/Test/Title=Working", .message = "Wait.", .showDelay = kDelay}};
    std::optional<double> mShownAfter;
};

TEST_F(CancellingTest, TheDialogAppearsAfterItsDelayAndCancelStopsTheWorkForGood)
{
    Play([&] { WorkUntilStopped(); },
         [&](Driver& user) {
             user.WaitForWindow("Working");
             user.Click(Middle(*user.OnUi([&] { return mDialog.FindDescendantById(Ids::kDefaultCancel); })));
         });
    // An empty optional compares as less than any number, so this also fails if the dialog never
    // opened.
    EXPECT_GE(mShownAfter, kDelay - 0.001);
    EXPECT_EQ(mDialog.GetProgressBar()->GetValue(), 0.25);
    // Had the loop ended by its time limit, this would still be true. It is asked twice because a
    // cancellation must last and not be used up by one call.
    EXPECT_FALSE(mDialog.Update());
    EXPECT_FALSE(mDialog.Update());
    // Cancelling alone does not release the owner; that is left to End.
    EXPECT_FALSE(::IsWindowEnabled(mOwner.GetNativeWindow()));

    mDialog.End();
    EXPECT_EQ(mDialog.GetNativeWindow(), nullptr);
    EXPECT_EQ(mDialog.GetProgressBar(), nullptr);
    EXPECT_TRUE(::IsWindowEnabled(mOwner.GetNativeWindow()));
}

TEST_F(CancellingTest, EscapeCancelsToo)
{
    Play([&] { WorkUntilStopped(); },
         [&](Driver& user) {
             user.WaitForWindow("Working");
             user.Press(VK_ESCAPE);
         });
    EXPECT_FALSE(mDialog.Update());
}

TEST_F(ProgressTest, WithoutCancelTheBarTakesTheButtonsPlaceAndEscapeDoesNothing)
{
    CProgressDialog dialog(&Log(), {.canCancel = false});
    dialog.Begin();
    // With no delay given, the dialog is open as soon as Begin returns.
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.GetProgressBar()->GetFrame(), (CRect{13, 70, 437, 84}));
    Press(VK_ESCAPE);
    EXPECT_TRUE(dialog.Update());
}

} // namespace
