// The time base of events, trackers and timers: seconds on the system's 32-bit millisecond counter, which is also the
// clock that stamps native messages.
#pragma once

#include "runtime/Win32.h"

#include <cstdint>

namespace Orvalo {

double GetTickSeconds();
double GetMessageTimeSeconds(const MSG& message);
double GetDoubleClickSeconds();
double GetCaretBlinkSeconds();

// The time from `earlier` to `later`, also when the counter wrapped in between, as it does every 49.7 days.
double SecondsBetween(double earlier, double later);

constexpr double MillisecondsToSeconds(uint32_t milliseconds)
{
    return milliseconds / 1000.0;
}

int64_t SecondsToMilliseconds(double seconds);
int32_t SecondsToMillisecondsInt(double seconds);

void SleepSeconds(double seconds);

} // namespace Orvalo
