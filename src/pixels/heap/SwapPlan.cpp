/*
 * Turns the free space of the fixed disks into an ordered list of folders, with one entry for each
 * swap file to try. The disks are scanned, then sorted by free space, and a folder can come up
 * several times in the list. The temporary folder is kept apart for when the list yields no file.
 */
#include "pixels/heap/SwapPlan.h"

#include "runtime/io/Volume.h"

#include <algorithm>
#include <functional>

namespace Orvalo {
namespace {

std::vector<SwapVolume> FindSwapVolumes()
{
    constexpr size_t kMaximumVolumeCount = 4;
    std::vector<SwapVolume> volumes;
    for (uint32_t drive = 0; drive < CountLogicalDrives() && volumes.size() < kMaximumVolumeCount; ++drive) {
        const CVolume volume = CVolume::ConstructByKind(VolumeKind::kLogicalDrive, drive);
        if (volume.IsFixed() && volume.Exists()) {
            volumes.push_back(
                {CDirectory::ConstructSpecialFolderOnVolume(volume, SpecialFolder::kTemporary), volume.GetFreeSpace()});
        }
    }
    return volumes;
}

} // namespace

std::vector<CDirectory> ChooseSwapFolders(std::vector<SwapVolume> volumes)
{
    std::ranges::stable_sort(volumes, std::greater{}, &SwapVolume::freeSpace);

    std::vector<CDirectory> folders;
    for (const SwapVolume& volume : volumes) {
        // Taking one off first leaves at least a byte for the extra file added below: exactly two
        // maximum sizes free give one full file here and one there. The max keeps zero free space
        // from wrapping round.
        const uint64_t fullFiles = (std::max<uint64_t>(volume.freeSpace, 1) - 1) / CSwapFile::kMaximumSize;
        folders.insert(folders.end(), std::min<uint64_t>(fullFiles, SwapPlan::kMaximumFileCount), volume.folder);
    }
    for (const SwapVolume& volume : volumes)
        folders.push_back(volume.folder);
    return folders;
}

SwapPlan PlanSwapFiles()
{
    return {ChooseSwapFolders(FindSwapVolumes()), CDirectory::ConstructSpecialFolder(SpecialFolder::kTemporary)};
}

} // namespace Orvalo
