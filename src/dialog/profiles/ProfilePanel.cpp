/*
 * Passes the user's actions on to a profile chooser and shows in the dialog what came of them. Two
 * static tables drive this: one ties each name popup to the chooser's getter and setter, the other
 * ties command ids to a handler and an optional condition. DoValue, DoCommand and DoMenu look
 * messages up there; the handlers change the chooser and then have the dialog show the changed
 * settings. UpdateControls works the other way and refills the popups, the list and the search
 * button from the chooser's state.
 */
#include "dialog/profiles/ProfilePanel.h"

#include "controls/choice/RadioPopup.h"
#include "dialog/Dialog.h"
#include "dialog/DialogIds.h"
#include "dialog/profiles/LensProfileList.h"
#include "dialog/profiles/NamePopup.h"
#include "runtime/io/File.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/MenuMessage.h"
#include "runtime/messages/ValueMessage.h"
#include "views/desktop/MessageBoxAlert.h"

using namespace Orvalo;

namespace Project {
namespace {

constexpr auto kProfileToolPageKey = "$$$/private/Aplanis/CalibrixInfo=https://www.corvane.example/calibrix";

void WarnOfMissingProfile()
{
    RunMessageBoxAlert({.title = "$$$/Aplanis/Dialog/Title/Default=Aplanis",
                        .message = "$$$/Aplanis/Dialog/NoQVPWarning=The lens profile cannot be found at the specified "
                                   "location. The default profile will be applied.",
                        .icon = AlertIcon::kWarning});
}

} // namespace

// One entry of the popup table. The member pointers let FillNamePopups and OnNameChosen handle
// make, model and lens with the same code, so a further popup needs only a further entry.
struct PProfilePanel::NamePopup {
    CObjID id;
    const char* prompt;
    const PNameChoice& (PProfileChooser::*getChoice)() const;
    void (PProfileChooser::*choose)(uint32_t item);
};

// One entry of the command table. DoMenu uses the condition to enable the menu item, and DoCommand
// checks it again before running, so a handler may rely on it.
struct PProfilePanel::Command {
    CObjID id;
    void (PProfilePanel::*run)();
    bool (PProfilePanel::*isEnabled)() const = nullptr; // always, unless given

    bool IsEnabledIn(const PProfilePanel& panel) const { return !isEnabled || (panel.*isEnabled)(); }
};

std::span<const PProfilePanel::NamePopup> PProfilePanel::GetNamePopups()
{
    // Static, because the span that is returned refers to this array.
    static const NamePopup kPopups[] = {
        {DialogIds::kCameraMakePopup, "$$$/Aplanis/Dialog/ChooseCameraMake=Choose a camera make",
         &PProfileChooser::GetMakes, &PProfileChooser::ChooseMake},
        {DialogIds::kCameraModelPopup, "$$$/Aplanis/Dialog/PopupChooseModel=Choose a camera model",
         &PProfileChooser::GetModels, &PProfileChooser::ChooseModel},
        {DialogIds::kLensPopup, "$$$/Aplanis/Dialog/PopupChooseLens=Choose a lens model", &PProfileChooser::GetLenses,
         &PProfileChooser::ChooseLens},
    };
    return kPopups;
}

const PProfilePanel::Command* PProfilePanel::FindCommand(CObjID id)
{
    static const Command kCommands[] = {
        {DialogIds::kSearchButton, &PProfilePanel::SearchOnline},
        {DialogIds::kMatchSensorSize, &PProfilePanel::ToggleMatchSensorSize},
        {DialogIds::kPreferRawProfiles, &PProfilePanel::TogglePreferRawProfiles},
        {DialogIds::kInstallProfile, &PProfilePanel::SaveOnlineProfileLocally, &PProfilePanel::CanSaveOnlineProfile},
        {DialogIds::kShowInExplorer, &PProfilePanel::ShowInExplorer, &PProfilePanel::CanShowInExplorer},
        {DialogIds::kShowToolWebsite, &PProfilePanel::BrowseProfileToolPage},
    };
    const auto command = std::ranges::find(kCommands, id, &Command::id);
    // Null means that the id is none of the panel's. Otherwise the pointer stays valid, as the
    // table is static.
    return command != std::end(kCommands) ? command : nullptr;
}

// The chooser receives the address of mService, which is declared before it and so is built
// earlier and destroyed later. Keep that order in the class.
PProfilePanel::PProfilePanel(PDialog& dialog)
    : mDialog(dialog), mChooser(dialog.GetHost(), dialog.GetHost().GetHostProfiles(), &mService), mResultLine(dialog)
{
}

// What the dialog asks for

void PProfilePanel::FillCameraMakePopup()
{
    // The makes are listed first, since the popups are filled from what the chooser then holds.
    mChooser.ListCameraMakes();
    FillNamePopups();
}

void PProfilePanel::SearchProfiles()
{
    // The line may still tell of an earlier online search, which this local one replaces.
    HideSearchResult();
    mChooser.SearchProfiles(SearchScope::kLocal);
}

void PProfilePanel::ChooseInitialProfile()
{
    HideSearchResult();
    const InitialChoice choice = mChooser.ChooseInitialProfile(mDialog.GetSettings().profilePath);
    if (choice == InitialChoice::kFileMissing) {
        WarnOfMissingProfile();
    } else if (choice == InitialChoice::kUnknownLens) {
        mDialog.SelectTab(SettingsTab::kAutoCorrection);
        mDialog.Reset(ResetScope::kFull);
    }
}

void PProfilePanel::StartOver()
{
    HideSearchResult();
    mChooser.StartOver();
}

// Showing the choice

void PProfilePanel::UpdateControls()
{
    FillNamePopups();
    FillProfileList();
    // The online search is offered only while the metadata is usable.
    if (CPane* button = mDialog.FindDescendantById(DialogIds::kSearchButton))
        button->SetEnabled(PMetaData::GetInstance().IsUsable());
}

void PProfilePanel::FillNamePopups()
{
    for (const NamePopup& popup : GetNamePopups()) {
        // A popup that the dialog does not have is passed over.
        if (auto* view = mDialog.FindDescendant<CRadioPopup>(popup.id))
            ShowNameChoice(*view, popup.prompt, (mChooser.*popup.getChoice)());
    }
}

void PProfilePanel::FillProfileList()
{
    auto* list = mDialog.FindDescendant<PLensProfileList>(DialogIds::kProfileList);
    if (!list)
        return;
    // The rows go in before the selection, because the chooser's row number refers to these
    // entries.
    list->ShowEntries(mChooser.GetEntries());
    if (!mChooser.GetSelectedEntry())
        return list->DeselectAll();

    // Reading the selection unchecked relies on the chooser having one whenever it has a selected
    // entry.
    const auto row = static_cast<int32_t>(*mChooser.GetSelection());
    list->SelectCell(row);
    list->ScrollToCell(row);
}

// The popups and the list

bool PProfilePanel::DoValue(const CValueMessage& message)
{
    if (message.GetCode() == DialogIds::kProfileList)
        return OnProfileSelected(message);
    const auto popups = GetNamePopups();
    const auto popup = std::ranges::find(popups, message.GetCode(), &NamePopup::id);
    // A message from a known popup still counts as not handled when OnNameChosen turns it down.
    return popup != popups.end() && OnNameChosen(*popup, message);
}

bool PProfilePanel::OnNameChosen(const NamePopup& popup, const CValueMessage& message)
{
    // Null when the message carries a value of another type.
    const auto* choice = message.As<uint32_t>();
    if (!choice)
        return false;
    const uint32_t item = choice->GetNewValue();
    // Nothing was really chosen when the item is the old one or the one the chooser already has.
    // Stopping here keeps the search result in place and spares a new choice; the message still
    // counts as handled.
    if (item == choice->GetOldValue() || item == (mChooser.*popup.getChoice)().GetItem())
        return true;

    HideSearchResult();
    (mChooser.*popup.choose)(item);
    mDialog.ShowChangedSettings();
    return true;
}

bool PProfilePanel::OnProfileSelected(const CValueMessage& message)
{
    const auto* list = mDialog.FindDescendant<PLensProfileList>(DialogIds::kProfileList);
    if (!list || message.GetPhase() != kPhase_Changed)
        return false;
    // An empty selection changes nothing in the chooser, and of a range only the first row counts.
    if (const auto selected = list->GetSelectionRange())
        SelectRow(selected->first);
    return true;
}

void PProfilePanel::SelectRow(size_t row)
{
    // Choosing the current row again would load it again. With no selection the comparison fails
    // even for row 0, so the first choice goes through.
    if (row == mChooser.GetSelection())
        return;
    const std::vector<TLensRepresent>& entries = mChooser.GetEntries();
    // The bounds are checked before the entry is read; a row past the end counts as not online.
    const bool isOnline = row < entries.size() && !entries[row].IsLocal();
    // Has to come before SelectRow, which may wait for the service.
    if (isOnline)
        mResultLine.ShowLoading();

    // Only an online row reports a failed load as a timeout. A local row that fails just clears
    // the line.
    if (const bool loaded = mChooser.SelectRow(row); isOnline && !loaded)
        mResultLine.ShowTimeout();
    else
        mResultLine.Hide();
    mDialog.ShowChangedSettings();
}

// Commands

bool PProfilePanel::DoCommand(const CCommandMessage& message)
{
    const Command* command = FindCommand(message.GetCode());
    if (command && command->IsEnabledIn(*this))
        (this->*command->run)();
    // A disabled command is not run but still answers true, so the message counts as the panel's.
    return command != nullptr;
}

bool PProfilePanel::DoMenu(const CMenuMessage& message)
{
    const Command* command = FindCommand(message.GetCode());
    if (command)
        message.SetItemEnabled(command->IsEnabledIn(*this));
    return command != nullptr;
}

void PProfilePanel::SearchOnline()
{
    // The notice has to be up before the search, which holds up the event loop. The outcome comes
    // last, when the dialog has already been told of the changed settings.
    mResultLine.ShowSearching();
    const SearchStatus status = mChooser.SearchProfiles(SearchScope::kLocalAndOnline);
    mDialog.ShowChangedSettings();
    mResultLine.ShowOutcome(status, mChooser.CountOnlineEntries());
}

void PProfilePanel::ToggleMatchSensorSize()
{
    HideSearchResult();
    mChooser.ToggleMatchSensorSize();
    mDialog.ShowChangedSettings();
}

void PProfilePanel::TogglePreferRawProfiles()
{
    HideSearchResult();
    mChooser.TogglePreferRawProfiles();
    mDialog.ShowChangedSettings();
}

bool PProfilePanel::CanSaveOnlineProfile() const
{
    const TLensRepresent* entry = mChooser.GetSelectedEntry();
    // Requires an online entry, and settings whose profile holds a geometric correction.
    return entry && !entry->IsLocal() && mDialog.GetSettings().profile.HasGeometricCorrection();
}

void PProfilePanel::SaveOnlineProfileLocally()
{
    // If saving fails, the dialog is left as it is.
    if (mChooser.SaveOnlineProfileLocally())
        mDialog.ShowChangedSettings();
}

bool PProfilePanel::CanShowInExplorer() const
{
    const TLensRepresent* entry = mChooser.GetSelectedEntry();
    return entry && entry->IsLocal() && !mDialog.GetSettings().profilePath.empty();
}

void PProfilePanel::ShowInExplorer()
{
    // The selected entry is used without a null check, which relies on CanShowInExplorer having
    // been asked first, as DoCommand does. A direct call from elsewhere would need the same check.
    if (const auto file = ResolveFilePath(CString::FromUtf8(mChooser.GetSelectedEntry()->GetName())))
        file->ShowInExplorer();
}

void PProfilePanel::BrowseProfileToolPage()
{
    // The address is a localized string, so a translation can lead to another page.
    mDialog.GetHost().GetHostProfiles().OpenWebPage(std::string(Localized(kProfileToolPageKey).GetUtf8Bytes()));
}

} // namespace Project
