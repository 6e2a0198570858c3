// A filter object in the stand-in host, prepared and ready to be asked anything. The host's books must balance at the
// end.
#pragma once

#include "host/adapter/TavenirFilter.h"
#include "runtime/process/Framework.h"
#include "standin/Host.h"

#include <gmock/gmock.h>

namespace Testing {

template <typename Filter = Orvalo::CTavenirFilter>
class Hosted {
public:
    template <typename... Arguments>
    explicit Hosted(StandIn::RunOptions options = {}, StandIn::Picture picture = {8, 8, {}}, Arguments&&... arguments)
        : mHost(std::move(picture), std::move(options))
    {
        // The framework has to run before the filter is constructed, and the host, a member,
        // exists before either.
        Orvalo::StartFramework();
        mFilter.emplace(std::forward<Arguments>(arguments)...);
        EXPECT_EQ(mFilter->DoPrepare(&Record(), nullptr), Tavenir::kNoError);
    }

    // Closes only if the test has not, so the books are checked once.
    ~Hosted()
    {
        if (mFilter)
            Close();
    }

    Filter& operator*() { return *mFilter; }
    Filter* operator->() { return &*mFilter; }
    Tavenir::FilterRecord& Record() { return mHost.Record(); }

    StandIn::Outcome Close()
    {
        // Undoes the constructor in reverse. The host is closed last, so that what the filter or
        // the framework failed to give back counts as a leak. The filter cannot be used after
        // this.
        mFilter.reset();
        Orvalo::ShutdownFramework();
        StandIn::Outcome outcome = mHost.Close();
        EXPECT_THAT(outcome.leaks, testing::IsEmpty());
        EXPECT_THAT(outcome.misuses, testing::IsEmpty());
        return outcome;
    }

private:
    // Declared before the filter, so it is destroyed after it.
    StandIn::Host mHost;
    std::optional<Filter> mFilter;
};

} // namespace Testing
