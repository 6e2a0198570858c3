// A file or folder, named by its path. An entry is a plain value: it holds no handle and remembers nothing, so every
// question goes to the file system anew. CFile and CDirectory are entries known to be of one kind.
//
// Paths given as CString may be localized-string keys. The Construct functions raise CSystemError for an entry that is
// not there, except ConstructResolved, which gives an empty entry; the Resolve functions answer with nothing.
#pragma once

#include <optional>
#include <string>

#include "runtime/text/String.h"

namespace Orvalo {

class CDirectory;

enum class IfMissing { kFail, kCreate };

// In units of 100 ns since 1601, UTC.
struct FileTimes {
    uint64_t creation = 0;
    uint64_t modification = 0;
    uint64_t access = 0;
};

class CVolEntry {
public:
    CVolEntry() = default;
    // Names the path as it stands, whether or not anything is there.
    explicit CVolEntry(std::wstring path) : mPath(std::move(path)) {}
    CVolEntry(const CVolEntry&) = default;
    CVolEntry& operator=(const CVolEntry&) = default;
    virtual ~CVolEntry() = default;

    static CVolEntry ConstructFromPath(const CString& path);
    static CVolEntry ConstructResolved(const CString& path);

    virtual bool Exists() const { return GetKindOnDisk() != Kind::kMissing; }
    virtual bool IsFile() const { return GetKindOnDisk() == Kind::kFile; }
    virtual bool IsDirectory() const { return GetKindOnDisk() == Kind::kFolder; }

    bool HasPath() const { return !mPath.empty(); }
    CString GetPath() const { return mPath; }
    const std::wstring& GetNativePath() const { return mPath; }
    // The last component; for the root of a volume, the volume's label.
    CString GetName() const;
    // A name's leading dot does not start an extension.
    CString GetBaseName() const;
    CString GetExtension() const;
    // An extension of up to four characters, the first in the high byte; otherwise 0.
    uint32_t GetTypeCode() const;

    uint32_t GetDepth() const;
    // A root is its own parent folder, and has no parent entry.
    CDirectory GetParent() const;
    std::optional<CVolEntry> GetParentEntry() const;

    // All 0 when the entry is not there.
    FileTimes GetFileTimes() const;
    uint64_t GetCreationTime() const { return GetFileTimes().creation; }
    uint64_t GetModificationTime() const { return GetFileTimes().modification; }
    uint64_t GetAccessTime() const { return GetFileTimes().access; }

    void ShowInExplorer() const;
    // A folder goes with its contents. Of a link to a folder, only the link goes.
    void Delete() const;

    bool operator==(const CVolEntry& other) const { return mPath == other.mPath; }

protected:
    enum class Kind { kMissing, kFile, kFolder };
    Kind GetKindOnDisk() const;

private:
    void RemoveItself() const;

    std::wstring mPath;
};

std::optional<CVolEntry> ResolveEntryPath(const CString& path);

} // namespace Orvalo
