/*
 * Checks how the desktop picks monitors, nests modal sections, activates windows after a batch and
 * runs message boxes. The monitor and modal tests use a desktop of their own with invented
 * monitors, so they do not depend on the machine. The others work on the real CDesktop and native
 * windows, where Play runs a blocking call while a driver script answers it.
 */
#include "views/desktop/Desktop.h"

#include "runtime/errors/Reporter.h"
#include "support/ui/UiTest.h"
#include "views/desktop/MessageBoxAlert.h"
#include "views/desktop/WindowSystem.h"

using namespace Orvalo;
using namespace Testing;

namespace {

struct TwoMonitors : CDesktop {
    // The primary monitor is passed last on purpose: GetMonitor(0) must return it whatever the
    // order of the list.
    TwoMonitors() { SetMonitors({Monitor({1000, 0, 3000, 1500}, 16, false), Monitor({0, 0, 1000, 800}, 32, true)}); }

    static CMonitorInfo Monitor(const CRect& bounds, uint32_t depth, bool isPrimary)
    {
        CMonitorInfo monitor;
        monitor.bounds = bounds;
        // Takes 40 off the bottom as a taskbar would, which makes the work areas end at 1460
        // although the larger monitor reaches 1500.
        monitor.workRect = bounds.Inset({0, 0, 0, 40});
        monitor.bitsPerPixel = depth;
        monitor.isPrimary = isPrimary;
        return monitor;
    }

    void OnModalBegin() override { modalChanges += '+'; }
    void OnModalEnd() override { modalChanges += '-'; }
    std::string modalChanges;
};

TEST(Desktop, FindsTheMonitorForARectangle)
{
    const TwoMonitors desktop;
    EXPECT_TRUE(desktop.GetMonitor(0).isPrimary);
    EXPECT_EQ(desktop.GetWorkAreasBounds(), (CRect{0, 0, 3000, 1460}));
    // The point lies inside the rectangle around both monitors but below the primary one, which
    // ends at 800, so a region made from the bounds alone would wrongly contain it.
    EXPECT_FALSE(desktop.GetMonitorsRegion().ContainsPoint({500, 900}));

    // The monitors meet at x = 1000. The first rectangle has 100 columns on the primary and 101 on
    // the other, so the other wins; the second has 100 on both, and the tie goes to the primary.
    // The third starts exactly at 1000 and does not touch the primary, because right edges are
    // exclusive. The last touches neither, and all three searches fall back to the primary.
    const struct {
        CRect rect;
        size_t touched;
        bool mostIsPrimary, largestIsPrimary, deepestIsPrimary;
    } cases[] = {
        {{900, 0, 1101, 10}, 2, false, false, true},
        {{900, 0, 1100, 10}, 2, true, false, true},
        {{1000, 0, 1100, 10}, 1, false, false, false},
        {{0, 900, 100, 1000}, 0, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(desktop.CountMonitorsIntersecting(c.rect), c.touched);
        EXPECT_EQ(desktop.FindMonitorForRect(c.rect).isPrimary, c.mostIsPrimary);
        EXPECT_EQ(desktop.FindLargestMonitorForRect(c.rect).isPrimary, c.largestIsPrimary);
        EXPECT_EQ(desktop.FindDeepestMonitorForRect(c.rect).isPrimary, c.deepestIsPrimary);
    }
}

TEST(Desktop, OnlyTheOutermostModalSectionCounts)
{
    TwoMonitors desktop;
    // An end without a beginning must be ignored. If it took the depth below zero, the sections
    // that follow would no longer balance.
    desktop.EndModal();
    desktop.BeginModal();
    desktop.BeginModal();
    desktop.EndModal();
    EXPECT_TRUE(desktop.IsHeld());
    desktop.EndModal();
    // Four calls after the stray one give a single pair of notifications, from the outermost begin
    // and end.
    EXPECT_EQ(desktop.modalChanges, "+-");
}

using DesktopTest = UiTest;

TEST_F(DesktopTest, TheEndOfABatchActivatesAPalettesOwner)
{
    CWindow& owner = Open("", "width: 100, height: 100");
    CWindow& palette = OpenLayout("CFloater(width: 100, height: 100, window_position_x: 600);", &owner);
    ASSERT_EQ(::GetActiveWindow(), palette.GetNativeWindow());
    CDesktop::Get()->BeginBatch();
    // The batch is empty, yet its end still moves the activation from the palette to the window
    // that owns it.
    CDesktop::Get()->EndBatch();
    EXPECT_EQ(::GetActiveWindow(), owner.GetNativeWindow());
}

TEST_F(DesktopTest, AnAlertPreselectsAndTranslatesItsAnswers)
{
    // Rows pair the default and pressed buttons with the ids they translate to. With Abort, Retry
    // and Ignore, Retry stands for kAlertOk, Ignore for kAlertOther and Abort for kAlertCancel, so
    // the mapping does not follow the order of the buttons.
    const struct {
        AlertButtons buttons;
        CObjID defaultAnswer;
        int preselected, pressed;
        CObjID answer;
    } cases[] = {
        {AlertButtons::kOkCancel, Ids::kAlertCancel, IDCANCEL, IDOK, Ids::kAlertOk},
        {AlertButtons::kYesNoCancel, Ids::kAlertCancel, IDCANCEL, IDNO, Ids::kAlertOther},
        {AlertButtons::kYesNo, Ids::kAlertOk, IDYES, IDYES, Ids::kAlertOk},
        {AlertButtons::kAbortRetryIgnore, Ids::kAlertOk, IDRETRY, IDIGNORE, Ids::kAlertOther},
        {AlertButtons::kAbortRetryIgnore, Ids::kAlertOther, IDIGNORE, IDABORT, Ids::kAlertCancel},
    };
    for (const auto& c : cases) {
        CObjID answer;
        Alert shown;
        Play(
            [&] {
                answer =
                    RunMessageBoxAlert({.message = "Go on?", .buttons = c.buttons, .defaultAnswer = c.defaultAnswer});
            },
            [&](Driver& user) {
                // The desktop is held while the box is up, and must be free again once the answer
                // is back.
                user.WaitUntil([] { return CDesktop::Get()->IsHeld(); });
                shown = user.AnswerAlert(c.pressed);
            });
        EXPECT_EQ(shown.text, "Go on?");
        EXPECT_EQ(shown.defaultButton, c.preselected) << &c - cases;
        EXPECT_EQ(answer, c.answer) << &c - cases;
        EXPECT_FALSE(CDesktop::Get()->IsHeld());
    }
}

TEST_F(DesktopTest, TheReporterSpeaksThroughAnAlert)
{
    InstallWindowSystem();
    CError error("$$$/Test/Reason=The disk is full.");
    error.SetTaskText("Could not save.");
    Alert shown;
    Play([&] { CReporter::GetInstance()->Report(error); }, [&](Driver& user) { shown = user.AnswerAlert(); });
    EXPECT_EQ(shown.title, "Error");
    // The task text comes first, then a blank line and the reason, without the key that precedes
    // the equals sign.
    EXPECT_EQ(shown.text, "Could not save.\n\nThe disk is full.");
}

} // namespace
