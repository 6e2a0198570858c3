/*
 * Hovers over views and looks at the native tooltip to see when tips appear, what they say and
 * what removes them. Texts come from the layout or, where a tip has none, from the view itself.
 * The later tests use a dialog that records the help texts it is given, in which an empty text
 * means that the help is cleared.
 */
#include "views/popups/Tip.h"

#include "runtime/ScopeGuard.h"
#include "support/driver/NativeWindows.h"
#include "support/ui/UiTest.h"
#include "views/window/WindowKinds.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;

namespace {

class TipTest : public UiTest {
protected:
    TipTest()
    {
        Open("CPane(view_id: 'first', width: 150, height: 60, view_tip: '$$$/Test/Tip=First tip');"
             "CPane(view_id: 'plain', width: 150, height: 60);"
             "CPane(view_id: 'second', width: 150, height: 60, view_tip: 'Second tip');");
    }

    static HWND FindTooltip() { return ::FindWindowW(TOOLTIPS_CLASSW, nullptr); }
    // What the tooltip was told to wait, which unlike a measured time does not depend on the machine's load.
    static LRESULT InitialDelay() { return ::SendMessageW(FindTooltip(), TTM_GETDELAYTIME, TTDT_INITIAL, 0); }

    static std::string TooltipText()
    {
        wchar_t text[256] = {};
        // The shorter structure size is the one that older common controls accept as well. The
        // tooltip copies its text into the buffer supplied here.
        TTTOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .lpszText = text};
        ::SendMessageW(FindTooltip(), TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        return Narrow(text);
    }

    // Waits until a tooltip is visible, so it suits views that are sure to show one. Where none
    // may appear, the tests call Hover instead.
    void RestOn(Target view)
    {
        Hover(view);
        WaitUntil([] { return ::IsWindowVisible(FindTooltip()); });
    }
};

TEST_F(TipTest, TheNextTipComesAtOnceOnlyRightAfterAnother)
{
    const double start = GetTickSeconds();
    RestOn("first");
    // The first tip waits about as long as a double click; the factor 0.9 leaves room for the
    // coarseness of timers.
    EXPECT_GE(GetTickSeconds() - start, 0.9 * GetDoubleClickSeconds());
    EXPECT_EQ(TooltipText(), "First tip");

    RestOn("second");
    EXPECT_EQ(TooltipText(), "Second tip");
    // Moving straight from one tip to another cancels the wait.
    EXPECT_EQ(InitialDelay(), 0);

    Hover("plain");
    EXPECT_EQ(FindTooltip(), nullptr);
    const double left = GetTickSeconds();
    // A pause of more than a second away from tips brings the normal delay back.
    WaitUntil([&] { return GetTickSeconds() - left > 1; });
    RestOn("first");
    EXPECT_GT(InitialDelay(), 0);
}

TEST_F(TipTest, AKeyHidesTheTipAndAMoveDoesNot)
{
    RestOn("first");
    // Another point in the same view, so the tip has no reason to go.
    HoverAt("first", {70, 25});
    EXPECT_TRUE(CTip::GetCurrentTip()->IsShowing());
    Press('A');
    EXPECT_FALSE(::IsWindowVisible(FindTooltip()));
}

TEST_F(TipTest, NoneIsSetUpWhileTipsAreOff)
{
    // The switch is shared by the whole process, so it is turned back on even if the test leaves
    // early.
    const ScopeGuard restore([] { CTip::SetTipsEnabled(true); });
    RestOn("first");
    CTip::SetTipsEnabled(false);
    Hover("second");
    EXPECT_EQ(FindTooltip(), nullptr);
}

// A view that has tips without texts, in a dialog that notes down the help texts it is given.
struct Talker : CPane {
    using CPane::CPane;
    CString GetTipText(const CTip&) const override { return "Asked for a tip"; }
    CString GetHelpText(const CTip&) const override { return "Asked for help"; }
};

struct HelpDialog : CDialog {
    // The child is added by its member initialiser, before this body runs, so talker can be used
    // right after Open. Both tips are given without texts, which makes them ask the view.
    explicit HelpDialog(CExecutable* parent) : CDialog(parent, {}, {.size = {200, 100}, .position = {700, 500}})
    {
        Open();
        talker.AddTip({});
        talker.AddTip({}, TipKind::kHelp);
    }
    void ShowHelpText(const CString& text) override { shown.push_back(text); }

    Talker& talker = AddChild<Talker>(PaneSetup{.frame = {0, 0, 50, 50}});
    std::vector<CString> shown;
};

TEST_F(TipTest, AViewSuppliesTheTextsThatItsTipsLack)
{
    HelpDialog dialog(&Log());
    RestOn(dialog.talker);
    EXPECT_EQ(TooltipText(), "Asked for a tip");
    // This point is in the dialog but outside the 50 by 50 view, so the help is cleared with an
    // empty text.
    HoverAt(dialog, {150, 10});
    EXPECT_THAT(dialog.shown, ElementsAre("Asked for help", ""));
}

TEST_F(TipTest, DeletingTheViewUnderTheMouseTakesItsTipAndHelpAlong)
{
    HelpDialog dialog(&Log());
    Hover(dialog.talker);
    // From here on talker refers to a deleted view. The current tip must have been reset along
    // with it, and the dialog is told to clear its help although the mouse did not move.
    dialog.DeleteChild(dialog.talker);
    EXPECT_EQ(CTip::GetCurrentTip(), nullptr);
    EXPECT_THAT(dialog.shown, ElementsAre("Asked for help", ""));
}

} // namespace
