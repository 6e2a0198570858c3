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

#include <memory>

namespace Orvalo {
class CViewBuilderBase;
}

namespace Project {

class PPreviewPane;
class PProfilePanel;
struct NumberBinding;
struct SwitchBinding;

enum class SettingsTab : uint32_t { kAutoCorrection = 1, kCustom };

enum class ResetScope {
    kKeepProfile,
    kFull, // also searches for the image's profile again
};

// The items of the settings popup, numbered as the popup counts them. Saved settings follow the separator.
namespace SettingsItem {
enum : uint32_t {
    kLensDefault = 1,
    kPreviousCorrection,
    kCustom,
    kDefaultCorrection,
    kSeparator,
    kFirstSavedSettings,
};
}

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
    // Null before the layout is built, and in a dialog that is never shown.
    PPreviewPane* GetPreviewPane() const;
    PProfilePanel& GetProfilePanel() const { return *mProfilePanel; }

    // For whoever has changed the settings. None of these sends a message.

    // Starts the preview anew, and shows all the settings at once.
    void ShowChangedSettings();
    // Includes the profile panel, the profile menu and the check marks of the search options.
    void UpdateAllControls();
    // The sliders, fields and dial, and with them the OK button.
    void UpdateNumberControls();
    // Enabled while the settings correct anything.
    void UpdateOKButton();
    void UpdateExifLabels();
    void SetShowGrid(bool show);
    void SelectTab(SettingsTab tab);
    // The shots of the applied profile, with the chosen one checked.
    void RebuildProfileMenu();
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
    // Fills the screen, less a little, and fits the image into the preview.
    void FitOnScreen(bool noEnlarge);

    Orvalo::CPoint GetMinimumSize() const override { return mMinimumSize; }
    void SetMinimumSize(Orvalo::CPoint size) { mMinimumSize = size; }
    void ShowHelpText(const Orvalo::CString& text) override;

    // While Alt is held, Cancel is Reset. The L key shows the preview over white.
    void UpdateCancelButton();
    // OK renders the whole image, and answers false when the user stopped that; the dialog then stays open.
    bool OnOK();
    bool OnCancel();

    // Stored corrections: the settings popup, settings files and lens defaults

    void FillSettingsPopup();
    // Selects the stored item, whichever that is, and enables the lens default only when there is one.
    void SetSettingsPopupCustom();
    bool OnSettingsPopupChanged(const Orvalo::CValueMessage& message);
    void StoreLensDefault();
    void DeleteLensDefault();
    void SaveSettings();
    void LoadSettings();
    // The saved settings that the popup shows.
    void DeleteSetting();

protected:
    void OnPrepare() override;
    bool DoValue(const Orvalo::CValueMessage& message) override;
    bool DoCommand(const Orvalo::CCommandMessage& message) override;
    bool DoKey(const Orvalo::CKeyboardMessage& message) override;
    bool DoMenu(const Orvalo::CMenuMessage& message) override;

private:
    // Held, it shows the preview over white. The letter is also its virtual key.
    static constexpr char kWhiteCompositeKey = 'L';

    // Opening
    void AttachFlyoutMenus();
    void SetDoubleClickResets();
    void ChooseFirstProfile();
    void FillEdgeFillPopup();

    // Showing the settings
    void ShowNumber(const NumberBinding& binding);
    void ShowSwitch(const SwitchBinding& binding);
    void ShowRotation();
    void ShowEdgeFill();
    void ShowPreviewSwitch();
    void ShowGridColor();
    bool CanCorrectAutomatically(const SwitchBinding& binding) const;

    // Changing them
    bool OnNumberChanged(const NumberBinding& binding, const Orvalo::CValMsg<Orvalo::CNumber>& message);
    bool OnSwitchChanged(const SwitchBinding& binding, const Orvalo::CValueMessage& message);
    bool OnRotationChanged(const Orvalo::CValueMessage& message);
    bool OnEdgeFillChanged(const Orvalo::CValueMessage& message);
    bool OnPreviewSwitchChanged(const Orvalo::CValueMessage& message);
    bool OnShowGridChanged(const Orvalo::CValueMessage& message);
    void SetPreviewSwitch(bool on);
    void SwitchToCustom();
    void InvalidateResults();
    void RefreshControls();

    // Stored corrections
    void ApplySettingsItem(uint32_t item);
    // Null for an item that is none of the saved settings.
    const PPresetEntry* FindPresetOf(uint32_t item) const;
    // Custom, unless the popup lists saved settings of that name.
    uint32_t FindSettingsItemNamed(const Orvalo::CString& name) const;

    // Commands and menus
    void SetZoomLevel(Orvalo::CObjID command);
    void OnProfileMenuCommand(Orvalo::CObjID command);
    bool OnTextCommitKey();
    std::optional<bool> IsCommandEnabled(Orvalo::CObjID command) const;
    bool CanStoreFromSelection() const;

    PDialogHost& mHost;

    // Stored corrections
    uint32_t mSettingsItem = SettingsItem::kCustom;
    bool mHasLensDefault = false;
    PPresetList mPresets;

    std::unique_ptr<PDialogFlyoutMenu> mSettingsFlyoutMenu;
    std::unique_ptr<PSearchFlyoutMenu> mSearchFlyoutMenu;
    std::unique_ptr<PProfileFlyoutMenu> mProfileFlyoutMenu;
    std::unique_ptr<PProfilePanel> mProfilePanel;
    Orvalo::CString mTitleTemplate;
    PZoomMenu mZoomMenu;
    PProfileMenu mProfileMenu;
    Orvalo::CTimer mKeyPoll;
    Orvalo::CPoint mMinimumSize;
    bool mIsAltDown = false;
    bool mIsAccepted = false;
};

} // namespace Project
