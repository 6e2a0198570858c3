/*
 * Makes a frame's line seem interrupted by painting over it. The constructor widens the frame
 * pane's margin; at each drawing the area is split in two, and the outer part repeats what the
 * frame pane paints while the inner part, around the visible children, shows what lies behind the
 * frame pane.
 */
#include "controls/frames/FrameInsert.h"

#include "controls/frames/FramePane.h"
#include "graphics/ports/PortStateSaver.h"
#include "layout/LayoutRecord.h"

namespace Orvalo {
namespace {

// Between a child and the ends of the line.
constexpr int32_t kGap = 2;

CInsets WithRoomFor(CPoint size, CInsets sizes, const UlaLayoutRecord& record)
{
    using enum UlaLayoutRecord::Alignment;
    // Top or bottom alignment wins over left or right, so an insert at the top left widens the
    // top. An insert 16 high raises a top size of 4 to 16, and one of 20 stays. With no side
    // named, the top is used.
    const bool isOnRow = record.vertical == kLeftOrTop || record.vertical == kRightOrBottom;
    if (!isOnRow && record.horizontal == kLeftOrTop)
        sizes.left = std::max(sizes.left, size.x);
    else if (!isOnRow && record.horizontal == kRightOrBottom)
        sizes.right = std::max(sizes.right, size.x);
    else if (record.vertical == kRightOrBottom)
        sizes.bottom = std::max(sizes.bottom, size.y);
    else
        sizes.top = std::max(sizes.top, size.y);
    return sizes;
}

} // namespace

CFrameInsert::CFrameInsert(CView& supervisor, const UlaLayoutRecord& record)
    : CPane(supervisor, ReadPaneSetup(supervisor, record).With(kView_Target))
{
    // Under any other kind of supervisor no margin is changed.
    if (auto* framePane = dynamic_cast<CFramePane*>(&supervisor))
        framePane->SetFrameSizes(WithRoomFor(GetImage().Size(), framePane->GetFrameSizes(), record));
}

CFrameInsert::Regions CFrameInsert::GetInsertRegions() const
{
    CRegion inner;
    for (const CPane& child : Children()) {
        // The negative inset enlarges the rectangle: a child from 10 to 50 clears the line from 8
        // to 52. Hidden children leave the line whole.
        if (child.IsVisible())
            inner |= child.LocalToSupervisorRect(child.GetStructureRegion().GetBounds()).Inset(-kGap);
    }
    // The two regions don't overlap and together fill the insert, so each pixel is drawn from one
    // source.
    const CRegion frame = GetLocalFrame();
    return {.outer = frame - inner, .inner = frame & inner};
}

ViewBackground CFrameInsert::GetBackgroundFill() const
{
    const CView* supervisor = GetSupervisor();
    const CView* behind = supervisor ? supervisor->GetSupervisor() : nullptr;
    if (!behind)
        return CPane::GetBackgroundFill();
    const ViewBackground background = behind->GetBackgroundFill();
    // The origin is converted twice, first into the frame pane's coordinates and then into the
    // insert's, which keeps a pattern aligned with the one behind.
    return {background.fill, SupervisorToLocalPoint(supervisor->SupervisorToLocalPoint(background.patternOrigin))};
}

void CFrameInsert::DrawContent(const CDrawRequest& request)
{
    const Regions regions = GetInsertRegions();
    if (const CRegion outer = regions.outer & request.region; !outer.IsEmpty())
        DrawSupervisorBehind({request, outer});
    if (const CRegion inner = regions.inner & request.region; !inner.IsEmpty())
        DrawBehindSupervisor({request, inner});
}

void CFrameInsert::DrawBehindSupervisor(const CDrawRequest& request)
{
    // Nothing lies behind a window.
    auto* supervisor = dynamic_cast<CPane*>(GetSupervisor());
    if (!supervisor)
        return DrawSupervisorBehind(request);

    // The supervisor draws in its own coordinates, so the port's origin and the region are both
    // converted. The saver restores the port on return.
    const CPortStateSaver saved(request.port);
    request.port.OffsetOrigin(GetLocalOrigin());
    supervisor->DrawSupervisorBehind({request, LocalToSupervisorRegion(request.region)});
}

} // namespace Orvalo
