#include "host/adapter/Dispatcher.h"

#include "runtime/process/Framework.h"

using namespace Tavenir;

namespace Orvalo {
namespace {

// Holds the run for the length of one call, and ends it unless it is kept. Between calls, the object is known only as
// the current filter: a static owner would destroy it while the module unloads, after the services that it needs.
class RunScope {
public:
    RunScope() : mFilter(CTavenirFilter::GetCurrent()) {}
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    ~RunScope()
    {
        if (mIsKept) {
            mFilter.release();
        } else {
            mFilter.reset();
            ShutdownFramework();
        }
    }

    void KeepIf(bool keep) { mIsKept = keep; }

    CTavenirFilter& Begin(const FilterFactory& createFilter)
    {
        if (!mFilter) {
            StartFramework();
            mFilter = createFilter();
        }
        return *mFilter;
    }

private:
    std::unique_ptr<CTavenirFilter> mFilter;
    bool mIsKept = false;
};

Error Dispatch(Selector selector, void* block, intptr_t* data, const FilterFactory& createFilter)
{
    auto* const record = static_cast<FilterRecord*>(block);
    CTavenirFilter* const live = CTavenirFilter::GetCurrent();

    const auto beginOrGoOn = [&](auto handler) {
        RunScope run;
        const Error result = (run.Begin(createFilter).*handler)(record, data);
        run.KeepIf(result == kNoError);
        return result;
    };

    switch (selector) {
    case Selector::kAbout: {
        const auto* const about = static_cast<const AboutRecord*>(block);
        return live ? live->DoAbout(about, data) : RunScope().Begin(createFilter).DoAbout(about, data);
    }
    case Selector::kParameters:
        return beginOrGoOn(&CTavenirFilter::DoParameters);
    case Selector::kPrepare:
        return beginOrGoOn(&CTavenirFilter::DoPrepare);
    case Selector::kStart:
        return beginOrGoOn(&CTavenirFilter::DoStart);
    case Selector::kContinue:
        return live ? live->DoContinue(record, data) : kNoError;
    case Selector::kFinish: {
        const RunScope ending;
        return live ? live->DoFinish(record, data) : kNoError;
    }
    }
    return kNoError;
}

} // namespace

Error DispatchSelector(Selector selector, void* block, intptr_t* data, const FilterFactory& createFilter) noexcept
{
    try {
        return Dispatch(selector, block, data, createFilter);
    } catch (...) {
        return kFailed;
    }
}

} // namespace Orvalo
