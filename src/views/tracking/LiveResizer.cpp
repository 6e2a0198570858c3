/*
 * Derives the window size from the press point and the starting size on each move, within limits
 * read once in TrackStart.
 */
#include "views/tracking/LiveResizer.h"

#include "views/desktop/Desktop.h"
#include "views/window/Window.h"

namespace Orvalo {

CLiveResizer::CLiveResizer(CWindow& window) : CTracker(kTrack_NoOptions, &window), mWindow(window) {}

bool CLiveResizer::TrackStart()
{
    CDesktop& desktop = *CDesktop::Get();
    desktop.RebuildMonitors();
    mPrimaryMonitor = desktop.GetPrimaryMonitor().bounds;
    mPrimaryWorkArea = desktop.GetPrimaryMonitor().usableRect;

    mSize = mStartSize = mWindow.GetPortSize();
    mMinimumSize = mWindow.GetMinimumSize();
    mMaximumSize = mWindow.GetMaximumSize();
    // Comes last: if a call above throws, TrackEnd is not yet owed and would not clear this again.
    mWindow.SetLiveResizing(true);
    return true;
}

CPoint CLiveResizer::GetWantedSize() const
{
    CPoint point = GetCurrentEvent().point;
    // Otherwise the size box could end up under the task bar, out of reach.
    if (mPrimaryMonitor.Contains(point))
        point = mPrimaryWorkArea.Clamp(point);

    // Always measured from the start, so overshooting a limit leaves no error behind: from 300
    // wide with a minimum of 200, a drag of -150 gives 200, and coming back to -50 gives 250.
    const CPoint size = mStartSize + ConstrainDrag(point - GetPressEvent().point, GetCurrentEvent().modifiers);
    return {std::min(std::max(size.x, mMinimumSize.x), mMaximumSize.x),
            std::min(std::max(size.y, mMinimumSize.y), mMaximumSize.y)};
}

bool CLiveResizer::TrackMove(bool, bool)
{
    const CPoint size = GetWantedSize();
    if (size != mSize) {
        mSize = size;
        mWindow.SetSize(size);
        CWindow::UpdateAllWindowsNow();
    }
    return true;
}

void CLiveResizer::TrackEnd(bool)
{
    mWindow.SetLiveResizing(false);
}

} // namespace Orvalo
