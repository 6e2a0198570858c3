// The basic suite: lends the other suites by name and version, and counts the loans.
#pragma once

#include "standin/services/Ledger.h"

namespace StandIn {

class SuiteRegistry : public Service<SuiteRegistry> {
public:
    SuiteRegistry(Tavenir::FilterRecord& record, const RunOptions& options);

    template <typename... Suites>
    void Offer(const Suites&... suites)
    {
        (mOffers.emplace(Suites::kName, Offered{Suites::kVersion, &suites}), ...);
    }

    void ListLeaks(std::vector<std::string>& leaks) const;

private:
    struct Offered {
        int32_t version;
        const void* suite;
        size_t loans = 0;
    };

    Offered* Find(const char* name, int32_t version);
    void Acquire(const char* name, int32_t version, const void** suite);
    void Release(const char* name, int32_t version);

    const std::set<std::string>& mWithheld;
    std::map<std::string, Offered> mOffers;
};

} // namespace StandIn
