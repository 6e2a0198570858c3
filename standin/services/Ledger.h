// Keeps the books on a run: counts the plug-in's calls so that a chosen one can fail, and notes what it did wrong.
#pragma once

#include "standin/RunOptions.h"
#include "standin/services/Service.h"

namespace StandIn {

class Ledger : public Service<Ledger> {
public:
    explicit Ledger(std::optional<Fault> fault) : mFault(fault) {}

    // Throws Refusal when this is the call that is to fail.
    void Count(Call call);
    bool HasFaultStruck() const { return mFault && mCalls >= mFault->ordinal; }

    void NoteMisuse(std::string_view text) { mMisuses.emplace_back(text); }
    const std::vector<std::string>& Misuses() const { return mMisuses; }

private:
    std::optional<Fault> mFault;
    int mCalls = 0;
    std::vector<std::string> mMisuses;
};

// Marks the start of a procedure that can be made to fail.
void MayFail(Call call);

// Adds a line to the leaks unless the count is 0.
void ListLeak(std::vector<std::string>& leaks, std::string_view what, size_t count);

} // namespace StandIn
