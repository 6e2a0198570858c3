/*
 * Turns presses, clicks and modifier keys into work on the preview pane. The distortion,
 * straighten and grid tools each run a tracker with a stroke of their own for one drag; the hand
 * leaves panning to the pane, and the zoom tool uses a marquee or a single point. Tools reach one
 * another by id through their group, which is how a held modifier swaps one for another.
 */
#include "dialog/tools/Tools.h"

#include "correction/pipeline/ImageHub.h"
#include "dialog/Dialog.h"
#include "dialog/preview/PreviewPane.h"
#include "dialog/tools/StrokeTrackers.h"
#include "graphics/skin/Cursor.h"
#include "runtime/ScopeGuard.h"
#include "views/tools/ToolSet.h"
#include "views/tracking/ZoomTracker.h"

#include <stdexcept>

using namespace Orvalo;

namespace Project {
namespace {

const CObjID kDistortId = GetToolId(ToolIndex::kDistort);
const CObjID kRotateId = GetToolId(ToolIndex::kRotate);
const CObjID kMoveGridId = GetToolId(ToolIndex::kMoveGrid);
const CObjID kHandId = GetToolId(ToolIndex::kHand);
const CObjID kZoomId = GetToolId(ToolIndex::kZoom);
const CObjID kGroupId = CObjID::ConstructViewId("Aplanis/tool/group/main");

// Smaller drags with the zoom tool count as clicks.
constexpr int32_t kLeastZoomRect = 5;

CTool* FindSibling(const CTool& tool, CObjID id)
{
    const CToolGroup* group = tool.GetGroup();
    // A tool outside a group has no siblings, so no substitute is found.
    return group ? group->FindTool(id) : nullptr;
}

template <typename Tracker, typename Stroke>
void TrackStroke(PPreviewPane& pane, const MouseEvent& event)
{
    // The tracker and its stroke live on this stack frame, so the whole drag has to finish within
    // Track.
    Tracker tracker(pane, std::make_unique<Stroke>());
    tracker.Track(event);
}

} // namespace

// What all five share

void PTool::AdjustCursor(CView&, const InputEvent&)
{
    GetArrowCursor().Set();
}

void PTool::AdjustContextMenuCursor(CView&, const InputEvent&)
{
    GetContextMenuCursor().Set();
}

PPreviewPane& PTool::AsPreview(CView& view)
{
    // The cast gives null for a view of another type, which must be caught before the pointer
    // becomes a reference.
    auto* pane = dynamic_cast<PPreviewPane*>(&view);
    if (!pane)
        throw std::logic_error("The dialog's tools work only in its preview.");
    return *pane;
}

CTool* PTool::GetZoomToolFor(InputEvent& event) const
{
    if (!event.modifiers.HasAlt() && !event.modifiers.HasCommand())
        return nullptr;
    // The zoom tool takes Command as a call for the hand, so it is cleared in the caller's event.
    // Alt stays, because the zoom tool reads it to zoom out.
    event.modifiers.SetCommand(false);
    return FindSibling(*this, kZoomId);
}

void PopUpZoomMenu(PPreviewPane& pane, const MouseEvent& click)
{
    if (PDialog* dialog = pane.GetDialog())
        PopUpContextMenu(dialog->GetZoomMenu(), pane, click);
}

// Remove distortion

PDistortTool::PDistortTool(CToolGroup& group) : PTool(group, "RDistortTool.png", kDistortId) {}

void PDistortTool::AdjustCursor(CView&, const InputEvent&)
{
    GetCrossCursor().Set();
}

void PDistortTool::PrimaryDown(CView& view, const MouseEvent& event)
{
    TrackStroke<PStrokeTracker, PDistortStroke>(AsPreview(view), event);
}

// Straighten

PRotateTool::PRotateTool(CToolGroup& group) : PTool(group, "RRotateTool.png", kRotateId) {}

void PRotateTool::AdjustCursor(CView&, const InputEvent&)
{
    GetCrossCursor().Set();
}

void PRotateTool::PrimaryDown(CView& view, const MouseEvent& event)
{
    // The stroke merely agrees to everything here; the tracker draws the line and applies the
    // rotation.
    TrackStroke<PRotateTracker, PRotateStroke>(AsPreview(view), event);
}

// Move the grid

PMoveGridTool::PMoveGridTool(CToolGroup& group) : PTool(group, "RMoveGridTool.png", kMoveGridId) {}

void PMoveGridTool::OnButtonPressed(CView&, const MouseEvent&)
{
    PDialogHost* host = PDialogHost::GetInstance();
    // With the grid already showing there is nothing to change, so neither the overlay nor the
    // dialog is touched.
    if (!host || host->GetSettings().gridFlags.Has(GridFlag::kShow))
        return;
    host->GetSettings().gridFlags.Set(GridFlag::kShow, true);
    // The flag is set first, so that an overlay drawn from here on finds the grid switched on.
    host->GetImageHub().InvalidateOverlay();
    if (PDialog* dialog = PDialog::GetRunning())
        dialog->SetShowGrid(true);
}

void PMoveGridTool::AdjustCursor(CView&, const InputEvent&)
{
    GetCrossCursor().Set();
}

void PMoveGridTool::PrimaryDown(CView& view, const MouseEvent& event)
{
    TrackStroke<PStrokeTracker, PMoveGridStroke>(AsPreview(view), event);
}

// Hand

PHandTool::PHandTool(CToolGroup& group) : PTool(group, "RPanTool.png", kHandId) {}

bool PHandTool::OnButtonClicked(uint32_t count)
{
    // Only a count of exactly 2 acts; a first or third click answers false.
    if (count != 2)
        return false;
    const PDialog* dialog = PDialog::GetRunning();
    // Without a running dialog there is no pane and nothing is fitted, yet the double click still
    // counts as handled.
    if (PPreviewPane* pane = dialog ? dialog->GetPreviewPane() : nullptr)
        pane->SetFitScale(false);
    return true;
}

void PHandTool::AdjustCursor(CView&, const InputEvent&)
{
    GetOpenHandCursor().Set();
}

void PHandTool::PrimaryDown(CView& view, const MouseEvent& event)
{
    AsPreview(view).TrackPan(event);
}

void PHandTool::ContextDown(CView& view, const MouseEvent& event)
{
    PopUpZoomMenu(AsPreview(view), event);
}

// Zoom

PZoomTool::PZoomTool(CToolGroup& group) : PTool(group, "RMagnificationTool.png", kZoomId) {}

bool PZoomTool::OnButtonClicked(uint32_t count)
{
    if (count != 2)
        return false;
    const PDialog* dialog = PDialog::GetRunning();
    if (PPreviewPane* pane = dialog ? dialog->GetPreviewPane() : nullptr)
        pane->ZoomToActualPixels();
    return true;
}

CTool* PZoomTool::GetSubstituteTool(InputEvent& event)
{
    if (!event.modifiers.HasCommand())
        return nullptr;
    event.modifiers.SetCommand(false);
    // Both modifiers go, since the hand would answer either of them by asking for the zoom tool
    // again.
    event.modifiers.SetAlt(false);
    return FindSibling(*this, kHandId);
}

// Alt decides here just as it does for a click in PrimaryDown, so the cursor shows which way the
// click will zoom.
void PZoomTool::AdjustCursor(CView&, const InputEvent& event)
{
    (event.modifiers.HasAlt() ? GetZoomOutCursor() : GetZoomInCursor()).Set();
}

void PZoomTool::PrimaryDown(CView& view, const MouseEvent& event)
{
    PPreviewPane& pane = AsPreview(view);
    CZoomTracker tracker(pane);
    tracker.Track(event);
    // The pane is left alone when the drag was aborted or the tracker no longer has a view.
    if (!tracker.GetView() || tracker.WasAborted())
        return;

    const CRect& marquee = tracker.GetZoomRect();
    // The longer side decides: a marquee of 20 by 2 zooms to the rectangle, while one of 4 by 4
    // falls through and counts as a click.
    if (!marquee.IsEmpty() && std::max(marquee.Width(), marquee.Height()) >= kLeastZoomRect)
        return pane.ZoomToRect(marquee, false);
    // The anchor comes from the press, not the release, and is mapped to image coordinates before
    // the zoom changes that mapping.
    const CPoint anchor = pane.MapViewToContent(event.point);
    event.modifiers.HasAlt() ? pane.ZoomOut(anchor) : pane.ZoomIn(anchor);
}

void PZoomTool::ContextDown(CView& view, const MouseEvent& event)
{
    PopUpZoomMenu(AsPreview(view), event);
}

// The group

PTools::PTools(CToolSet& set) : CToolGroup(set, kGroupId)
{
    // Should one fail, those made already go with the pointers.
    mDistort = std::make_unique<PDistortTool>(*this);
    // Each tool is given this group while it is being built; the base class is complete by then,
    // but the pointers further down are still null.
    mRotate = std::make_unique<PRotateTool>(*this);
    mMoveGrid = std::make_unique<PMoveGridTool>(*this);
    mHand = std::make_unique<PHandTool>(*this);
    mZoom = std::make_unique<PZoomTool>(*this);
}

// The tools are destroyed in reverse order, before the base group, so the group they were given
// outlives them.
PTools::~PTools() = default;

} // namespace Project
