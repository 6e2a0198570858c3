#include "standin/services/Meter.h"

#include <algorithm>
#include <windows.h>

#include <psapi.h>

namespace StandIn {
namespace {

PROCESS_MEMORY_COUNTERS GetMemoryUse()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

} // namespace

Meter::Meter()
{
    const auto use = GetMemoryUse();
    mStartBytes = mHighestBytes = use.WorkingSetSize;
    mEarlierPeakBytes = use.PeakWorkingSetSize;
    mStart = std::chrono::steady_clock::now();
}

double Meter::Seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
}

void Meter::SampleMemory()
{
    const auto use = GetMemoryUse();
    const bool hasNewPeak = use.PeakWorkingSetSize > mEarlierPeakBytes;
    mHighestBytes = std::max(mHighestBytes, hasNewPeak ? use.PeakWorkingSetSize : use.WorkingSetSize);
}

size_t Meter::AddedBytes()
{
    SampleMemory();
    return mHighestBytes - mStartBytes;
}

} // namespace StandIn
