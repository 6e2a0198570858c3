// A volume of the file system, named by its root ("C:\" or "\\server\share\"): what kind of drive it is and how much
// room it has. The questions raise nothing, and never bring up the system's "insert a disk" dialog.
#pragma once

#include "runtime/Win32.h"
#include "runtime/io/Directory.h"

namespace Orvalo {

enum class VolumeKind {
    kCurrent,      // The volume of the current folder.
    kLogicalDrive, // One of the drive letters in use, by index.
    kSystem,       // The volume of the system folder.
};

struct DiskSpace {
    uint32_t sectorsPerCluster = 0;
    uint32_t bytesPerSector = 0;
    uint32_t freeClusters = 0;
    uint32_t totalClusters = 0;
};

class CVolume {
public:
    static CVolume ConstructForEntry(const CVolEntry& entry);
    // Raises CSystemError when a drive's index is not below CountLogicalDrives.
    static CVolume ConstructByKind(VolumeKind kind, uint32_t index = 0);

    bool Exists() const;
    bool IsFixed() const { return GetDriveType() == DRIVE_FIXED; }
    bool IsRemovable() const { return GetDriveType() == DRIVE_REMOVABLE || IsOptical(); }
    bool IsFloppy() const;
    bool IsOptical() const { return GetDriveType() == DRIVE_CDROM; }
    bool IsRemote() const { return GetDriveType() == DRIVE_REMOTE; }

    // In bytes; 0 when the volume does not answer.
    uint64_t GetCapacity() const;
    uint64_t GetFreeSpace() const;
    CString GetLabel() const;

    CDirectory GetRootFolder() const { return CDirectory(mRoot); }
    CVolEntry GetRootEntry() const { return CVolEntry(mRoot); }

    // As Windows gives them.
    uint32_t GetAttributes() const;
    uint32_t GetDriveType() const;
    DiskSpace GetDiskFreeSpace() const;

    bool operator==(const CVolume&) const = default;

private:
    explicit CVolume(std::wstring root) : mRoot(std::move(root)) {}

    std::wstring mRoot;
};

uint32_t CountLogicalDrives();

} // namespace Orvalo
