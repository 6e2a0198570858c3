#include "views/desktop/Desktop.h"

#include "runtime/process/Process.h"
#include "runtime/system/Service.h"
#include "views/window/Window.h"

#include <algorithm>
#include <utility>

namespace Orvalo {
namespace {

// A monitor that cannot be described, as when it is just being unplugged, is left out.
BOOL CALLBACK AppendMonitor(HMONITOR monitor, HDC, RECT*, LPARAM list)
{
    try {
        if (MONITORINFO info{sizeof info}; ::GetMonitorInfoW(monitor, &info))
            reinterpret_cast<std::vector<CMonitorInfo>*>(list)->emplace_back(monitor);
    } catch (const std::exception&) {
    }
    return TRUE;
}

double AreaOf(const CRect& rect)
{
    return static_cast<double>(rect.Width()) * rect.Height();
}

// Popups and palettes hand the activation to the window they serve.
void ActivateMainWindow()
{
    HWND active = ::GetActiveWindow();
    CWindow* window = CWindow::FromHandle(active);
    while (window && (window->IsPopup() || window->IsFloating() || window->IsTopmostTool()))
        window = CWindow::FromHandle(window->GetOwnerHandle());
    if (active)
        ::SetActiveWindow(window ? window->GetNativeWindow() : active);
}

} // namespace

CDesktop* CDesktop::Get(bool create)
{
    static CServiceT<CDesktop> service;
    return service.GetInstance(create);
}

CDesktop::CDesktop() : mIsBatchingEnabled(!CProcess::GetCurrent() || CProcess::GetCurrent()->IsActive())
{
    RebuildMonitors();
}

void CDesktop::RebuildMonitors()
{
    std::vector<CMonitorInfo> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, AppendMonitor, reinterpret_cast<LPARAM>(&monitors));
    SetMonitors(std::move(monitors));
}

void CDesktop::SetMonitors(std::vector<CMonitorInfo> monitors)
{
    if (monitors.empty())
        monitors.emplace_back();
    std::ranges::stable_partition(monitors, &CMonitorInfo::isPrimary);
    mMonitors = std::move(monitors);
}

CRect CDesktop::BoundsOf(CRect CMonitorInfo::*part) const
{
    CRect bounds;
    for (const CMonitorInfo& monitor : mMonitors)
        bounds = bounds.Union(monitor.*part);
    return bounds;
}

CRegion CDesktop::RegionOf(CRect CMonitorInfo::*part) const
{
    CRegion region;
    for (const CMonitorInfo& monitor : mMonitors)
        region |= monitor.*part;
    return region;
}

size_t CDesktop::CountMonitorsIntersecting(const CRect& rect) const
{
    return std::ranges::count_if(mMonitors, [&](const auto& monitor) { return monitor.bounds.Intersects(rect); });
}

// The first of equals is taken, which is the primary monitor if that is among them.
template <typename Score>
const CMonitorInfo& CDesktop::FindBestMonitor(const CRect& rect, Score score) const
{
    return *std::ranges::max_element(mMonitors, {}, [&](const CMonitorInfo& monitor) {
        return monitor.bounds.Intersects(rect) ? static_cast<double>(score(monitor)) : 0;
    });
}

const CMonitorInfo& CDesktop::FindMonitorForRect(const CRect& rect) const
{
    return FindBestMonitor(rect,
                           [&](const CMonitorInfo& monitor) { return AreaOf(monitor.bounds.Intersection(rect)); });
}

const CMonitorInfo& CDesktop::FindLargestMonitorForRect(const CRect& rect) const
{
    return FindBestMonitor(rect, [](const CMonitorInfo& monitor) { return AreaOf(monitor.bounds); });
}

const CMonitorInfo& CDesktop::FindDeepestMonitorForRect(const CRect& rect) const
{
    return FindBestMonitor(rect, [](const CMonitorInfo& monitor) { return monitor.bitsPerPixel; });
}

void CDesktop::BeginModal()
{
    if (++mModalCount > 1)
        return;
    OnModalBegin();
    NotifyModalChange();
}

void CDesktop::EndModal()
{
    if (mModalCount == 0 || --mModalCount > 0)
        return;
    OnModalEnd();
    NotifyModalChange();
}

void CDesktop::NotifyModalChange()
{
    if (CProcess* process = CProcess::GetCurrent())
        process->UpdateMenuBar();
}

void CDesktop::BeginBatch()
{
    ++mBatchCount;
    SetBatchState(mIsBatchingEnabled);
}

void CDesktop::EndBatch()
{
    if (mBatchCount > 0 && --mBatchCount == 0)
        SetBatchState(false);
}

void CDesktop::SetBatchingEnabled(bool enabled)
{
    mIsBatchingEnabled = enabled;
    SetBatchState(enabled && mBatchCount > 0);
}

void CDesktop::SetBatchState(bool inEffect)
{
    if (std::exchange(mIsBatchInEffect, inEffect) == inEffect)
        return;
    if (!inEffect)
        ActivateMainWindow();
    RebuildMonitors();
}

} // namespace Orvalo
