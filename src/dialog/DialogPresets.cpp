// Stored corrections: the settings popup, settings files and lens defaults.
#include "controls/choice/RadioPopup.h"
#include "correction/pipeline/ImageHub.h"
#include "correction/storage/SettingsFile.h"
#include "dialog/Dialog.h"
#include "dialog/DialogIds.h"
#include "dialog/profiles/ProfilePanel.h"
#include "runtime/errors/Exception.h"
#include "views/tools/ToolSet.h"

using namespace Orvalo;

namespace Project {
namespace {

constexpr const char* kFixedItems[] = {
    "$$$/Aplanis/Dialog/Settings/Popup/CameraDefault=Lens Default",
    "$$$/Aplanis/Dialog/Settings/Popup/PreviousCorrection=Previous Correction",
    "$$$/Aplanis/Dialog/Settings/Popup/Custom=Custom",
    "$$$/Aplanis/Dialog/Settings/Popup/Reset=Default Correction",
};

} // namespace

void PDialog::FillSettingsPopup()
{
    mPresets.Rebuild(mHost);
    auto* popup = FindDescendant<CRadioPopup>(DialogIds::kSettingsPopup);
    if (!popup)
        return;
    popup->RemoveAllItems(false);
    for (const char* item : kFixedItems)
        popup->AppendTextItem(item, false);
    if (mPresets.GetCount() > 0)
        popup->AppendSeparator(false);
    for (uint32_t index = 0; index < mPresets.GetCount(); ++index)
        popup->AppendTextItem(mPresets.GetEntry(index).name, false);
    popup->RefreshSelection();
}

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
    if (item == choice->GetOldValue() || item == mSettingsItem)
        return true;

    mSettingsItem = item;
    PCorrectionSettings& settings = GetSettings();
    if (item == SettingsItem::kLensDefault) {
        if (PMetaData::GetInstance().HasDataBaseEntry()) {
            settings.profile = {};
            mProfilePanel->ChooseInitialProfile();
        }
    } else if (item == SettingsItem::kPreviousCorrection) {
        mHost.RestorePreviousSettings();
        mProfilePanel->ChooseInitialProfile();
    } else if (item == SettingsItem::kDefaultCorrection) {
        Reset(ResetScope::kKeepProfile);
    } else if (item >= SettingsItem::kFirstSavedSettings) {
        const uint32_t index = item - SettingsItem::kFirstSavedSettings;
        if (index < mPresets.GetCount()) {
            PCorrectionSettings loaded = settings;
            loaded.profile = {};
            loaded.profilePath.clear();
            LoadSettingsFile(mPresets.GetEntry(index).file, loaded);
            settings = std::move(loaded);
            mProfilePanel->ChooseInitialProfile();
        }
    }
    ShowChangedSettings();
    return true;
}

void PDialog::Reset(ResetScope scope)
{
    mHost.SetDialogFlags(mHost.GetDialogFlags().With(DialogFlag::kPreview, true));

    PCorrectionSettings& settings = GetSettings();
    const PCorrectionSettings kept = settings;
    settings.SetDefaults();
    settings.autoGeometric = kept.autoGeometric;
    settings.autoChromatic = kept.autoChromatic;
    settings.autoVignette = kept.autoVignette;
    settings.autoScale = kept.autoScale;
    settings.profileInterpolation = kept.profileInterpolation;
    settings.fillType = kept.fillType;
    if (scope == ResetScope::kKeepProfile) {
        settings.profile = kept.profile;
        settings.profilePath = kept.profilePath;
    }
    settings.gridSize = kept.gridSize;
    settings.gridMoveX = kept.gridMoveX;
    settings.gridMoveY = kept.gridMoveY;
    settings.gridFlags = kept.gridFlags;
    settings.gridColor = kept.gridColor;

    mHost.GetImageHub().InvalidateSource();
    mHost.GetToolSet().SelectToolById(settings.tool);
    mSettingsItem = SettingsItem::kDefaultCorrection;
    SetSettingsPopupCustom();
    if (scope == ResetScope::kFull)
        mProfilePanel->StartOver();
    UpdateAllControls();
    UpdateVisible();
}

void PDialog::StoreLensDefault()
{
    if (PMetaData::GetInstance().IsUsable() && !PMetaData::GetInstance().SaveToDataBase())
        throw CError("$$$/Aplanis/Dialog/LensDefaultNotStored=The lens default could not be stored.");
    mSettingsItem = SettingsItem::kLensDefault;
    mHasLensDefault = true;
    SetSettingsPopupCustom();
}

void PDialog::DeleteLensDefault()
{
    if (PMetaData::GetInstance().IsUsable() && !PMetaData::GetInstance().DeleteFromDataBase())
        throw CError("$$$/Aplanis/Dialog/LensDefaultNotDeleted=The lens default could not be deleted.");
    mHasLensDefault = false;
    Reset(ResetScope::kFull);
}

void PDialog::SaveSettings()
{
    if (!mHost.SaveSettingsDialog())
        return;
    FillSettingsPopup();
    const uint32_t index = mPresets.FindByName(GetSettings().name);
    mSettingsItem = index < mPresets.GetCount() ? index + SettingsItem::kFirstSavedSettings : SettingsItem::kCustom;
    SetSettingsPopupCustom();
}

void PDialog::LoadSettings()
{
    if (!mHost.LoadSettingsDialog())
        return;
    mProfilePanel->ChooseInitialProfile();
    const uint32_t index = mPresets.FindByName(GetSettings().name);
    mSettingsItem = index < mPresets.GetCount() ? index + SettingsItem::kFirstSavedSettings : SettingsItem::kCustom;
    mHost.GetImageHub().InvalidateSource();
    UpdateAllControls();
    UpdateVisible();
}

void PDialog::DeleteSetting()
{
    if (mSettingsItem < SettingsItem::kFirstSavedSettings)
        return;
    const uint32_t index = mSettingsItem - SettingsItem::kFirstSavedSettings;
    if (index < mPresets.GetCount())
        mPresets.GetEntry(index).file.Delete();
    FillSettingsPopup();
    mSettingsItem = SettingsItem::kCustom;
    SetSettingsPopupCustom();
    Reset(ResetScope::kFull);
}

} // namespace Project
