// Where the virtual heap puts its swap files.
#pragma once

#include "pixels/heap/SwapFile.h"

#include <vector>

namespace Orvalo {

struct SwapPlan {
    static constexpr size_t kMaximumFileCount = 16;

    // One file in each, in the order of use, until there are enough. A folder that takes no file is passed over.
    std::vector<CDirectory> folders;
    // For a single file, when none of those could be made.
    CDirectory lastResort;
    uint64_t maximumFileSize = CSwapFile::kMaximumSize;
};

struct SwapVolume {
    CDirectory folder;
    uint64_t freeSpace;
};

// The roomiest volume first: as many files as each can fill to their maximum size, and then one more on each.
std::vector<CDirectory> ChooseSwapFolders(std::vector<SwapVolume> volumes);

// On this machine's first four fixed disks, or else in the temporary folder.
SwapPlan PlanSwapFiles();

} // namespace Orvalo
