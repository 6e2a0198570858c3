#include "standin/services/SuiteRegistry.h"

#include "standin/services/Memory.h"

namespace StandIn {

SuiteRegistry::SuiteRegistry(Tavenir::FilterRecord& record, const RunOptions& options)
    : mWithheld(options.withheldSuites)
{
    static constexpr Tavenir::BasicSuite kSuite = {
        .acquireSuite = Serve<&SuiteRegistry::Acquire>(),
        .releaseSuite = Serve<&SuiteRegistry::Release>(),
        .allocateBlock = Serve<&Memory::AllocateBlock>(),
        .freeBlock = Serve<&Memory::FreeBlock>(),
    };
    record.basicSuite = &kSuite;
}

SuiteRegistry::Offered* SuiteRegistry::Find(const char* name, int32_t version)
{
    const auto offer = mOffers.find(name);
    return offer != mOffers.end() && offer->second.version == version ? &offer->second : nullptr;
}

void SuiteRegistry::Acquire(const char* name, int32_t version, const void** suite)
{
    MayFail(Call::kAcquireSuite);
    Offered* offered = Find(name, version);
    if (!offered || mWithheld.contains(name))
        throw Refusal();
    ++offered->loans;
    *suite = offered->suite;
}

void SuiteRegistry::Release(const char* name, int32_t version)
{
    Offered* offered = Find(name, version);
    Require(offered && offered->loans > 0, "releasing a suite that was not acquired");
    --offered->loans;
}

void SuiteRegistry::ListLeaks(std::vector<std::string>& leaks) const
{
    for (const auto& [name, offered] : mOffers)
        ListLeak(leaks, name, offered.loans);
}

} // namespace StandIn
