#include "host/adapter/TavenirFilter.h"

#include "host/adapter/HostCalls.h"
#include "runtime/ScopeGuard.h"
#include "runtime/errors/Reporter.h"
#include "runtime/errors/TavenirError.h"

using namespace Tavenir;

namespace Orvalo {
namespace {

constexpr double kFixedPointOne = 65536;

template <typename Operation>
Error ResultOf(Operation operation)
{
    try {
        return operation() ? kNoError : kFailed;
    } catch (const CTavenirError& error) {
        return error.GetCode();
    } catch (...) {
        ReportCurrentException();
        return kFailed;
    }
}

// Neither share may starve the other.
MemorySplit WithinLimits(MemorySplit wanted, uint32_t total)
{
    constexpr uint32_t kLeastShare = 512 * 1024;
    const uint32_t least = std::min(total / 2, kLeastShare);
    const uint32_t buffers = std::clamp(wanted.buffers, least, total - least);
    return {buffers, std::clamp(wanted.other, least, total - buffers)};
}

} // namespace

CTavenirFilter::CTavenirFilter(PluginOptions options, bool dialogRequested)
    : CTavenirPlugin(options), mIsDialogRequested(dialogRequested)
{
    sCurrentFilter = this;
}

CTavenirFilter::~CTavenirFilter()
{
    sCurrentFilter = nullptr;
}

// This may come in the middle of a run, which is to go on as if it had not.
Error CTavenirFilter::DoAbout(const AboutRecord* record, intptr_t* data)
{
    const ScopedValue call(mCall, {Selector::kAbout, mCall.record, data});
    const ScopedValue dialogRequested(mIsDialogRequested, false);
    return ResultOf([&] {
        About(record);
        return true;
    });
}

Error CTavenirFilter::DoParameters(FilterRecord* record, intptr_t* data)
{
    mCall = {Selector::kParameters, record, data};
    mIsDialogRequested = true;
    return ResultOf([this] { return Parameters(); });
}

Error CTavenirFilter::DoPrepare(FilterRecord* record, intptr_t* data)
{
    mCall = {Selector::kPrepare, record, data};
    return ResultOf([this] {
        SetupMemory();
        const bool prepared = Prepare();
        mIsDialogRequested &= prepared;
        return prepared;
    });
}

Error CTavenirFilter::DoStart(FilterRecord* record, intptr_t* data)
{
    mCall = {Selector::kStart, record, data};
    return ResultOf([this] {
        SetVirtualHeapLimit();
        const bool accepted = Start();
        mIsDialogRequested &= accepted;
        return accepted;
    });
}

Error CTavenirFilter::DoContinue(FilterRecord* record, intptr_t* data)
{
    mCall = {Selector::kContinue, record, data};
    return ResultOf([this] { return Continue(); });
}

Error CTavenirFilter::DoFinish(FilterRecord* record, intptr_t* data)
{
    mCall = {Selector::kFinish, record, data};
    return ResultOf([this] {
        Finish();
        mIsDialogRequested = false;
        return true;
    });
}

void CTavenirFilter::SetupMemory()
{
    const auto total = static_cast<uint32_t>(Record().maxSpace);
    const std::optional<MemorySplit> wanted = SplitMemory(total);
    if (!wanted) {
        throw CError("$$$/Orvalo/TavenirPlugin/Error/NotEnoughMemory="
                     "This plugin requires more memory than the host can currently supply.");
    }

    const MemorySplit taken = WithinLimits(*wanted, total);
    mCall.record->maxSpace = static_cast<int32_t>(taken.buffers + taken.other);
    mCall.record->bufferSpace = static_cast<int32_t>(taken.buffers);
    SetVirtualHeapLimit();
}

CTavenirFilter::Geometry CTavenirFilter::GetGeometry() const
{
    const auto geometryOf = [](const auto& block) {
        return Geometry{FromHost(block.imageSize), FromHost(block.filterRect), FromHost(block.floatingOffset),
                        FromHost(block.wholeSize)};
    };
    return Uses32BitCoordinates() ? geometryOf(*Record().coordinates32) : geometryOf(Record());
}

CRect CTavenirFilter::GetImageBounds() const
{
    const Geometry geometry = GetGeometry();
    return Record().isFloating ? CRect::At(-geometry.floatingOffset, geometry.wholeSize)
                               : CRect::FromSize(geometry.imageSize);
}

CPoint CTavenirFilter::GetFloatingOffset() const
{
    const Geometry geometry = GetGeometry();
    return Record().isFloating ? geometry.floatingOffset : geometry.floatingOffset - geometry.filterRect.TopLeft();
}

double CTavenirFilter::GetHorizontalResolution() const
{
    return Record().horizontalResolution / kFixedPointOne;
}

double CTavenirFilter::GetVerticalResolution() const
{
    return Record().verticalResolution / kFixedPointOne;
}

bool CTavenirFilter::HasInputTransparency() const
{
    const FilterCase filterCase = Record().filterCase;
    return filterCase >= FilterCase::kEditableTransparency &&
           filterCase <= FilterCase::kProtectedTransparencySelected && Record().inTransparencyPlanes == 1;
}

bool CTavenirFilter::HasEditableTransparency() const
{
    return HasInputTransparency() && Record().filterCase <= FilterCase::kEditableTransparencySelected &&
           Record().outTransparencyPlanes == 1;
}

bool CTavenirFilter::HasSelection() const
{
    return Record().hasMask || (CanReadChannels() && GetDocumentInfo()->selection);
}

void CTavenirFilter::SetAutoMask(bool on)
{
    mCall.record->autoMask = on;
}

} // namespace Orvalo
