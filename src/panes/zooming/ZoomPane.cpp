/*
 * Keeps one zoom factor and turns clicks, drags, wheel steps and fit requests into changes of it.
 * Most requests end in SetZoom, which holds the zoom to mLimits, hands it to the scale pane for
 * both axes and then calls OnZoomChanged. SetPrintSize and SetFitScale go the other way: they set
 * the scale first and copy it back into mZoom through AdoptScaleAsZoom. Rectangles are converted
 * between the shown image and mContentFrame, which has to be recomputed whenever the image or the
 * content changes size.
 */
#include "panes/zooming/ZoomPane.h"

#include "controls/native/SystemButton.h"
#include "graphics/skin/Cursor.h"
#include "graphics/skin/DrawTools.h"
#include "layout/NamedAttributes.h"
#include "runtime/MapRect.h"
#include "views/tracking/Panner.h"
#include "views/tracking/ZoomTracker.h"

#include <array>
#include <utility>

namespace Orvalo {
namespace {

// Must stay in ascending order, because the step methods search it by bisection.
constexpr std::array kZoomLadder{0.001, 0.005, 0.01, 0.025, 0.0625, 0.125, 0.25, 1.0 / 3, 0.5, 2.0 / 3,
                                 1.0,   2.0,   3.0,  4.0,   6.0,    8.0,   10.0, 12.0,    16.0};
constexpr double kWheelStepsPerRung = 10;

constexpr int32_t kLongestSmallImage = 32000;
// A marquee that is no larger both ways was meant as a click.
constexpr int32_t kClickSlop = 4;

ScaleSetup ReadZoomedScaleSetup(const UlaLayoutRecord& record)
{
    ScaleSetup setup = ReadScaleSetup(record);
    ScalePair& scale = setup.geometry.scale;
    scale = {ReadZoomAttribute(record, scale.x), ReadZoomAttribute(record, scale.y)};
    return setup;
}

// The image's size or, where that is the larger, the content's; always in the image's proportions.
CPoint ChooseContentFrameSize(CPoint image, CPoint content)
{
    // An empty image has no proportions, and a height of 0 would be a divisor below.
    if (image.x < 1 || image.y < 1)
        return {};
    if (image.x <= content.x && image.y <= content.y)
        return image;

    // Take an image of 800 by 400. Content of 600 by 200 gives a width of 200 * 2 = 400, which
    // fits, so 400 by 200. Content of 300 by 200 is too narrow for 400, so the width rules and the
    // result is 300 by 150.
    const double aspect = static_cast<double>(image.x) / image.y;
    const int32_t width = RoundToInteger(content.y * aspect);
    if (width <= content.x)
        return {width, content.y};
    return {content.x, RoundToInteger(content.x / aspect)};
}

} // namespace

ZoomRange ReadZoomRange(const UlaLayoutRecord& record)
{
    constexpr ZoomRange defaults;
    return {ReadZoomMinAttribute(record, defaults.minimum), ReadZoomMaxAttribute(record, defaults.maximum)};
}

CZoomPane::CZoomPane(CView& supervisor, const PaneSetup& setup, const ScaleSetup& scale, const ZoomRange& range)
    : CScalePane(supervisor, setup, scale), mZoom(GetScale().x), mRange(range), mLimits(range)
{
    // Virtual calls made while the base is being constructed cannot reach this class's
    // OnScaleChanged, so the frame is first computed here.
    UpdateContentFrame();
    UpdateZoomLimits();
}

CZoomPane::CZoomPane(CView& supervisor, const UlaLayoutRecord& record)
    : CZoomPane(supervisor, ReadPaneSetup(supervisor, record), ReadZoomedScaleSetup(record), ReadZoomRange(record))
{
}

CZoomPane::~CZoomPane()
{
    // Gives the space key back if the pane goes away while the pointer is still over it.
    HoldSpaceKey(false);
}

// The zoom

void CZoomPane::UpdateZoomLimits()
{
    const int32_t longest = UsesSmallCoordinates() ? kLongestSmallImage : ScaleGeometry::kLongestImage;
    mLimits = {std::max(mRange.minimum, GetFillScale(1)), std::min(mRange.maximum, GetFitScale(longest))};
    // Pulls the current zoom inside the new limits; one that already lies inside changes nothing
    // and notifies nobody.
    SetZoom(mZoom);
}

void CZoomPane::SetZoom(double zoom, Anchor anchor)
{
    // Unlike std::clamp, this stays defined when the limits cross, as they do if the image's
    // longest permitted size needs a zoom below mRange.minimum.
    zoom = zoom < GetLowerLimit() ? GetLowerLimit() : std::min(zoom, GetUpperLimit());
    // When the clamped zoom equals the old one, the anchor is not applied either, so the view does
    // not move.
    if (std::exchange(mZoom, zoom) == zoom)
        return;
    SetScale({.scale = ScalePair::Both(zoom), .anchor = anchor});
    OnZoomChanged();
}

void CZoomPane::ZoomIn(Anchor anchor)
{
    if (CanZoomIn())
        SetZoom(GetZoomInStep(mZoom), anchor);
}

void CZoomPane::ZoomOut(Anchor anchor)
{
    if (CanZoomOut())
        SetZoom(GetZoomOutStep(mZoom), anchor);
}

double CZoomPane::GetZoomInStep(double zoom) const
{
    if (zoom >= GetUpperLimit())
        return zoom;
    // The first rung strictly above: 0.3 gives 1/3, and 0.5 gives 2/3. The rung may lie beyond the
    // upper limit, which SetZoom then enforces.
    const auto above = std::ranges::upper_bound(kZoomLadder, zoom);
    return above == kZoomLadder.end() ? zoom : *above;
}

// Finds the first rung that is not below the zoom and answers the one before it, so 0.5 gives 1/3
// and 0.55 gives 0.5. As the search leaves out the top rung, 14, 16 and 20 all give 12.
double CZoomPane::GetZoomOutStep(double zoom) const
{
    if (zoom <= GetLowerLimit())
        return zoom;
    // The top rung is never reached from above.
    const auto notBelow = std::lower_bound(kZoomLadder.begin(), kZoomLadder.end() - 1, zoom);
    return notBelow == kZoomLadder.begin() ? zoom : *std::prev(notBelow);
}

void CZoomPane::ZoomByTenth(bool zoomIn)
{
    // Finds the two rungs around the zoom, in the direction of travel, and moves on by a tenth of
    // their distance. Zooming in from 1 runs from 1 to 2 and gives 1.1. Zooming out from 1.25 runs
    // from 2 to 1: 7.5 tenths are taken, rounded to 8, and the ninth gives 1.1.
    const double to = zoomIn ? GetZoomInStep(mZoom) : GetZoomOutStep(mZoom);
    const double from = zoomIn ? GetZoomOutStep(to) : GetZoomInStep(to);
    // With `to` at a limit, the step back can return `to` itself, and equal ends would mean a
    // division by zero below.
    if (zoomIn ? from >= to : from <= to)
        return;
    const double taken = RoundHalfAwayFromZero((mZoom - from) / (to - from) * kWheelStepsPerRung);
    SetZoom(std::lerp(from, to, std::clamp((taken + 1) / kWheelStepsPerRung, 0.0, 1.0)));
}

ScalePair CZoomPane::GetFitScales() const
{
    const CRect room = GetLocalFrame().Inset(GetFitCushion());
    return {GetFitScaleX(room.Width()), GetFitScaleY(room.Height())};
}

double CZoomPane::GetFitZoom() const
{
    const ScalePair fit = GetFitScales();
    return std::min(fit.x, fit.y);
}

void CZoomPane::ZoomToRect(const CRect& viewRect, bool noEnlarge)
{
    if (viewRect.IsEmpty())
        return;
    const ScalePair fit = GetFitScales();
    // Both the rectangle and the image are measured at the current zoom, which therefore cancels
    // out. If the whole image fits at 0.5 and the rectangle is a quarter of its width, the width
    // allows 0.5 * 4 = 2. The smaller result lets both sides fit.
    const double zoom = std::min(fit.x * (static_cast<double>(GetImage().Width()) / viewRect.Width()),
                                 fit.y * (static_cast<double>(GetImage().Height()) / viewRect.Height()));
    if (!noEnlarge || zoom <= 1)
        SetZoom(zoom, MapViewToContent(viewRect.Center()));
}

void CZoomPane::ZoomToActualPixels()
{
    // Comes first because it replaces the resolution and the limits that the next call works with.
    // That call is still needed, as this one does nothing when print size is already off.
    SetPrintSize(false);
    SetZoom(1);
}

void CZoomPane::SetPrintSize(bool on)
{
    if (std::exchange(mPrintSize, on) == on)
        return;
    const ScalePair resolution = on ? ScalePair::Both(ScaleGeometry::kDefaultResolution) : GetGeometry().baseResolution;
    SetScale({.scale = ScalePair::Both(1), .localResolution = resolution});
    // Has to precede UpdateZoomLimits, whose SetZoom would otherwise compare against the old zoom
    // and could leave mZoom at odds with the scale.
    AdoptScaleAsZoom();
    UpdateZoomLimits();
}

void CZoomPane::SetFitScale(bool noEnlarge)
{
    CScalePane::SetFitScale(noEnlarge);
    AdoptScaleAsZoom();
}

void CZoomPane::AdoptScaleAsZoom()
{
    mZoom = GetScale().x;
    OnZoomChanged();
}

// The content frame

void CZoomPane::UpdateContentFrame()
{
    mContentFrame = CRect::FromSize(ChooseContentFrameSize(GetImage().Size(), GetContentRect().Size()));
}

CRect CZoomPane::MapViewToContent(const CRect& rect, RoundingFunction round) const
{
    return MapRect(rect, GetImage(), mContentFrame, round);
}

CRect CZoomPane::MapContentToView(const CRect& rect, RoundingFunction round) const
{
    return MapRect(rect, mContentFrame, GetImage(), round);
}

// Drawing

void CZoomPane::DrawPixmap(const CSystemPort& from, const CRect& source, const CRect& destination)
{
    GetPort().CopyBits(from, source, destination);
}

void CZoomPane::DrawImagePart(const CDrawRequest& request)
{
    request.port.FillRegionWith(request.region, GetDrawTools().GetWhiteFill());
}

void CZoomPane::DrawMarginPart(const CDrawRequest& request)
{
    // The image may be far larger than a region can be.
    const CRect outline = GetImage().IsEmpty() ? CRect{} : GetImage().Inset(-1).Intersection(request.GetBounds());
    // The outline reaches one pixel beyond the image on each side, which gives the image a black
    // border. An empty image gets none.
    request.port.FillRegionWith(request.region - outline, GetDrawTools().GetAppWorkspaceFill());
    request.port.FillRegionWith(request.region & outline, GetDrawTools().GetBlackFill());
}

// The mouse

void CZoomPane::HoldSpaceKey(bool hold)
{
    // Acts on changes alone, so block and unblock calls stay paired however often enter and exit
    // are reported.
    if (std::exchange(mHoldsSpaceKey, hold) != hold)
        hold ? CSystemButton::BlockSpaceKey() : CSystemButton::UnblockSpaceKey();
}

bool CZoomPane::IsHandKeyDown(KeyModifiers modifiers) const
{
    return modifiers.HasSpace() && (mHoldsSpaceKey || !dynamic_cast<CSystemButton*>(GetCurrentTarget()));
}

void CZoomPane::AdjustCursor(const InputEvent& event)
{
    // Tests the keys in the same precedence as OnPrimaryDown, Alt before Command, so the cursor
    // shows what a press would do.
    if (event.modifiers.HasAlt())
        GetZoomOutCursor().Set();
    else if (event.modifiers.HasCommand())
        GetZoomInCursor().Set();
    else if (IsHandKeyDown(event.modifiers))
        GetOpenHandCursor().Set();
    else
        GetCrossCursor().Set();
}

void CZoomPane::OnPrimaryDown(const MouseEvent& event)
{
    if (event.modifiers.HasCommand() || event.modifiers.HasAlt())
        TrackZoom(event, event.modifiers.HasAlt());
    else if (IsHandKeyDown(event.modifiers))
        TrackPan(event);
    else
        OnPlainClick(event);
}

void CZoomPane::TrackZoom(const MouseEvent& press, bool zoomOut)
{
    const CPoint clicked = MapViewToContent(press.point);
    if (zoomOut)
        return ZoomOut(clicked);

    CZoomTracker tracker(*this);
    tracker.Track(press);
    if (!tracker.GetView() || tracker.WasAborted())
        return;

    const CRect& marquee = tracker.GetZoomRect();
    // The longer side decides: 40 by 3 is a marquee, 4 by 4 a click. A drag of 40 by 0 is empty
    // and so counts as a click too.
    if (!marquee.IsEmpty() && std::max(marquee.Width(), marquee.Height()) > kClickSlop)
        ZoomToRect(marquee);
    else
        ZoomIn(clicked);
}

void CZoomPane::TrackPan(const MouseEvent& press)
{
    GetClosedHandCursor().Set();
    CPanner(*this).Track(press);
}

bool CZoomPane::DoWheel(const InputEvent& event, CAxis axis, int32_t steps)
{
    if (!event.modifiers.HasAlt() || !IsEnabled() || !IsActive())
        return CScalePane::DoWheel(event, axis, steps);
    if (steps == 0)
        return true;

    // Only the sign of the steps matters here; -3 zooms in by one step, just as -1 does.
    const bool zoomIn = steps < 0;
    if (event.modifiers.HasPageScroll())
        zoomIn ? ZoomIn() : ZoomOut();
    else
        ZoomByTenth(zoomIn);
    return true;
}

} // namespace Orvalo
