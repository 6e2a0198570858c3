/*
 * Checks that a native child window keeps step with the pane that owns it: its place, visibility,
 * enabling, clicks, errors and lifetime. The tests change the pane, one of its ancestors or the
 * window, and then ask Windows itself about the child. Two helper classes bring about what
 * ordinary controls do not: a pane that will not give up the keyboard target, and a control whose
 * message handler throws.
 */
#include "controls/ControlTest.h"
#include "controls/native/PushButton.h"
#include "runtime/errors/Exception.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using NativePaneTest = ControlTest;

// The frame lies at (10, 10) in the window, and its margin of 10 puts the button at (20, 20).
constexpr const char* kButtonInFrame = R"(
    CFramePane(view_id: 'frame', width: 200, height: 100, placement: place_column, margin: 10) {
        CPushButton(view_id: 'button', button_label: 'Press', width: 80, height: 24, vertical: align_top);
    }
)";

CRect NativeRectOf(const CNativePane& pane)
{
    // Windows gives the rectangle in screen coordinates. It is converted to those of the window as
    // two corner points, hence the count of 2, so that it can be compared with pane frames.
    RECT rect;
    ::GetWindowRect(pane.GetNativeWindow(), &rect);
    ::MapWindowPoints(nullptr, pane.GetWindowHandle(), reinterpret_cast<POINT*>(&rect), 2);
    return FromNative(rect);
}

// Holds the keyboard target as a field with a bad value does.
class StubbornPane : public CPane {
public:
    explicit StubbornPane(CView& supervisor) : CPane(supervisor, {.options = kView_Target | kView_Bullseye}) {}
    bool CanResignTarget(bool force) override { return force; }
};

class FaultyControl : public CSystemControl {
public:
    FaultyControl(CView& supervisor, const CRect& frame, const CInsets& insets)
        : CSystemControl(supervisor, {.frame = frame}, CFont(), insets)
    {
        // Called from the constructor's body, when the base class is complete and virtual calls
        // already reach this class's override.
        CreateNativeWindow({.className = WC_STATICW, .code = GetWindowKindCode(WindowCategory::kControl)});
    }

protected:
    LRESULT OnNativeOtherMessage(const NativeMessage& message) override
    {
        // WM_APP begins the range that Windows leaves to applications, so the exception comes only
        // when a test sends this message.
        if (message.id == WM_APP)
            throw CError("It went wrong.");
        return CSystemControl::OnNativeOtherMessage(message);
    }
};

TEST_F(NativePaneTest, TheChildMovesWithThePaneAndItsAncestorsAndParksOutsideTheSupervisor)
{
    Open(kButtonInFrame);
    auto& button = Find<CPushButton>("button");
    EXPECT_EQ(NativeRectOf(button), CRect::At({20, 20}, {80, 24}));

    // All four edges shift, the right by 5 and the bottom by 7 like their opposites, so the frame
    // moves without changing size and the child goes from (20, 20) to (25, 27).
    Find("frame").ChangeFrameBy({5, 7, 5, 7});
    EXPECT_EQ(NativeRectOf(button), CRect::At({25, 27}, {80, 24}));

    // The frame is 200 wide, so a button that starts at 200 has no pixel inside it. Its child is
    // parked at (4096, 4096) with its size unchanged.
    button.SetFrame(CRect::At({200, 0}, {80, 24}));
    EXPECT_EQ(NativeRectOf(button), CRect::At({4096, 4096}, {80, 24}));
    // One column now overlaps, which is enough for the real place: the frame stands at (15, 17),
    // and 15 + 199 = 214.
    button.SetFrame(CRect::At({199, 0}, {60, 24}));
    EXPECT_EQ(NativeRectOf(button), CRect::At({214, 17}, {60, 24}));
}

TEST_F(NativePaneTest, TheChildShowsAndIsEnabledOnlyAsThePaneInAnActiveWindow)
{
    CWindow& window = Open(kButtonInFrame);
    auto& button = Find<CPushButton>("button");
    HWND child = button.GetNativeWindow();
    EXPECT_TRUE(::IsWindowEnabled(child));

    window.Deactivate();
    EXPECT_FALSE(::IsWindowEnabled(child));
    // Enabling the pane must not enable the child while the window is inactive.
    button.Disable();
    button.Enable();
    EXPECT_FALSE(::IsWindowEnabled(child));
    // Disabled while the window is inactive: activation must look at the ancestors too, and not
    // simply enable each child again.
    Find("frame").Disable();
    window.Activate();
    EXPECT_FALSE(::IsWindowEnabled(child));
    EXPECT_FALSE(button.PerformClick());
    Find("frame").Enable();
    EXPECT_TRUE(::IsWindowEnabled(child));

    Find("frame").Hide();
    EXPECT_FALSE(::IsWindowVisible(child));
    Find("frame").Show();
    EXPECT_TRUE(::IsWindowVisible(child));
}

TEST_F(NativePaneTest, ATargetThatWillNotResignSwallowsTheClickUnlessItIsOverruled)
{
    auto& stubborn = Open(kButtonInFrame).AddChild<StubbornPane>();
    ASSERT_TRUE(stubborn.BecomeTarget());
    Click("button");
    // A click from the program meets the same refusal as one with the mouse and says so with
    // false.
    EXPECT_FALSE(Find<CPushButton>("button").PerformClick());
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_TRUE(stubborn.IsTarget());

    // With this set, the button's click goes through without the consent of the current target.
    Find("button").SetSupressSurrenders(true);
    Click("button");
    EXPECT_THAT(TakeMessages(), ElementsAre("button"));
}

TEST_F(NativePaneTest, InsetsBelongToThePaneButNotToItsFrame)
{
    const CRect frame{30, 60, 90, 80};
    auto& control = Open(kButtonInFrame).AddChild<FaultyControl>(frame, CInsets{1, 2, 3, 4});
    EXPECT_EQ(control.GetFrame(), frame);
    // The frame is 60 by 20. The insets add 1 + 3 to the width and 2 + 4 to the height, which
    // makes the image 64 by 26, while the native window covers just the frame.
    EXPECT_EQ(control.GetImage().Size(), (CPoint{64, 26}));
    EXPECT_EQ(NativeRectOf(control), frame);

    // The new rectangle is again the frame without insets; if they were counted in, the child
    // would drift with each call.
    control.SetFrame({40, 50, 70, 90});
    EXPECT_EQ(NativeRectOf(control), (CRect{40, 50, 70, 90}));
}

TEST_F(NativePaneTest, AFailureInTheChildsProcedureIsReportedAndGoesNoFurther)
{
    auto& control = Open(kButtonInFrame).AddChild<FaultyControl>(CRect{0, 0, 5, 5}, CInsets{});
    // The exception has to be caught inside the window procedure, as it must not unwind through
    // the Windows code that called it. The sender gets 0, and the text goes to the error report.
    EXPECT_EQ(::SendMessageW(control.GetNativeWindow(), WM_APP, 0, 0), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("It went wrong."));
}

TEST_F(NativePaneTest, ThePaneIsFoundByItsChildForAsLongAsThatExists)
{
    CWindow& window = Open(kButtonInFrame);
    auto& button = Find<CPushButton>("button");
    HWND child = button.GetNativeWindow();
    EXPECT_EQ(CSystemControl::ControlFromHandle(child), &button);
    EXPECT_EQ(CSystemControl::ControlFromHandle(window.GetNativeWindow()), nullptr);

    ::DestroyWindow(child);
    // The pane outlives its child and forgets the handle. The other getter then falls back on the
    // handle of the surrounding window.
    EXPECT_EQ(button.GetNativeWindow(), nullptr);
    EXPECT_EQ(button.GetNativeHandle(), window.GetNativeWindow());
}

} // namespace
