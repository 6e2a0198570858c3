/*
 * Builds a flat list out of a folder tree: Scan hands each entry to Add, which scans subfolders in
 * turn and keeps settings files.
 */
#include "correction/storage/PresetList.h"

#include "correction/CorrectionRun.h"
#include "correction/storage/SettingsFile.h"

using namespace Orvalo;

namespace Project {

void PPresetList::Rebuild(const PCorrectionRun& run)
{
    mEntries.clear();
    Scan(run.GetSettingsFolder());
}

void PPresetList::Scan(const CDirectory& folder)
{
    // Every nested Scan has its own try, so a failure ends that folder's listing alone and keeps
    // the entries already added.
    try {
        for (const CVolEntry& entry : folder.ListEntries())
            Add(entry);
    } catch (const std::exception&) {
        // One unreadable folder should not cost the user the settings in all the others.
    }
}

void PPresetList::Add(const CVolEntry& entry)
{
    const CString name = entry.GetName();
    if (entry.IsDirectory()) {
        if (!name.StartsWithCString("."))
            Scan(CDirectory(entry));
    } else if (HasSettingsExtension(name)) {
        mEntries.push_back({entry.GetBaseName(), CFile(entry)});
    }
}

uint32_t PPresetList::FindByName(const CString& name) const
{
    // Without a match, find gives end(), and the difference is the number of entries.
    return static_cast<uint32_t>(std::ranges::find(mEntries, name, &PPresetEntry::name) - mEntries.begin());
}

} // namespace Project
