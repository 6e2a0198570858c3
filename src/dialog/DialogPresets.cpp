// Stored corrections: the settings popup, the user's settings files, the lens defaults, and the way back to the default
// correction. A stored correction that cannot be read or written leaves the settings and the popup as they were, and
// the framework tells the user why.
#include "controls/choice/RadioPopup.h"
#include "correction/pipeline/ImageHub.h"
#include "correction/storage/SettingsFile.h"
#include "dialog/Dialog.h"
#include "dialog/DialogIds.h"
#include "dialog/profiles/ProfilePanel.h"
#include "dialog/tools/ToolSet.h"
#include "runtime/ScopeGuard.h"
#include "runtime/errors/Exception.h"
#include "runtime/messages/ValueMessage.h"

using namespace Orvalo;

namespace Project {
namespace {

// The position of each item is its SettingsItem number, by which ApplySettingsItem chooses what to
// do, so the two have to keep the same order.
constexpr const char* kFixedItems[] = {
    "$$$/Aplanis/Dialog/Settings/Popup/CameraDefault=Lens Default",
    "$$$/Aplanis/Dialog/Settings/Popup/PreviousCorrection=Previous Correction",
    "$$$/Aplanis/Dialog/Settings/Popup/Custom=Custom",
    "$$$/Aplanis/Dialog/Settings/Popup/Reset=Default Correction",
};

// How the user likes to work, and the grid, which a reset leaves alone.
auto KeptByReset(auto& s)
{
    // A tuple of references, not of copies. Assigning one such tuple to another copies these
    // fields from one settings object to the other and leaves the rest alone. `auto&` lets the
    // source be const.
    return std::tie(s.autoGeometric, s.autoChromatic, s.autoVignette, s.autoScale, s.profileInterpolation, s.fillType,
                    s.gridSize, s.gridMoveX, s.gridMoveY, s.gridFlags, s.gridColor);
}

auto ChosenProfile(auto& s)
{
    return std::tie(s.profile, s.profilePath);
}

} // namespace

// The popup

void PDialog::FillSettingsPopup()
{
    // Done before the popup is looked up, so that the list of presets is up to date even in a
    // layout without the popup.
    mPresets.Rebuild(mHost);
    auto* popup = FindDescendant<CRadioPopup>(DialogIds::kSettingsPopup);
    if (!popup)
        return;
    popup->RemoveAllItems(false);
    for (const char* item : kFixedItems)
        popup->AppendTextItem(item, false);
    if (mPresets.GetCount() > 0)
        popup->AppendSeparator(false);
    // Appended in the order of mPresets, because FindPresetOf gets the index back by subtracting
    // kFirstSavedSettings from the item.
    for (uint32_t index = 0; index < mPresets.GetCount(); ++index)
        popup->AppendTextItem(mPresets.GetEntry(index).name, false);
    popup->RefreshSelection();
}

// Shows whichever item mSettingsItem names, not just Custom, and offers the lens default only
// while there is one. Callers set both members first.
void PDialog::SetSettingsPopupCustom()
{
    if (auto* popup = FindDescendant<CRadioPopup>(DialogIds::kSettingsPopup)) {
        popup->SetSelection(mSettingsItem);
        popup->SetItemEnabled(SettingsItem::kLensDefault, mHasLensDefault, true);
    }
}

bool PDialog::OnSettingsPopupChanged(const CValueMessage& message)
{
    mProfilePanel->HideSearchResult();
    const auto* choice = message.As<uint32_t>();
    if (!choice)
        return false;
    const uint32_t item = choice->GetNewValue();
    // Choosing the item that already applies is taken as handled, without loading it again over
    // the user's changes.
    if (item == choice->GetOldValue() || item == mSettingsItem)
        return true;

    // Should the item fail to load, the popup goes back to the one that the settings still are.
    ScopeGuard showStoredItem([this] { SetSettingsPopupCustom(); });
    ApplySettingsItem(item);
    // Reached when nothing was raised. The item has been applied, so there is no need to go back
    // to the old one.
    showStoredItem.Dismiss();
    ShowChangedSettings();
    return true;
}

void PDialog::ApplySettingsItem(uint32_t item)
{
    PCorrectionSettings& settings = GetSettings();
    switch (item) {
    case SettingsItem::kLensDefault:
        mSettingsItem = item;
        // Without an entry in the database the settings stay as they are, though the popup's item
        // is still the lens default.
        if (PMetaData::GetInstance().HasDataBaseEntry()) {
            settings.profile = {};
            mProfilePanel->ChooseInitialProfile();
        }
        return;
    case SettingsItem::kPreviousCorrection:
        mSettingsItem = item;
        mHost.RestorePreviousSettings();
        mProfilePanel->ChooseInitialProfile();
        return;
    case SettingsItem::kCustom:
        mSettingsItem = item;
        return;
    case SettingsItem::kDefaultCorrection:
        // Reset sets mSettingsItem itself, and here it keeps the chosen profile and its path.
        return Reset(ResetScope::kKeepProfile);
    default:
        if (const PPresetEntry* preset = FindPresetOf(item)) {
            // The file is read into a copy. If reading raises, neither the settings nor
            // mSettingsItem has changed yet.
            PCorrectionSettings loaded = settings;
            // Cleared in the copy, so that a file that names no profile does not take over the one
            // chosen before.
            ChosenProfile(loaded) = std::tuple(TCameraProfile(), "");
            LoadSettingsFile(preset->file, loaded);
            settings = std::move(loaded);
            mSettingsItem = item;
            mProfilePanel->ChooseInitialProfile();
        }
    }
}

const PPresetEntry* PDialog::FindPresetOf(uint32_t item) const
{
    // For an item below the first saved one the unsigned subtraction wraps, so the result counts
    // only together with the test of `item` in the next line. The third saved setting has index 2
    // and needs at least three presets.
    const uint32_t index = item - SettingsItem::kFirstSavedSettings;
    return item >= SettingsItem::kFirstSavedSettings && index < mPresets.GetCount() ? &mPresets.GetEntry(index)
                                                                                    : nullptr;
}

uint32_t PDialog::FindSettingsItemNamed(const CString& name) const
{
    // An index that is not below the count means that no preset has this name, and the settings
    // then count as Custom.
    const uint32_t index = mPresets.FindByName(name);
    return index < mPresets.GetCount() ? SettingsItem::kFirstSavedSettings + index : SettingsItem::kCustom;
}

// Back to the default correction

void PDialog::Reset(ResetScope scope)
{
    mHost.SetDialogFlags(mHost.GetDialogFlags().With(DialogFlag::kPreview, true));

    PCorrectionSettings& settings = GetSettings();
    // A real copy, made before SetDefaults overwrites the fields that are to be put back.
    const PCorrectionSettings kept = settings;
    settings.SetDefaults();
    KeptByReset(settings) = KeptByReset(kept);
    if (scope == ResetScope::kKeepProfile)
        ChosenProfile(settings) = ChosenProfile(kept);

    mHost.GetImageHub().InvalidateSource();
    // The tool is not among the kept fields, so this selects the default one.
    mHost.GetToolSet().SelectToolById(settings.tool);
    mSettingsItem = SettingsItem::kDefaultCorrection;
    SetSettingsPopupCustom();
    // The panel starts over before UpdateAllControls, which then shows its new state.
    if (scope == ResetScope::kFull)
        mProfilePanel->StartOver();
    UpdateAllControls();
    UpdateVisible();
}

// Lens defaults

void PDialog::StoreLensDefault()
{
    // Raises before any member changes, so after a failure the popup still tells the truth.
    if (!PMetaData::GetInstance().SaveToDataBase())
        throw CError("$$$/Aplanis/Dialog/LensDefaultNotStored=The lens default could not be stored.");
    mSettingsItem = SettingsItem::kLensDefault;
    mHasLensDefault = true;
    SetSettingsPopupCustom();
}

void PDialog::DeleteLensDefault()
{
    if (!PMetaData::GetInstance().DeleteFromDataBase())
        throw CError("$$$/Aplanis/Dialog/LensDefaultNotDeleted=The lens default could not be deleted.");
    // Cleared before Reset, which updates the popup and reads this flag to disable the Lens
    // Default item.
    mHasLensDefault = false;
    Reset(ResetScope::kFull);
}

// Settings files

void PDialog::SaveSettings()
{
    if (!mHost.SaveSettingsDialog())
        return;
    // The list is rebuilt first, because the settings just saved can be found by name only once
    // their file is in it.
    FillSettingsPopup();
    mSettingsItem = FindSettingsItemNamed(GetSettings().name);
    SetSettingsPopupCustom();
}

void PDialog::LoadSettings()
{
    if (!mHost.LoadSettingsDialog())
        return;
    // Settings without a profile path leave the list without a selection.
    if (GetSettings().profilePath.empty())
        mProfilePanel->ClearSelection();
    else
        mProfilePanel->ChooseInitialProfile();
    // A file whose name matches none of the listed presets shows as Custom.
    mSettingsItem = FindSettingsItemNamed(GetSettings().name);
    mHost.GetImageHub().InvalidateSource();
    UpdateAllControls();
    UpdateVisible();
}

void PDialog::DeleteSetting()
{
    const PPresetEntry* preset = FindPresetOf(mSettingsItem);
    if (!preset)
        return;
    // The entry belongs to mPresets, which FillSettingsPopup rebuilds, so the pointer must not be
    // used after that call.
    preset->file.Delete();
    FillSettingsPopup();
    // The old number could now stand for the next preset in the list, so it is replaced before the
    // popup is shown. Reset then moves on to Default Correction.
    mSettingsItem = SettingsItem::kCustom;
    SetSettingsPopupCustom();
    Reset(ResetScope::kFull);
}

} // namespace Project
