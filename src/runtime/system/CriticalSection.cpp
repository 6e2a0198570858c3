/*
 * Pairs a Windows critical section with a flag, so that repeated calls of `Initialize` or `Delete`
 * have no further effect and `Enter` and `Leave` do nothing without a section.
 */
#include "runtime/system/CriticalSection.h"

#include <utility>

namespace Orvalo {

void CCriticalSection::Initialize()
{
    if (!std::exchange(mInitialized, true))
        ::InitializeCriticalSection(&mSection);
}

void CCriticalSection::Delete()
{
    if (std::exchange(mInitialized, false))
        ::DeleteCriticalSection(&mSection);
}

void CCriticalSection::Enter()
{
    if (mInitialized)
        ::EnterCriticalSection(&mSection);
}

void CCriticalSection::Leave()
{
    if (mInitialized)
        ::LeaveCriticalSection(&mSection);
}

} // namespace Orvalo
