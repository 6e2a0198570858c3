// A message, a bar and a Cancel button, which appear only when the work turns out to be long.
//
//     CProgressDialog progress(owner, {.title = title, .message = message, .showDelay = 1});
//     progress.Begin();
//     while (done < total && progress.Update()) {
//         done += WorkALittle();
//         progress.SetProgress(done, total);
//     }
//     progress.End();
#pragma once

#include "runtime/process/Process.h"
#include "views/window/Window.h"

namespace Orvalo {

class CProgressBar;
class CPushButton;

struct ProgressSetup {
    // Both may be localized-string keys.
    CString title{};
    CString message{};
    double showDelay = 0;   // in seconds
    bool busyCursor = true; // until the dialog appears
    bool canCancel = true;
};

class CProgressDialog : public CWindow {
public:
    static constexpr EventOptions kOnlyWaitingEvents =
        EventOption::kNoWaiting | EventOption::kNoIdlers | EventOption::kNoHover;

    CProgressDialog(CExecutable* owner, const ProgressSetup& setup);
    ~CProgressDialog() override;

    // Starts the clock.
    void Begin();
    // Opens the dialog if the delay has passed.
    void SetProgress(double done, double total);
    // Handles the waiting events, a few times a second. False from the moment the user has cancelled.
    bool Update(EventOptions options = kOnlyWaitingEvents);
    void End();

    // Answers whether the dialog shows now.
    bool ShowIfDue();
    // Null while the dialog is closed.
    CProgressBar* GetProgressBar() const;

    void Open() override;
    CWindowButton* GetCancelButton() const override;

protected:
    void CreateContents() override;
    bool DoCommand(const CCommandMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;

private:
    void OpenAndDraw();
    void EndBusyCursor();

    ProgressSetup mSetup;
    ViewRef<CProgressBar> mBar;
    ViewRef<CPushButton> mCancelButton;

    bool mShowsBusyCursor = false;
    bool mIsCancelled = false;
    double mStartTime = GetTickSeconds();
    double mLastPumpTime = mStartTime;
    double mLastCursorTime = mStartTime;
};

} // namespace Orvalo
