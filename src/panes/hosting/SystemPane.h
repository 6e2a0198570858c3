// A place in the view tree for native windows of other code, which it makes as children of `GetNativeWindow`. That code
// takes part in activation and in the Tab order through callbacks, and manages the native keyboard focus itself.
#pragma once

#include "controls/native/NativePane.h"

namespace Orvalo {

class CSystemPane : public CNativePane {
public:
    CSystemPane(CView& supervisor, const PaneSetup& setup);
    CSystemPane(CView& supervisor, const UlaLayoutRecord& record);

    void SetActivationCallback(std::function<void(bool active)> callback) { mOnActivation = std::move(callback); }
    // Asked whether Tab should stop here, unless the pane is a tab stop anyway.
    void SetTabStopCallback(std::function<bool()> callback) { mWantsTabStop = std::move(callback); }
    // Tab has arrived, forwards or backwards. The callback answers whether it has taken the focus.
    void SetTargetCallback(std::function<bool(bool forward)> callback) { mOnTabbedTo = std::move(callback); }
    void SetTargetLostCallback(std::function<void()> callback) { mOnTargetLost = std::move(callback); }

    HWND GetFocusHandle() const override { return nullptr; }
    bool AcceptsTabFocus() const override;
    bool TakeTargetAndSelect() override;
    // How the hosted code passes Tab on at either end of its own stops. The target-lost callback hears nothing of it.
    bool TargetFirstTabStop(bool forward = true);

    void DrawContent(const CDrawRequest& request) override;

protected:
    // While the pane is the target, the Edit menu is not for anything around it.
    bool DoCommand(const CCommandMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnTargetLost() override;

private:
    bool ClaimsCommand(CObjID command) const;
    void ReportActivation(bool active) const;

    std::function<void(bool)> mOnActivation;
    std::function<bool()> mWantsTabStop;
    std::function<bool(bool)> mOnTabbedTo;
    std::function<void()> mOnTargetLost;
    bool mPassingTargetOn = false;
};

} // namespace Orvalo
