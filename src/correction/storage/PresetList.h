// The settings files that the user has saved, as the dialog's settings popup lists them.
#pragma once

#include "runtime/io/File.h"

#include <vector>

namespace Project {

class PCorrectionRun;

struct PPresetEntry {
    Orvalo::CString name; // without the extension
    Orvalo::CFile file;
};

class PPresetList {
public:
    // Lists the run's settings folder anew. Raises only when that folder cannot be made.
    void Rebuild(const PCorrectionRun& run);
    // Appends the files of a folder and its subfolders, depth first, as far as they can be listed.
    void Scan(const Orvalo::CDirectory& folder);

    uint32_t GetCount() const { return static_cast<uint32_t>(mEntries.size()); }
    const PPresetEntry& GetEntry(uint32_t index) const { return mEntries[index]; }
    // The first entry of exactly that name, or GetCount() when there is none.
    uint32_t FindByName(const Orvalo::CString& name) const;

private:
    void Add(const Orvalo::CVolEntry& entry);

    std::vector<PPresetEntry> mEntries;
};

} // namespace Project
