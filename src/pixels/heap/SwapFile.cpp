#include "pixels/heap/SwapFile.h"

#include "runtime/ScopeGuard.h"
#include "runtime/io/Volume.h"

#include <algorithm>

namespace Orvalo {
namespace {

// What is left to other programs on the volume.
constexpr uint64_t kKeepFreeBytes = 8 << 20;

template <typename Action>
void IgnoringFailure(Action action) noexcept
{
    try {
        action();
    } catch (...) {
        // Tidying up has nobody to tell.
    }
}

} // namespace

CSwapFile::CSwapFile(const CDirectory& folder, const CString& name, uint64_t maximumSize)
    : mFile(CFile::ConstructChild(folder, EntryName::Literal(name), IfMissing::kCreate)), mMaximumSize(maximumSize)
{
    ScopeGuard removeOnFailure([this] { Remove(); });
    mPort.emplace(mFile, FileMode::kReadWrite).SetSize(0);
    removeOnFailure.Dismiss();
}

CSwapFile::SlotRun CSwapFile::ReserveSlots(SizeClass sizeClass, size_t wanted)
{
    const SlotRun run{mReservedBytes, std::min<size_t>(wanted, GetRoom() / GetBlockSize(sizeClass))};
    if (run.count > 0) {
        const uint64_t end = run.offset + run.count * GetBlockSize(sizeClass);
        mPort->SetSize(end);
        mReservedBytes = end;
    }
    return run;
}

uint64_t CSwapFile::GetRoom() const
{
    const uint64_t freeSpace = CVolume::ConstructForEntry(mFile).GetFreeSpace();
    return std::min(freeSpace - std::min(freeSpace, kKeepFreeBytes), mMaximumSize - mReservedBytes);
}

void CSwapFile::Remove() noexcept
{
    // Closing flushes, which for a full file would mean writing tiles that nobody will read.
    if (mPort)
        IgnoringFailure([this] { mPort->SetSize(0); });
    mPort.reset();
    IgnoringFailure([this] { mFile.Delete(); });
}

} // namespace Orvalo
