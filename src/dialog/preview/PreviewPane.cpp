/*
 * Ties the zoomable preview to the run of the filter: construction registers the pane with the
 * image hub and the tool set, and destruction takes it out again. The pipeline calls in through
 * StepVisibleTiles, which limits work to what is in view, InvalidateImageRect, which gathers
 * changed areas in view coordinates, and EndSlice, which hands them over for redrawing in one go.
 * DrawImagePart then fetches tiles from the hub's preview. For the mouse, the modifier keys decide
 * between zooming, panning and the selected tool.
 */
#include "dialog/preview/PreviewPane.h"

#include "controls/native/SystemButton.h"
#include "controls/progress/SystemProgress.h"
#include "correction/pipeline/ImageHub.h"
#include "correction/pipeline/Preview.h"
#include "dialog/Dialog.h"
#include "dialog/Finders.h"
#include "dialog/preview/PreviewScroller.h"
#include "dialog/tools/ToolSet.h"
#include "dialog/tools/Tools.h"
#include "graphics/ports/Image.h"
#include "graphics/skin/Cursor.h"

using namespace Orvalo;

namespace Project {
namespace {

const CObjID kHandToolId = GetToolId(ToolIndex::kHand);

// Throws instead of answering null, so callers use the reference unchecked. Code that may run
// without a host has to ask PDialogHost::GetInstance itself.
PDialogHost& GetHost()
{
    PDialogHost* host = PDialogHost::GetInstance();
    if (!host)
        throw std::logic_error("The preview needs a run of the filter.");
    return *host;
}

} // namespace

PPreviewPane::PPreviewPane(CView& supervisor, const UlaLayoutRecord& record) : CZoomPane(supervisor, record)
{
    PDialogHost& host = GetHost();
    const ScalePair resolution{host.GetHorizontalResolution(), host.GetVerticalResolution()};
    GetImageHub().SetPreviewPane(this);
    SetScale({.content = GetImageHub().GetImageRect(),
              .scale = ScalePair::Both(GetZoom()),
              .baseResolution = resolution,
              .localResolution = resolution});
    host.GetToolSet().AttachPane(this);
    UpdateZoomLimits();
}

PPreviewPane::~PPreviewPane()
{
    // GetHost would throw if the host were gone, and an exception that leaves a destructor ends
    // the program.
    if (PDialogHost* host = PDialogHost::GetInstance()) {
        // Another pane may have been attached since, so the tool set is cleared only while it
        // still points here.
        if (PToolSet& tools = host->GetToolSet(); tools.GetPane() == this)
            tools.AttachPane(nullptr);
        host->GetImageHub().SetPreviewPane(nullptr);
    }
}

PDialog* PPreviewPane::GetDialog() const
{
    return PDialog::GetRunning();
}

PPreviewScroller* PPreviewPane::GetPreviewScroller() const
{
    // The search starts at the direct supervisor, so with nested scrollers the innermost one is
    // found.
    for (CView* view = GetSupervisor(); view; view = view->GetSupervisor()) {
        if (auto* scroller = dynamic_cast<PPreviewScroller*>(view))
            return scroller;
    }
    return nullptr;
}

PImageHub& PPreviewPane::GetImageHub() const
{
    return GetHost().GetImageHub();
}

// The pipeline's side

CRect PPreviewPane::GetVisibleRect() const
{
    return GetImage().Intersection(GetLocalFrame());
}

uint32_t PPreviewPane::StepVisibleTiles(CPixProcess& process)
{
    const CRect visible = GetVisibleRect();
    if (visible.IsEmpty())
        return 0;
    // The negative inset widens the rectangle by one on each side, so 10 to 50 becomes 9 to 51,
    // and tiles that only touch the visible edge are stepped too.
    return process.StepRect(MapViewToContent(visible).Inset(-1));
}

void PPreviewPane::InvalidateImageRect(const CRect& rect)
{
    // Clipping happens in view coordinates. A change wholly out of view adds nothing, and a slice
    // with only such changes lets EndSlice return early.
    const CRect shown = MapContentToView(rect).Intersection(GetVisibleRect());
    if (!shown.IsEmpty())
        mNewPixels |= CRegion(shown);
}

void PPreviewPane::EndSlice()
{
    if (mNewPixels.IsEmpty())
        return;
    InvalidateExposedRegion(mNewPixels);
    // Without this, the next slice would redraw these areas again.
    mNewPixels.SetEmpty();
}

void PPreviewPane::ShowPreviewProgress(uint32_t done, uint32_t total)
{
    const PDialog* dialog = GetDialog();
    if (CSystemProgress* progress = dialog ? FindZoomComboProgress(*dialog) : nullptr)
        progress->SetProgress(done, total);
}

void PPreviewPane::OnScaleChanged()
{
    CZoomPane::OnScaleChanged();
    // The hub gets the content frame only after the base class has dealt with the new scale.
    GetImageHub().SetPreviewRect(GetContentFrame());
}

void PPreviewPane::OnZoomChanged()
{
    if (PDialog* dialog = GetDialog()) {
        dialog->UpdateZoomCombo();
        dialog->UpdateTitle();
    }
}

// Drawing: ready tiles from the preview's cache, and the others from the host's pixels

void PPreviewPane::DrawImagePart(const CDrawRequest& request)
{
    const MappedArea area = MapViewToContentClipped(request.GetBounds());
    const PPreview& preview = GetImageHub().GetPreview();
    const TileRange tiles = preview.GetTileRange(area.content);
    if (tiles.IsEmpty())
        return CZoomPane::DrawImagePart(request);

    for (const CPoint tile : tiles) {
        // The part carries two rectangles: imageRect is the source within its pixmap, while
        // previewRect is in content coordinates and so has to be mapped to the view.
        if (const auto part = preview.GetTileForDisplay(tile, area.content))
            DrawPixmap(part->image, part->imageRect, MapContentToView(part->previewRect));
    }
}

// The mouse

bool PPreviewPane::IsHandKeyHeld(KeyModifiers modifiers) const
{
    return modifiers.HasSpace() && !dynamic_cast<CSystemButton*>(GetCurrentTarget());
}

void PPreviewPane::SetZoomCursor(bool zoomOut) const
{
    if (zoomOut)
        (CanZoomOut() ? GetZoomOutCursor() : GetZoomLimitCursor()).Set();
    else
        (CanZoomIn() ? GetZoomInCursor() : GetZoomLimitCursor()).Set();
}

void PPreviewPane::AdjustCursor(const InputEvent& event)
{
    InputEvent copy = event;
    CTool* tool = mCurrentTool;
    const bool hand = IsHandKeyHeld(event.modifiers);
    if (hand) {
        tool = GetHost().GetToolSet().FindTool(kHandToolId);
        copy.modifiers.SetSpace(false);
    }

    // The precedence matches OnPrimaryDown, so the cursor foretells what a click does: Alt, then
    // Command, then the hand, then the tool. With Alt and Command both down it is zooming out.
    // Change the two methods together.
    if (event.modifiers.HasAlt())
        SetZoomCursor(true);
    else if (event.modifiers.HasCommand())
        SetZoomCursor(false);
    else if (hand)
        GetOpenHandCursor().Set();
    else if (tool)
        tool->HandleAdjustCursor(*this, copy);
    else
        GetArrowCursor().Set();
}

void PPreviewPane::OnPrimaryDown(const MouseEvent& event)
{
    MouseEvent copy = event;
    const bool hand = IsHandKeyHeld(event.modifiers);
    // The pane has used the space bar itself, so the tracking code gets an event without it. With
    // Space and Command held, TrackZoom receives the copy without Space and zooms in.
    if (hand)
        copy.modifiers.SetSpace(false);

    const bool zoomOut = event.modifiers.HasAlt();
    if (zoomOut || event.modifiers.HasCommand())
        TrackZoom(copy, zoomOut);
    else if (hand)
        TrackPan(copy);
    else if (mCurrentTool)
        mCurrentTool->HandlePrimaryDown(*this, copy);
}

void PPreviewPane::OnContextDown(const MouseEvent& event)
{
    PopUpZoomMenu(*this, event);
}

bool PPreviewPane::TrackStart(CTracker&)
{
    GetHost().GetSettings();
    return false;
}

} // namespace Project
