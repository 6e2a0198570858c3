// The service that knows the monitors, counts the modal windows that are up, and brackets batches of window changes.
#pragma once

#include "graphics/MonitorInfo.h"
#include "graphics/Region.h"

#include <vector>

namespace Orvalo {

class CWindow;

class CDesktop {
public:
    static CDesktop* Get(bool create = true);

    CDesktop();
    virtual ~CDesktop() = default;

    // There is always a monitor, and the primary one comes first. References last until the list is rebuilt.
    void RebuildMonitors();
    size_t GetMonitorCount() const { return mMonitors.size(); }
    const CMonitorInfo& GetMonitor(size_t index) const { return mMonitors.at(index); }
    const CMonitorInfo& GetPrimaryMonitor() const { return mMonitors.front(); }
    // Where a placement that asks for this monitor goes.
    const CMonitorInfo& GetDefaultMonitor(int32_t /*choice*/) const { return GetPrimaryMonitor(); }

    CRect GetMonitorsBounds() const { return BoundsOf(&CMonitorInfo::bounds); }
    CRect GetWorkAreasBounds() const { return BoundsOf(&CMonitorInfo::workRect); }
    CRect GetUsableAreasBounds() const { return BoundsOf(&CMonitorInfo::usableRect); }
    CRegion GetMonitorsRegion() const { return RegionOf(&CMonitorInfo::bounds); }
    CRegion GetWorkAreasRegion() const { return RegionOf(&CMonitorInfo::workRect); }
    CRegion GetUsableAreasRegion() const { return RegionOf(&CMonitorInfo::usableRect); }

    size_t CountMonitorsIntersecting(const CRect& rect) const;
    // Of the monitors that the rectangle touches: the one with most of it, the largest, and the one with most colours.
    // The primary monitor wins a tie, and stands in when it touches none.
    const CMonitorInfo& FindMonitorForRect(const CRect& rect) const;
    const CMonitorInfo& FindLargestMonitorForRect(const CRect& rect) const;
    const CMonitorInfo& FindDeepestMonitorForRect(const CRect& rect) const;

    // Around the showing of a modal window or a system alert.
    void BeginModal();
    void EndModal();
    bool IsHeld() const { return mModalCount > 0; }

    // A batch is in effect only while the application is active.
    void BeginBatch();
    void EndBatch();
    void SetBatchingEnabled(bool enabled);
    bool IsBatchInEffect() const { return mIsBatchInEffect; }

    // The window that a drag and drop is over.
    CWindow* GetDragWindow() const { return mDragWindow; }
    void SetDragWindow(CWindow* window) { mDragWindow = window; }

protected:
    void SetMonitors(std::vector<CMonitorInfo> monitors);
    virtual void OnModalBegin() {}
    virtual void OnModalEnd() {}

private:
    CRect BoundsOf(CRect CMonitorInfo::*part) const;
    CRegion RegionOf(CRect CMonitorInfo::*part) const;
    template <typename Score>
    const CMonitorInfo& FindBestMonitor(const CRect& rect, Score score) const;
    static void NotifyModalChange();
    void SetBatchState(bool inEffect);

    std::vector<CMonitorInfo> mMonitors;
    CWindow* mDragWindow = nullptr;
    uint32_t mModalCount = 0;
    uint32_t mBatchCount = 0;
    bool mIsBatchingEnabled;
    bool mIsBatchInEffect = false;
};

} // namespace Orvalo
