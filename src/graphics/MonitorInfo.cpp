/*
 * Fills in a monitor's description from Windows, and falls back to the primary screen when there
 * is no handle or the monitor cannot be read.
 */
#include "graphics/MonitorInfo.h"

#include "graphics/GdiHandles.h"

namespace Orvalo {
namespace {

void ReadDevice(CMonitorInfo& info, HDC device)
{
    // Without a device context the depth is 1 bit, so IsColor answers false, and the resolution is
    // the default.
    info.bitsPerPixel = device ? static_cast<uint32_t>(::GetDeviceCaps(device, BITSPIXEL)) : 1;
    info.horizontalDpi = device ? ::GetDeviceCaps(device, LOGPIXELSX) : CMonitorInfo::kDefaultDpi;
    info.verticalDpi = device ? ::GetDeviceCaps(device, LOGPIXELSY) : CMonitorInfo::kDefaultDpi;
}

bool ReadMonitor(CMonitorInfo& info)
{
    MONITORINFOEXW native{};
    // The size tells Windows that this is the extended structure, whose device name is needed
    // below.
    native.cbSize = sizeof native;
    if (!info.handle || !::GetMonitorInfoW(info.handle, &native))
        return false;

    info.isPrimary = (native.dwFlags & MONITORINFOF_PRIMARY) != 0;
    info.bounds = FromNative(native.rcMonitor);
    info.workRect = FromNative(native.rcWork);
    // The temporary handle lasts until the end of this statement, so the context stays valid
    // throughout ReadDevice.
    ReadDevice(info, DCHandle(::CreateICW(native.szDevice, native.szDevice, nullptr, nullptr)).get());
    return true;
}

void ReadWholeScreen(CMonitorInfo& info)
{
    info.isPrimary = true;
    info.bounds = CRect::FromSize({::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)});
    RECT work;
    info.workRect = ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0) ? FromNative(work) : info.bounds;

    const HWND desktop = ::GetDesktopWindow();
    const HDC device = ::GetDC(desktop);
    ReadDevice(info, device);
    ::ReleaseDC(desktop, device);
}

} // namespace

void CMonitorInfo::Refresh()
{
    if (!ReadMonitor(*this))
        ReadWholeScreen(*this);
    // Both ways of reading have set workRect by now.
    usableRect = workRect;
}

} // namespace Orvalo
