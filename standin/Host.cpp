#include "standin/Host.h"

#include "standin/services/AlertDismisser.h"
#include "standin/services/Desktop.h"
#include "standin/services/Document.h"
#include "standin/services/LensProfiles.h"
#include "standin/services/Localizer.h"
#include "standin/services/Meter.h"
#include "standin/services/Properties.h"
#include "standin/services/Resources.h"
#include "standin/services/Scripting.h"
#include "standin/services/SuiteRegistry.h"

namespace StandIn {

using namespace Tavenir;

struct Host::Services : Service<Services> {
    static constexpr int32_t kOfferedMemory = 1 << 30;

    Services(Picture picture, RunOptions runOptions)
        : options(std::move(runOptions)), document(record, std::move(picture), options)
    {
        record.hostSignature = Signature::kTavenir;
        record.pluginRef = reinterpret_cast<PluginRef>(this);
        record.maxSpace = kOfferedMemory;
        record.abortProc = Serve<&Services::ShouldAbort>();
        record.progressProc = Serve<&Services::ShowProgress>();
        suites.Offer(document.Suite(), localizer.Strings(), localizer.Dictionary(), localizer.Rapidpane(),
                     desktop.UIHooks(), desktop.Palettes(), properties.Features(), properties.Help(), profiles.Suite());
        if (options.adjustRecord)
            options.adjustRecord(record);
        about = {record.platformData, record.basicSuite, record.pluginRef};
        if (options.onAlert)
            alertDismisser.emplace(options.onAlert);
    }

    bool ShouldAbort() const { return options.shouldAbort && options.shouldAbort(); }

    void ShowProgress(int32_t done, int32_t total) const
    {
        if (options.onProgress)
            options.onProgress(done, total);
    }

    const RunOptions options;
    FilterRecord record = {};
    AboutRecord about = {};

    // Each service enters its own procedures in the record.
    Ledger ledger{options.fault};
    Memory memory{record};
    Resources resources{record, memory};
    Properties properties{record, memory, options};
    Scripting scripting{record, memory, options};
    SuiteRegistry suites{record, options};
    Desktop desktop{record, options};
    Document document;
    Localizer localizer{options};
    LensProfiles profiles{memory, options};
    std::optional<AlertDismisser> alertDismisser;
};

Host::Host(Picture picture, RunOptions options)
    : mServices(std::make_unique<Services>(std::move(picture), std::move(options)))
{
}

Host::~Host() = default;

FilterRecord& Host::Record()
{
    return mServices->record;
}

Error Host::Send(EntryPoint entry, Selector selector)
{
    // A filter is known to the host by its entry point alone.
    if (mServices->alertDismisser)
        mServices->alertDismisser->Cover(reinterpret_cast<const void*>(entry));
    void* block = selector == Selector::kAbout ? static_cast<void*>(&mServices->about) : &mServices->record;
    Error result = kFailed;
    entry(selector, block, &mPluginData, &result);
    return result;
}

Outcome Host::Run(EntryPoint entry)
{
    Error result = kNoError;
    const auto succeeds = [&](Selector selector) {
        result = Send(entry, selector);
        return result == kNoError;
    };

    const bool hasParameters = !mServices->options.showDialog || succeeds(Selector::kParameters);
    Meter meter;
    // A filter that fails before it has started has already cleaned up, and is sent no finish.
    if (hasParameters && succeeds(Selector::kPrepare) && succeeds(Selector::kStart)) {
        meter.SampleMemory();
        if (mServices->document.HasOpenRequest())
            mServices->ledger.NoteMisuse("a tile was requested and never handed over");
        const Error continued = Send(entry, Selector::kContinue);
        if (succeeds(Selector::kFinish))
            result = continued;
    }
    const double seconds = meter.Seconds();

    Outcome outcome = Close();
    outcome.result = result;
    outcome.seconds = seconds;
    outcome.addedBytes = meter.AddedBytes();
    return outcome;
}

Outcome Host::Close()
{
    Services& services = *mServices;
    Outcome outcome{
        .picture = services.document.TakePicture(),
        .descriptor = services.scripting.TakeDescriptor(),
        .writtenTiles = services.document.WrittenTiles(),
        .misuses = services.ledger.Misuses(),
        .faultStruck = services.ledger.HasFaultStruck(),
    };
    services.resources.Clear();
    services.memory.ListLeaks(outcome.leaks);
    services.scripting.ListLeaks(outcome.leaks);
    services.localizer.ListLeaks(outcome.leaks);
    services.suites.ListLeaks(outcome.leaks);
    return outcome;
}

} // namespace StandIn
