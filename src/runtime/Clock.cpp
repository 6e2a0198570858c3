/*
 * Converts between the system's millisecond values and seconds, with SecondsBetween to subtract
 * two times across a wrap of the counter.
 */
#include "runtime/Clock.h"

#include "runtime/Rounding.h"

#include <algorithm>

namespace Orvalo {

double GetTickSeconds()
{
    return MillisecondsToSeconds(::GetTickCount());
}

double GetMessageTimeSeconds(const MSG& message)
{
    return MillisecondsToSeconds(message.time);
}

double GetDoubleClickSeconds()
{
    return MillisecondsToSeconds(::GetDoubleClickTime());
}

double GetCaretBlinkSeconds()
{
    return MillisecondsToSeconds(::GetCaretBlinkTime());
}

double SecondsBetween(double earlier, double later)
{
    // The remainder picks the difference nearest zero, within half a period either way: from
    // 4294967 to 1 is 1.296 seconds, and a `later` that comes slightly before gives a small
    // negative.
    constexpr double kCounterPeriod = 0x1p32 / 1000;
    return std::remainder(later - earlier, kCounterPeriod);
}

int64_t SecondsToMilliseconds(double seconds)
{
    return static_cast<int64_t>(RoundHalfAwayFromZero(seconds * 1000));
}

int32_t SecondsToMillisecondsInt(double seconds)
{
    return static_cast<int32_t>(SecondsToMilliseconds(seconds));
}

void SleepSeconds(double seconds)
{
    ::Sleep(static_cast<DWORD>(std::max(SecondsToMillisecondsInt(seconds), 0)));
}

} // namespace Orvalo
