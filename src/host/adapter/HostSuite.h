// One of the host's suites, held from the first request that the host grants until it is released or goes out of scope.
#pragma once

#include "tavenir/Suites.h"

#include <utility>

namespace Orvalo {

template <typename Suite>
class CHostSuite {
public:
    CHostSuite() = default;
    CHostSuite(const CHostSuite&) = delete;
    CHostSuite& operator=(const CHostSuite&) = delete;
    ~CHostSuite() { Release(); }

    // Null while the suite is not held.
    const Suite* Get() const { return mSuite; }

    // A suite that was refused is asked for again.
    const Suite* Acquire(const Tavenir::BasicSuite* basic)
    {
        const void* suite = nullptr;
        if (!mSuite && basic && basic->acquireSuite(Suite::kName, Suite::kVersion, &suite) == 0) {
            mSuite = static_cast<const Suite*>(suite);
            mBasic = basic;
        }
        return mSuite;
    }

    void Release()
    {
        if (std::exchange(mSuite, nullptr))
            mBasic->releaseSuite(Suite::kName, Suite::kVersion);
    }

private:
    const Tavenir::BasicSuite* mBasic = nullptr;
    const Suite* mSuite = nullptr;
};

} // namespace Orvalo
