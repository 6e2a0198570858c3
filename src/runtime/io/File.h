// A file, named by its path. CFileContainer and CFilePort open one; WholeFile.h reads or replaces one at once.
#pragma once

#include "runtime/io/Directory.h"

namespace Orvalo {

class CFile : public CVolEntry {
public:
    using CVolEntry::CVolEntry;
    CFile() = default;
    explicit CFile(const CVolEntry& entry) : CVolEntry(entry) {}
    // Names a file in a folder without looking whether it is there, as for one about to be written.
    CFile(const CDirectory& folder, const EntryName& name);

    // With kCreate, a missing file is made empty, and an existing one is left as it is.
    static CFile ConstructChild(const CDirectory& folder, const EntryName& name, IfMissing ifMissing);
    static CFile ConstructFromPath(const CString& path);
    static CFile ConstructResolved(const CString& path, IfMissing ifMissing = IfMissing::kFail);

    bool Exists() const override { return GetKindOnDisk() == Kind::kFile; }
    bool IsFile() const override { return true; }
    bool IsDirectory() const override { return false; }
};

// With kCreate, every missing folder of the path is made too.
std::optional<CFile> ResolveFilePath(const CString& path, IfMissing ifMissing = IfMissing::kFail);
std::optional<CFile> ResolveFileInFolder(const CDirectory& folder, const EntryName& name,
                                         IfMissing ifMissing = IfMissing::kFail);

} // namespace Orvalo
