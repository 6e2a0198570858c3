/*
 * Shows the progress of long work that runs between Begin and End and calls SetProgress and Update
 * as it goes. SetProgress opens the window once the delay is over and draws the bar. Update lets
 * events through, so that a click on Cancel can reach DoCommand. That only sets mIsCancelled: the
 * work must stop by itself when Update answers false, and then call End.
 */
#include "controls/progress/ProgressDialog.h"

#include "controls/labels/StaticText.h"
#include "controls/native/PushButton.h"
#include "controls/progress/SystemProgress.h"
#include "graphics/skin/Cursor.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"

#include <utility>

namespace Orvalo {
namespace {

constexpr WindowPlacement kPlacement{.size = {450, 100}, .position = {-50, -33}};
constexpr int32_t kMargin = 13;
constexpr CPoint kButtonSize{100, 20};

// The work may report far more often than is useful, so events and cursor steps are held to these
// intervals.
constexpr double kPumpSeconds = 0.25;
constexpr double kCursorStepSeconds = 0.1;

// Restarts the interval if it has run out.
bool TakeTurn(double& lastTime, double interval)
{
    const double now = GetTickSeconds();
    // Exactly the interval is not yet enough.
    if (SecondsBetween(lastTime, now) <= interval)
        return false;
    lastTime = now;
    return true;
}

} // namespace

CProgressDialog::CProgressDialog(CExecutable* owner, const ProgressSetup& setup)
    : CWindow(owner, kWin_Dialog, kWin_CanMove | kWin_CanBullseye, kPlacement), mSetup(setup)
{
}

CProgressDialog::~CProgressDialog()
{
    Dispose();
}

void CProgressDialog::CreateContents()
{
    // In an image of 450 by 100 at the origin, the button runs from 337 to 437 across and 67 to 87
    // down. The message ends at 54, and the row for the bar ends at 324, or at 437 if there is no
    // Cancel button.
    const CRect inside = GetImage().Inset(kMargin);
    const CRect button = CRect::At(inside.BottomRight() - kButtonSize, kButtonSize);
    const CRect message{inside.left, inside.top, inside.right, button.top - kMargin};
    const CRect row{inside.left, button.top, mSetup.canCancel ? button.left - kMargin : inside.right, button.bottom};
    const CRect bar = row.Centered({row.Width(), CSystemProgress::kDefaultSize.y});

    AddChild<CStaticText>(PaneSetup{.frame = message, .binding = kBind_Sizeable},
                          LabelSetup{.text = mSetup.message, .font = GetFont(), .options = kStatic_Wrap});
    mBar = &AddChild<CSystemProgress>(PaneSetup{.frame = bar, .binding = kBind_XSizeable | kBind_Bottom});
    mCancelButton = &AddChild<CPushButton>(
        PaneSetup{.frame = button, .binding = kBind_FixedBottomRight, .id = Ids::kDefaultCancel},
        PushButtonSetup{.title = "$$$/Orvalo/ProgressDialog/Cancel=Cancel", .font = GetFourthFont()});
    // The button is made even if the work can't be cancelled, but is then hidden, and the bar's
    // row takes up its space.
    mCancelButton->SetShown(mSetup.canCancel);
    if (mSetup.title.IsNotEmpty())
        SetTitle(mSetup.title);
}

CProgressBar* CProgressDialog::GetProgressBar() const
{
    return mBar;
}

CWindowButton* CProgressDialog::GetCancelButton() const
{
    return mCancelButton.Get();
}

void CProgressDialog::Begin()
{
    mStartTime = GetTickSeconds();
    // Forgets an earlier cancellation, so the same dialog can serve again.
    mIsCancelled = false;
    // Without a delay the window opens here, before the first call of SetProgress.
    if (mSetup.showDelay <= 0)
        OpenAndDraw();
    mShowsBusyCursor = mSetup.busyCursor;
    if (mShowsBusyCursor)
        GetWaitCursor().Restart();
}

void CProgressDialog::SetProgress(double done, double total)
{
    // Draws at once, without waiting for the work to return to an event loop. Until the window is
    // due, the numbers are dropped.
    if (ShowIfDue())
        mBar->SetProgress(done, total, true);
    if (mShowsBusyCursor && TakeTurn(mLastCursorTime, kCursorStepSeconds))
        GetWaitCursor().Set();
}

bool CProgressDialog::Update(EventOptions options)
{
    CProcess* process = CProcess::GetCurrent();
    // TakeTurn comes last, so the interval restarts only if events can really be handled now.
    if (process && IsOpen() && TakeTurn(mLastPumpTime, kPumpSeconds)) {
        // Handles events until ProcessEvent answers false, or until one of them is the cancel
        // command.
        while (!mIsCancelled && process->ProcessEvent(options)) {
        }
    }
    return !mIsCancelled;
}

void CProgressDialog::End()
{
    // Reads and clears the flag in one step, so the request to close is made only after a
    // cancellation.
    if (std::exchange(mIsCancelled, false))
        SetCloseRequested(true);
    Close();
    // Work that ends before the delay is over never opens the window, so the busy cursor may still
    // be on.
    EndBusyCursor();
}

bool CProgressDialog::ShowIfDue()
{
    // With a delay of 2 seconds, a report after 1.9 opens nothing, and the first one from 2 on
    // opens the window.
    if (!IsOpen() && SecondsBetween(mStartTime, GetTickSeconds()) >= mSetup.showDelay)
        OpenAndDraw();
    if (!IsOpen() || !mBar)
        return false;
    // The window now shows that work goes on, so the busy cursor is no longer needed.
    EndBusyCursor();
    return true;
}

void CProgressDialog::Open()
{
    // The key that started the work must not land on the Cancel button.
    MSG key;
    ::PeekMessageW(&key, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);
    // PeekMessageW does not wait, so with no key in the queue the window opens straight away.
    CWindow::Open();
}

void CProgressDialog::OpenAndDraw()
{
    Open();
    UpdateVisible();
}

void CProgressDialog::EndBusyCursor()
{
    // Clearing the flag as it is read makes further calls harmless: the arrow is set once.
    if (std::exchange(mShowsBusyCursor, false))
        GetArrowCursor().Set();
}

bool CProgressDialog::DoCommand(const CCommandMessage& message)
{
    if (message.GetCode() != Ids::kDefaultCancel)
        return CWindow::DoCommand(message);
    // The window stays open until End. The flag also ends the loop in Update.
    mIsCancelled = true;
    return true;
}

bool CProgressDialog::DoMenu(const CMenuMessage& message)
{
    // Other menu items are refused here without asking the base class.
    if (message.GetCode() != Ids::kAppleMenu)
        return false;
    message.SetItemEnabled(true);
    return true;
}

} // namespace Orvalo
