// The correction dialog. It keeps no settings of its own: every control shows the run's settings, and every change goes
// straight back into them. Controls are found by id, and one that the layout lacks is passed over.
//
// Which slider or switch stands for which setting is the table in Bindings.cpp, and the choice of a lens profile is
// `PProfilePanel`'s. The bodies are in Dialog.cpp (opening and closing) and, by topic, in DialogControls (showing the
// settings), DialogValues (changing them), DialogCommands (buttons, menus and keys) and DialogPresets.cpp (stored
// corrections).
#pragma once

#include "correction/storage/PresetList.h"
#include "dialog/DialogHost.h"
#include "dialog/DialogMenus.h"
#include "dialog/DialogWindow.h"
#include "runtime/process/Timer.h"

namespace Orvalo {
class CViewBuilderBase;
}

namespace Project {

class PProfilePanel;
struct NumberBinding;
struct SwitchBinding;

enum class SettingsTab : uint32_t { kAutoCorrection = 1, kCustom };

enum class ResetScope {
    kKeepProfile,
    kFull, // also searches for the image's profile again
};

class PDialog final : public PDialogWindow {
public:
    explicit PDialog(PDialogHost& host);
    ~PDialog() override;

    // For the views and tools that the layout makes. Null while no dialog is running.
    static PDialog* GetRunning();
    static const Orvalo::CViewBuilderBase& GetBuilder();

    PDialogHost& GetHost() const { return mHost; }
    PCorrectionSettings& GetSettings() const { return mHost.GetSettings(); }
    PZoomMenu& GetZoomMenu() { return mZoomMenu; }
    PProfileMenu& GetProfileMenu() { return mProfileMenu; }

    // For whoever has changed the settings. None of these sends a message.

    // Starts the preview anew, and shows all the settings at once.
    void ShowChangedSettings();
    // Includes the profile panel, the profile menu and the check marks of the search options.
    void UpdateAllControls();
    // The sliders, fields and dial, and with them the OK button.
    void UpdateNumberControls();
    void SetShowGrid(bool show);
    void SelectTab(SettingsTab tab);
    // Back to the default correction. The automatic switches, the edge fill and the grid stay as they are.
    void Reset(ResetScope scope);
    using CView::Reset;

    // Both show the preview's zoom.
    void UpdateZoomCombo();
    void UpdateTitle();

    // For the plug-in and the framework

    void Build() override;
    bool IsAccepted() const override { return mIsAccepted; }
    CMessenger* FindPreviewTarget() override;
    bool CanZoom(ZoomCommand command) override;
    void Zoom(ZoomCommand command) override;
    void FitOnScreen(bool noEnlarge);

    Orvalo::CPoint GetMinimumSize() const override { return mMinimumSize; }
    void SetMinimumSize(Orvalo::CPoint size) { mMinimumSize = size; }
    void ShowHelpText(const Orvalo::CString& text) override;

protected:
    void OnPrepare() override;
    bool DoValue(const Orvalo::CValueMessage& message) override;
    bool DoCommand(const Orvalo::CCommandMessage& message) override;
    bool DoKey(const Orvalo::CKeyboardMessage& message) override;
    bool DoMenu(const Orvalo::CMenuMessage& message) override;

private:
    PDialogHost& mHost;
    PZoomMenu mZoomMenu;
    PProfileMenu mProfileMenu;
    Orvalo::CPoint mMinimumSize;
    bool mIsAccepted = false;
};

} // namespace Project
