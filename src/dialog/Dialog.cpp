/*
 * Opens, runs and closes the correction dialog. Build makes the views from the layout, OnPrepare
 * then fills and connects them and picks a first profile, and a timer started at its end watches
 * the keyboard until the destructor stops it. Settings are reached through the host by reference,
 * so what is changed here is changed for the run at once. The dialog ends through OnOK or
 * OnCancel, which record the outcome in mIsAccepted and ask for the window to close.
 */
#include "dialog/Dialog.h"

#include "controls/fields/EditSlider.h"
#include "controls/labels/StaticText.h"
#include "controls/menus/MenuPopup.h"
#include "controls/native/PushButton.h"
#include "controls/progress/ProgressDialog.h"
#include "controls/zoom/ZoomPanel.h"
#include "controls/zoom/ZoomProgressCombo.h"
#include "correction/pipeline/ImageHub.h"
#include "correction/pipeline/Preview.h"
#include "correction/pipeline/RenderProgress.h"
#include "dialog/Bindings.h"
#include "dialog/DialogIds.h"
#include "dialog/Finders.h"
#include "dialog/preview/PreviewPane.h"
#include "dialog/profiles/ProfilePanel.h"
#include "dialog/tools/ToolSet.h"
#include "panes/tabs/TabbedFrame.h"
#include "runtime/input/InputState.h"

using namespace Orvalo;

namespace Project {
namespace {

constexpr WindowFeatures kFeatures =
    kWin_CanMove | kWin_CanSize | kWin_HasSizeBox | kWin_LiveResize | kWin_CanTarget | kWin_CanBullseye;
constexpr CPoint kDefaultPosition{-50, -33};
constexpr double kKeyPollInterval = 1.0 / 30;
constexpr double kRenderProgressDelay = 1.0; // seconds before the progress dialog shows

constexpr char kTitleKey[] = "$$$/Aplanis/Dialog/Title=Aplanis (^0%)";
constexpr char kCancelTitle[] = "$$$/Aplanis/Dialog/CancelButton=Cancel";
constexpr char kResetTitle[] = "$$$/Aplanis/Dialog/ResetButton=Reset";
constexpr char kDefaultHelp[] = "$$$/Aplanis/Dialog/StatusBar/DefaultHelpMessage=Place mouse over control for help";

WindowPlacement MakePlacement()
{
    WindowPlacement placement;
    placement.position = kDefaultPosition;
    placement.size = {};
    return placement;
}

// The framework's progress dialog, as the final render reports to it.
class PRenderProgressDialog final : public PRenderProgress {
public:
    // The renderer sees only the PRenderProgress interface, and Update's answer goes back to it
    // unchanged.
    explicit PRenderProgressDialog(CExecutable& owner)
        : mDialog(&owner, {.title = kTitle, .message = kMessage, .showDelay = kRenderProgressDelay})
    {
    }

    void Begin() override { mDialog.Begin(); }
    void SetProgress(uint32_t done, uint32_t total) override { mDialog.SetProgress(done, total); }
    bool Update() override { return mDialog.Update(); }
    void End() override { mDialog.End(); }

private:
    CProgressDialog mDialog;
};

} // namespace

PDialog::PDialog(PDialogHost& host)
    : PDialogWindow(&host.GetParentProcess(), kFeatures, MakePlacement(), DialogIds::kDialog),
      mHost(host),
      mProfilePanel(std::make_unique<PProfilePanel>(*this)),
      mTitleTemplate(Localized(kTitleKey)),
      mKeyPoll(kKeyPollInterval, this, [this](CTimer&, double, double) { UpdateCancelButton(); })
{
}

PDialog::~PDialog()
{
    // The timer goes first, since its callback uses the host and searches the views that are about
    // to go.
    mKeyPoll.Stop();
    // The buttons hold plain pointers to menus that this object's members own, so they let go of
    // them before those are destroyed.
    if (CFlyoutPopup* button = FindDescendant<CFlyoutPopup>(DialogIds::kSettingsFlyout))
        button->SetMenu(nullptr);
    if (CFlyoutPopup* button = FindDescendant<CFlyoutPopup>(DialogIds::kSearchFlyout))
        button->SetMenu(nullptr);
    if (CFlyoutPopup* button = FindDescendant<CFlyoutPopup>(DialogIds::kProfileFlyout))
        button->SetMenu(nullptr);
    // Called here, while the members still exist, as they are destroyed right after this body.
    Dispose();
}

PDialog* PDialog::GetRunning()
{
    PDialogHost* host = PDialogHost::GetInstance();
    // Null also when the host's dialog is of another class.
    return host ? dynamic_cast<PDialog*>(host->GetDialog()) : nullptr;
}

PPreviewPane* PDialog::GetPreviewPane() const
{
    return FindPreviewPane(*this);
}

void PDialog::Build()
{
    OpenFromLayoutResourceName("PDialog.ula");
}

// Once the views exist, and before the user sees them.
void PDialog::OnPrepare()
{
    mHost.GetToolSet().SelectToolById(GetSettings().tool);

    PDialogWindow::OnPrepare();
    // The popups get their items before UpdateAllControls shows the current settings in them.
    FillSettingsPopup();
    mProfilePanel->FillCameraMakePopup();
    FillEdgeFillPopup();

    mSettingsItem = SettingsItem::kDefaultCorrection;
    UpdateAllControls();

    if (PPreviewPane* pane = GetPreviewPane())
        pane->SetFitScale(true);
    if (auto* combo = FindDescendant<CZoomProgressCombo>(DialogIds::kZoomCombo)) {
        if (CZoomPanel* panel = combo->GetZoomPanel())
            panel->SetMenu(&mZoomMenu);
    }
    AttachFlyoutMenus();
    // Comes before ChooseFirstProfile, which may change the settings: a slider's reset value is
    // the one it has at this point.
    SetDoubleClickResets();
    UpdateTitle();
    UpdateExifLabels();

    ChooseFirstProfile();
    mKeyPoll.Start();
}

void PDialog::AttachFlyoutMenus()
{
    // Made once, so that a repeated call does not destroy a menu that a button still points to.
    if (!mSettingsFlyoutMenu)
        mSettingsFlyoutMenu = std::make_unique<PDialogFlyoutMenu>();
    if (!mSearchFlyoutMenu)
        mSearchFlyoutMenu = std::make_unique<PSearchFlyoutMenu>(GetSettings());
    if (!mProfileFlyoutMenu)
        mProfileFlyoutMenu = std::make_unique<PProfileFlyoutMenu>();

    const std::pair<CObjID, CMenu*> flyouts[] = {
        {DialogIds::kSettingsFlyout, mSettingsFlyoutMenu.get()},
        {DialogIds::kSearchFlyout, mSearchFlyoutMenu.get()},
        {DialogIds::kProfileFlyout, mProfileFlyoutMenu.get()},
    };
    // Below the button, left edges together.
    constexpr PopupPositions kBelow{.popupX = 0, .popupY = 1, .menuX = 0, .menuY = 0};
    for (const auto& [id, menu] : flyouts) {
        if (auto* button = FindDescendant<CFlyoutPopup>(id)) {
            button->SetMenu(menu);
            button->SetPopupPositions(kBelow);
        }
    }
}

// A double click on a slider brings back the value that the dialog opened with.
void PDialog::SetDoubleClickResets()
{
    for (const NumberBinding& binding : GetNumberBindings()) {
        if (!binding.resetsOnDoubleClick)
            continue;
        if (auto* slider = FindDescendant<CEditSlider>(binding.id))
            slider->SetDefaultValue(binding.Get(GetSettings()));
    }
}

// Settings that name a profile keep it. Otherwise the lens default, if the database has one, or else the best match.
void PDialog::ChooseFirstProfile()
{
    PCorrectionSettings& settings = GetSettings();
    if (!settings.profilePath.empty()) {
        // The path stays, and only the profile held in the settings is emptied before the panel
        // makes its choice.
        settings.profile = {};
        mProfilePanel->ChooseInitialProfile();
        return UpdateAllControls();
    }

    mHasLensDefault = PMetaData::GetInstance().HasDataBaseEntry();
    if (mHasLensDefault) {
        mSettingsItem = SettingsItem::kLensDefault;
        SelectTab(SettingsTab::kCustom);
        mProfilePanel->ChooseInitialProfile();
    } else {
        mProfilePanel->SearchProfiles();
    }
    UpdateAllControls();
}

void PDialog::SelectTab(SettingsTab tab)
{
    // The enumerators are the tab positions, counted from 1, so kCustom selects tab 2.
    if (auto* panel = FindDescendant<CTabbedFrame>(DialogIds::kSettingPanel))
        panel->SelectTabAt(static_cast<uint32_t>(tab));
}

// The key poll

void PDialog::UpdateCancelButton()
{
    const bool altDown = GetKeyModifiers(KeyState::kPhysical).HasAlt();
    // The exchange stores the new state and gives the old one, so the title is set and drawn when
    // Alt changes, and not on all of the 30 polls a second.
    if (std::exchange(mIsAltDown, altDown) != altDown) {
        if (auto* button = FindDescendant<CPushButton>(DialogIds::kCancelButton)) {
            // Only the label changes here: OnCancel itself does not look at Alt.
            button->SetTitle(altDown ? kResetTitle : kCancelTitle);
            button->DrawVisibleNow();
        }
    }
    // Set on each poll, so letting go of the key takes effect at the next one, about 33 ms later
    // at most.
    mHost.GetImageHub().GetPreview().SetCompositeOverWhite(IsKeyDown(kWhiteCompositeKey, KeyState::kPhysical));
}

// OK and Cancel

bool PDialog::OnOK()
{
    PRenderProgressDialog progress(*this);
    // A render that does not finish leaves mIsAccepted and the close request alone, and so the
    // dialog stays open.
    if (!mHost.GetImageHub().RenderWithProgressDialog(progress))
        return false;
    mIsAccepted = true;
    SetCloseRequested(true);
    return true;
}

bool PDialog::OnCancel()
{
    mIsAccepted = false;
    if (CMessenger* target = GetCurrentTarget())
        target->ResignTarget(true);
    SetCloseRequested(true);
    return true;
}

void PDialog::ShowHelpText(const CString& text)
{
    // An empty text brings back the default hint instead of clearing the label.
    if (auto* label = FindDescendant<CStaticText>(DialogIds::kStatusLabel))
        label->SetText(text.IsEmpty() ? CString(kDefaultHelp) : text, true);
}

} // namespace Project
