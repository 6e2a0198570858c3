// A folder: one of the system's, a child of another, or the one at a path. Paths made here end in "\".
#pragma once

#include <vector>

#include "runtime/io/EntryName.h"
#include "runtime/io/VolEntry.h"

namespace Orvalo {

class CVolume;

enum class SpecialFolder {
    kCurrent,
    kSystem,
    kTemporary,
    kDesktop,
    kDocuments,
    kWindows,
    kRoamingAppData,
    kProgramFiles,
    kCommonProgramFiles,
    kLocalAppData,
    kSharedAppData,
    kProgramFiles32,
    kCommonProgramFiles32,
};

class CDirectory : public CVolEntry {
public:
    using CVolEntry::CVolEntry;
    CDirectory() = default;
    explicit CDirectory(const CVolEntry& entry) : CVolEntry(entry) {}

    static CDirectory ConstructSpecialFolder(SpecialFolder kind);
    // For kTemporary: the temporary folder when it lies on the volume, else the volume's root.
    static CDirectory ConstructSpecialFolderOnVolume(const CVolume& volume, SpecialFolder kind);
    // Creates one level at most: the parent must exist.
    static CDirectory ConstructChild(const CDirectory& parent, const EntryName& name, IfMissing ifMissing);
    static CDirectory ConstructAncestor(const CVolEntry& entry, uint32_t levels);
    // Empty unless the entry stands for a folder.
    static CDirectory ConstructFromEntry(const CVolEntry& entry, IfMissing ifMissing = IfMissing::kFail);

    bool Exists() const override { return GetKindOnDisk() == Kind::kFolder; }
    bool IsFile() const override { return false; }
    bool IsDirectory() const override { return true; }
    bool IsVolumeRoot() const;

    // In the system's order, without "." and "..". Empty for a folder that is not there.
    std::vector<CVolEntry> ListEntries() const;
};

// Descends through the names, and makes each folder that is missing.
CDirectory MakeFolders(CDirectory folder, std::initializer_list<EntryName> path);

// With kCreate, every missing folder of the path is made.
std::optional<CDirectory> ResolveFolderPath(const CString& path, IfMissing ifMissing = IfMissing::kFail);
std::optional<CDirectory> ResolveFolderInFolder(const CDirectory& parent, const EntryName& name,
                                                IfMissing ifMissing = IfMissing::kFail);

struct FolderAndName {
    CDirectory folder;
    CString name; // Empty when the path names a volume.
};

// Finds the folder that holds the last component of a path. The path is taken letter for letter.
std::optional<FolderAndName> ResolvePathFolders(const CString& path, char32_t separator, IfMissing ifMissing);

} // namespace Orvalo
