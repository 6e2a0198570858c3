#include "host/adapter/TavenirPlugin.h"

#include "pixels/PixmapPool.h"
#include "pixels/heap/VirtualHeap.h"
#include "runtime/ScopeGuard.h"
#include "runtime/errors/Reporter.h"
#include "runtime/memory/Allocation.h"
#include "views/popups/Tip.h"

using namespace Tavenir;

namespace Orvalo {

CTavenirPlugin::CTavenirPlugin(PluginOptions options) : mOptions(options)
{
    sCurrentPlugin = this;
}

CTavenirPlugin::~CTavenirPlugin()
{
    sCurrentPlugin = nullptr;
}

const FilterRecord& CTavenirPlugin::Record() const
{
    static constexpr FilterRecord kBlank{.hostSignature = Signature::kUnknown};
    const FilterRecord* record = GetFilterRecord();
    return record ? *record : kBlank;
}

AboutRecord CTavenirPlugin::GetCommonFields() const
{
    if (mAboutRecord)
        return *mAboutRecord;
    return {Record().platformData, Record().basicSuite, Record().pluginRef};
}

const MonitorDescription* CTavenirPlugin::GetMonitorDescription() const
{
    return GetFilterRecord() ? &GetFilterRecord()->monitor : nullptr;
}

void CTavenirPlugin::SetUses32BitCoordinates(bool on)
{
    if (Has32BitCoordinates())
        Record().coordinates32->inUse = on;
}

CString CTavenirPlugin::GetProcessName() const
{
    return "$$$/Orvalo/Tavenir/Plugin/Process/Name=Tavenir Plugin";
}

void CTavenirPlugin::About(const AboutRecord* record)
{
    const ScopedValue block(mAboutRecord, record);
    const ScopedValue inAbout(mIsInAbout, true);
    const ScopeGuard restore([this, wasOpen = IsOpen()] {
        if (!wasOpen)
            RunAndReport([this] { Close(); });
    });
    Open();
    ShowAbout();
}

void CTavenirPlugin::OnOpen()
{
    if (mIsInAbout)
        return;
    CTip::SetTipsEnabled(GetSimpleProperty(Signature::kTavenir, Property::kToolTips) != 0);
    if (mOptions.Has(PluginOption::kHidePalettes))
        HideHostPalettes();
}

void CTavenirPlugin::OnClose()
{
    if (!mIsInAbout && mOptions.Has(PluginOption::kHidePalettes))
        ShowHostPalettes();
}

std::shared_ptr<CPixmapPool> CTavenirPlugin::CreateTileCache()
{
    return std::make_shared<CPixmapPool>();
}

std::optional<MemorySplit> CTavenirPlugin::SplitMemory(uint32_t total) const
{
    return MemorySplit{total / 2, total - total / 2};
}

void CTavenirPlugin::SetVirtualHeapLimit()
{
    CVirtualHeap::GetInstance()->SetMemoryLimit(GetVirtualHeapBudget(GetTotalPhysicalMemory()));
}

uint64_t GetVirtualHeapBudget(uint64_t physicalMemory)
{
    constexpr uint64_t kMebibyte = 1 << 20;
    return std::clamp(physicalMemory - physicalMemory / 2, 32 * kMebibyte, 512 * kMebibyte);
}

} // namespace Orvalo
