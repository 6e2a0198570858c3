// Measures what the process has spent since the meter was made: time, and memory at its highest.
#pragma once

#include <chrono>

namespace StandIn {

class Meter {
public:
    Meter();

    double Seconds() const;
    // The system remembers only the highest use ever, which may lie in the past. Call this when the use is high.
    void SampleMemory();
    size_t AddedBytes();

private:
    size_t mStartBytes;
    size_t mEarlierPeakBytes;
    size_t mHighestBytes;
    std::chrono::steady_clock::time_point mStart;
};

} // namespace StandIn
