/*
 * Draws a grip and resizes the window when it is pressed. Drawing, cursor and press ask `HasGrip`
 * afresh, so the three agree on whether there is a grip at the moment. `kView_InvalidOnActivate`
 * is forced on because that answer depends on the active state.
 */
#include "views/tree/SizeBox.h"

#include "graphics/skin/Cursor.h"
#include "graphics/skin/DrawTools.h"
#include "graphics/skin/Theme.h"
#include "layout/NamedAttributes.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "views/tracking/LiveResizer.h"
#include "views/window/Window.h"

namespace Orvalo {

CSizeBox::CSizeBox(CView& supervisor, const PaneSetup& setup, bool live, bool filler)
    : CPane(supervisor, setup.With(kView_InvalidOnActivate)), mLive(live), mFiller(filler)
{
}

CSizeBox::CSizeBox(CView& supervisor, const UlaLayoutRecord& record)
    : CSizeBox(supervisor, ReadPaneSetup(supervisor, record), ReadSizeLiveAttribute(record),
               ReadSizeFillerAttribute(record))
{
}

bool CSizeBox::CanResize() const
{
    const CWindow* window = GetViewWindow(*this);
    return window && !window->IsFullScreen() && IsActive() && IsEnabled() && IsRestored();
}

void CSizeBox::DrawContent(const CDrawRequest& request)
{
    request.port.FillRectWith(GetImage(), GetDrawTools().GetAliasFill39());
    if (!HasGrip())
        return;

    // No theme opens while visual styles are off, hence the plain frame control below.
    if (const CThemeHandle theme(GetWindowHandle(), L"SCROLLBAR"); theme.IsOpen()) {
        theme.DrawBackground(request.port.GetDC(), SBP_SIZEBOX, SZB_RIGHTALIGN, GetImage());
    } else {
        RECT rect = ToNative(GetImage());
        ::DrawFrameControl(request.port.GetDC(), &rect, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    }
}

void CSizeBox::AdjustCursor(const InputEvent&)
{
    (HasGrip() ? GetSizeDiagonalCursor() : GetArrowCursor()).Set();
}

void CSizeBox::OnPrimaryDown(const MouseEvent& event)
{
    if (!HasGrip())
        return;

    // The receivers of the commands, or the drag itself, may delete the pane, so it is tested
    // after both. Once it is gone, no end command is sent.
    const ViewRef self(this);
    PassCommandToParent(CCommandMessage(this, Ids::kSizeBoxBegin));
    if (self)
        CLiveResizer(*GetViewWindow(*this)).Track(MovedBy(event, GetScreenOrigin()));
    if (self)
        PassCommandToParent(CCommandMessage(this, Ids::kSizeBoxEnd));
}

} // namespace Orvalo
