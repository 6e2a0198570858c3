#include "runtime/io/Volume.h"

#include <bit>

#include "runtime/ScopeGuard.h"
#include "runtime/errors/SystemError.h"
#include "runtime/io/Path.h"

namespace Orvalo {
namespace {

constexpr uint64_t kLargestFloppy = 1'474'560;

// The error mode belongs to the whole process, the host included, so it is changed for one question at a time.
auto SuppressDriveDialogs()
{
    return ScopeGuard([previous = ::SetErrorMode(SEM_FAILCRITICALERRORS)] { ::SetErrorMode(previous); });
}

std::wstring GetLogicalDriveRoot(uint32_t index)
{
    wchar_t letter = 'A';
    for (DWORD drives = ::GetLogicalDrives(); drives != 0; drives >>= 1, ++letter) {
        if ((drives & 1) && index-- == 0)
            return {letter, ':', '\\'};
    }
    throw CSystemError(ERROR_INVALID_DRIVE);
}

uint64_t BytesIn(uint32_t clusters, const DiskSpace& space)
{
    return uint64_t{clusters} * space.sectorsPerCluster * space.bytesPerSector;
}

} // namespace

CVolume CVolume::ConstructForEntry(const CVolEntry& entry)
{
    return CVolume(AppendPathSeparator(SplitPath(entry.GetNativePath()).volume));
}

CVolume CVolume::ConstructByKind(VolumeKind kind, uint32_t index)
{
    if (kind == VolumeKind::kLogicalDrive)
        return CVolume(GetLogicalDriveRoot(index));
    return ConstructForEntry(CVolEntry(kind == VolumeKind::kSystem ? GetSystemFolderPath() : GetCurrentFolderPath()));
}

bool CVolume::Exists() const
{
    return GetDriveType() != DRIVE_NO_ROOT_DIR && GetAttributes() != INVALID_FILE_ATTRIBUTES;
}

bool CVolume::IsFloppy() const
{
    return GetDriveType() == DRIVE_REMOVABLE && Exists() && GetCapacity() <= kLargestFloppy;
}

uint64_t CVolume::GetCapacity() const
{
    const DiskSpace space = GetDiskFreeSpace();
    return BytesIn(space.totalClusters, space);
}

uint64_t CVolume::GetFreeSpace() const
{
    const DiskSpace space = GetDiskFreeSpace();
    return BytesIn(space.freeClusters, space);
}

CString CVolume::GetLabel() const
{
    const auto quiet = SuppressDriveDialogs();
    wchar_t label[256] = {};
    if (!::GetVolumeInformationW(mRoot.c_str(), label, std::size(label), nullptr, nullptr, nullptr, nullptr, 0))
        return {};
    return label;
}

uint32_t CVolume::GetAttributes() const
{
    const auto quiet = SuppressDriveDialogs();
    return ::GetFileAttributesW(mRoot.c_str());
}

uint32_t CVolume::GetDriveType() const
{
    return ::GetDriveTypeW(mRoot.c_str());
}

DiskSpace CVolume::GetDiskFreeSpace() const
{
    const auto quiet = SuppressDriveDialogs();
    DWORD sectorsPerCluster, bytesPerSector, freeClusters, totalClusters;
    if (!::GetDiskFreeSpaceW(mRoot.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters))
        return {};
    return {sectorsPerCluster, bytesPerSector, freeClusters, totalClusters};
}

uint32_t CountLogicalDrives()
{
    return std::popcount(::GetLogicalDrives());
}

} // namespace Orvalo
