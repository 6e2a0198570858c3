// Where the settings come from and go to: the preferences, and the user's settings files.
#include "correction/storage/SettingsFile.h"
#include "host/Plugin.h"
#include "runtime/errors/Exception.h"
#include "runtime/input/InputState.h"
#include "runtime/io/MemoryContainer.h"
#include "views/files/Navigator.h"

using namespace Orvalo;

namespace Project {
namespace {

// LoadPreferences and SavePreferences both take their names from here. Changing the file name
// would leave a user's existing preferences unfound.
PreferenceNames GetPreferenceNames()
{
    return {.keyPath = "$$$/private/Prefs/RegKey=Software^LCorvane^LAplanis^LKX5",
            .valueName = "$$$/Aplanis/Prefs/RegName=Preferences",
            .fileName = "$$$/Aplanis/Prefs/FileName=Corvane Aplanis KX5 Prefs"};
}

// Each kind of host keeps its preferences in a folder of its own, and any host that fails both
// tests shares the last one.
EntryName GetHostFolderName(const CTavenirPlugin& plugin)
{
    if (plugin.IsSylvaroHost())
        return "$$$/private/Prefs/Directory/Sylvaro=Sylvaro";
    if (plugin.IsMinoraHost())
        return "$$$/private/Prefs/Directory/Minora=Minora";
    return "$$$/private/Prefs/Directory/Tavenir=Tavenir";
}

bool AreResetKeysHeld()
{
    const KeyModifiers held = GetKeyModifiers(KeyState::kPhysical);
    return held.HasCommand() && held.HasAlt() && held.HasShift();
}

// How the user likes to work carries over to the next picture; what was done to the last one does not.
auto StickyFields(auto& settings)
{
    // The tie holds references, so the same list serves as source and as target, and assigning one
    // tie to another copies field by field. A field added here carries over to the next run.
    return std::tie(settings.autoGeometric, settings.autoChromatic, settings.autoVignette, settings.autoScale,
                    settings.profileInterpolation, settings.fillType, settings.gridSize, settings.gridFlags,
                    settings.gridColor, settings.tool);
}

FileTypeFilter SettingsFileType(uint32_t creator)
{
    return {"$$$/Aplanis/FileType/Settings=Aplanis settings", FourCC("APST"), creator, FourCC("qvs ")};
}

} // namespace

PPreferences& PPlugin::GetPreferences()
{
    // The keys count only at the first request, since the result is kept. When they are held the
    // stored file is not read, and the next SavePreferences replaces it. If loading throws,
    // nothing is kept and the next request tries again.
    if (!mPreferences)
        mPreferences = AreResetKeysHeld() ? PPreferences() : LoadPreferences();
    return *mPreferences;
}

// The run ends on a file that is cut short. Its user is to know which file it is, and how to go on.
PPreferences PPlugin::LoadPreferences() const
{
    // These defaults stand when there is nothing to read, and also when Read turns the blob down
    // by its header.
    PPreferences preferences;
    if (CMemoryContainer blob; ReadPreferenceData(GetPreferenceNames(), blob, PreferenceStore::kFile)) {
        try {
            preferences.Read(blob);
        } catch (const CError&) {
            // Reading from memory raises CError only where the data ends too soon.
            const CFile file(GetPreferencesFolder(), EntryName::FromKey(GetPreferenceNames().fileName));
            throw CError(Localized("$$$/Aplanis/Error/CutPreferences=The preferences file ^0 is cut short. Delete "
                                   "it, or hold Ctrl, Alt and Shift as the filter starts, to begin from the defaults.",
                                   file.GetPath()));
        }
    }
    return preferences;
}

void PPlugin::SavePreferences()
{
    // If nothing has asked for the preferences yet, this loads them before writing them.
    WritePreferenceData(GetPreferenceNames(), GetPreferences().ToBlob(), PreferenceStore::kFile);
}

CDirectory PPlugin::GetPreferencesFolder() const
{
    return MakeFolders(GetUserDataFolder(),
                       {"$$$/private/Prefs/Directory/Corvane=Corvane", "$$$/private/Prefs/Directory/SubDir=Plugins",
                        "$$$/private/Prefs/Directory/Aplanis=Corvane Aplanis KX5", GetHostFolderName(*this)});
}

PCorrectionSettings& PPlugin::GetSettings()
{
    if (!mSettings) {
        // Taken before mSettings is filled, so that settings which exist always have previous ones
        // beside them, even if loading the preferences throws. RestorePreviousSettings relies on
        // this.
        mPreviousSettings = GetPreferences().rememberedSettings;
        // The settings start at their defaults and take only the sticky fields, while
        // mPreviousSettings keeps the remembered ones whole.
        StickyFields(mSettings.emplace()) = StickyFields(*mPreviousSettings);
    }
    return *mSettings;
}

void PPlugin::RestorePreviousSettings()
{
    // Brings back every field, not just the sticky ones, as they were when the settings were first
    // requested. Before that request there is nothing to restore.
    if (mSettings)
        *mSettings = *mPreviousSettings;
}

bool PPlugin::SaveSettingsDialog()
{
    CSaveFile navigator(this, {}, FourCC("AP01"));
    navigator.SetStartFolder(GetSettingsFolder());
    navigator.SetTitle(
        "$$$/Aplanis/SaveUserSettings/SaveMessage=Save Distortion, Vignetting, and Chromatic Aberration settings");

    const std::optional<FolderAndName> chosen =
        navigator.Run(SettingsFileType(FourCC("VORA")),
                      Localized("$$$/Aplanis/SaveUserSettings/DefaultName=AplanisSettings-Generic.qvs"));
    // A cancelled dialog writes nothing and returns false. The name is passed on as a literal,
    // because it is the user's own text and not a string key.
    if (chosen)
        SaveSettingsFile(CFile(chosen->folder, EntryName::Literal(chosen->name)), GetSettings());
    return chosen.has_value();
}

bool PPlugin::LoadSettingsDialog()
{
    constexpr uint32_t kAnyCreator = FourCC("\0???");
    COpenFile navigator(this, {}, FourCC("AP00"));
    navigator.SetStartFolder(GetSettingsFolder());
    navigator.AddFileTypeFilter(SettingsFileType(kAnyCreator));
    navigator.AddFileTypeFilter({"$$$/Aplanis/FileType/All=All Files", 0, 0, FourCC("*   ")});

    const std::optional<CFile> file = navigator.ChooseFile();
    // GetSettings returns a reference to the run's own settings, so the file is loaded straight
    // into them. After a cancel they are left as they were.
    if (file)
        LoadSettingsFile(*file, GetSettings());
    return file.has_value();
}

} // namespace Project
