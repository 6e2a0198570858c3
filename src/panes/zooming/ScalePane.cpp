#include "panes/zooming/ScalePane.h"

#include "layout/NamedAttributes.h"
#include "runtime/MapRect.h"

namespace Orvalo {
namespace {

constexpr CAxis kAxes[] = {CAxis::Horizontal(), CAxis::Vertical()};

bool IsScrollable(const CView& view, CAxis axis)
{
    return axis.IsVertical() ? view.IsYScrollable() : view.IsXScrollable();
}

void CopySpan(CRect& to, const CRect& from, CAxis axis)
{
    to = axis.WithSpan(to, axis.Start(from), axis.End(from));
}

void TakeIfPositive(ScalePair& to, ScalePair from, CAxis axis)
{
    if (from.Along(axis) > 0)
        to.Along(axis) = from.Along(axis);
}

} // namespace

double ScaleGeometry::GetEffectiveScale(CAxis axis) const
{
    return localResolution.Along(axis) / baseResolution.Along(axis) * scale.Along(axis);
}

CPoint ScaleGeometry::GetImageSize() const
{
    const auto length = [this](CAxis axis) {
        return std::clamp(RoundToInteger(axis.Length(content) * GetEffectiveScale(axis)), 0, kLongestImage);
    };
    return {length(CAxis::Horizontal()), length(CAxis::Vertical())};
}

double ScaleGeometry::GetFitScale(CAxis axis, int32_t extent) const
{
    const double base = baseResolution.Along(axis);
    const double local = localResolution.Along(axis);
    if (extent < 1 || axis.Length(content) < 1 || base <= 0 || local <= 0)
        return 1;
    return extent / (local / base * axis.Length(content));
}

std::optional<double> ComputeFitScale(const CRect& frame, const ScaleGeometry& geometry, int32_t cushion)
{
    const ScalePair base = geometry.baseResolution;
    const ScalePair local = geometry.localResolution;
    if (geometry.content.IsEmpty() || std::min({base.x, base.y, local.x, local.y}) <= 0)
        return 1;
    const CRect room = frame.Inset(cushion);
    if (room.IsEmpty())
        return std::nullopt;

    const double aspect = base.y * local.x * geometry.content.Width() / (local.y * base.x * geometry.content.Height());
    const bool isTooWide = RoundHalfAwayFromZero(room.Height() * aspect) > room.Width();
    const CAxis tighter = isTooWide ? CAxis::Horizontal() : CAxis::Vertical();
    return geometry.GetFitScale(tighter, tighter.Length(room));
}

ScaleSetup ReadScaleSetup(const UlaLayoutRecord& record)
{
    constexpr double kDefault = ScaleGeometry::kDefaultResolution;
    return {
        .geometry{
            .content = CRect::FromSize({ReadViewBoundsWidthAttribute(record), ReadViewBoundsHeightAttribute(record)}),
            .scale{ReadScaleXAttribute(record, 1.0), ReadScaleYAttribute(record, 1.0)},
            .baseResolution{ReadBaseResolutionXAttribute(record, kDefault),
                            ReadBaseResolutionYAttribute(record, kDefault)},
            .localResolution{ReadLocalResolutionXAttribute(record, kDefault),
                             ReadLocalResolutionYAttribute(record, kDefault)},
        },
        .fitCushion = ReadFitInViewCushionAttribute(record),
        .fitInView = ReadFitInViewAttribute(record),
    };
}

CScalePane::CScalePane(CView& supervisor, const PaneSetup& setup, const ScaleSetup& scale)
    : CScrollPane(supervisor, setup), mFitCushion(scale.fitCushion)
{
    const ScaleGeometry& wanted = scale.geometry;
    mGeometry = GetChangedGeometry({wanted.content, wanted.scale, wanted.baseResolution, wanted.localResolution});
    CView::SetImageRectAt(CRect::FromSize(mGeometry.GetImageSize()), {}, 0, 0, RoundDown, false);
    if (scale.fitInView)
        TurnScalingOn();
}

CScalePane::CScalePane(CView& supervisor, const UlaLayoutRecord& record)
    : CScalePane(supervisor, ReadPaneSetup(supervisor, record), ReadScaleSetup(record))
{
}

// The scale

ScaleGeometry CScalePane::GetGeometry() const
{
    ScaleGeometry geometry = mGeometry;
    for (const CAxis axis : kAxes) {
        if (!IsScrollable(*this, axis))
            CopySpan(geometry.content, GetImage(), axis);
    }
    return geometry;
}

void CScalePane::SetScale(const ScaleChange& change)
{
    if (const ScaleGeometry geometry = GetChangedGeometry(change); geometry != GetGeometry())
        ApplyGeometry(geometry, change);
    OnScaleChanged();
}

ScaleGeometry CScalePane::GetChangedGeometry(const ScaleChange& change) const
{
    ScaleGeometry geometry = GetGeometry();
    for (const CAxis axis : kAxes) {
        if (!IsScrollable(*this, axis))
            continue;
        if (change.content)
            CopySpan(geometry.content, *change.content, axis);
        if (!IsScalingOn())
            TakeIfPositive(geometry.scale, change.scale, axis);
        TakeIfPositive(geometry.baseResolution, change.baseResolution, axis);
        TakeIfPositive(geometry.localResolution, change.localResolution, axis);
    }
    if (const auto fit = ComputeFitScale(GetLocalFrame(), geometry, mFitCushion); fit && IsScalingOn())
        geometry.scale = ScalePair::Both(*fit);
    return geometry;
}

void CScalePane::ApplyGeometry(const ScaleGeometry& geometry, ScaleChange change)
{
    if (!change.anchor)
        change = {.anchor = MapViewToContent(GetLocalFrame().Center()), .round = change.round};

    mGeometry = geometry;
    const CRect image = CRect::FromSize(geometry.GetImageSize());
    const CPoint anchor =
        MapPointBetweenRects(geometry.content.Clamp(*change.anchor), geometry.content, image, RoundDown);
    SetImageRectAt(image, anchor, change.xFraction, change.yFraction, change.round, true);
}

void CScalePane::TurnScalingOn()
{
    if (mScaling || !IsXScrollable() || !IsYScrollable())
        return;
    mScaling = true;
    SetScale({});
}

void CScalePane::TurnScalingOff(ScalePair scale)
{
    mScaling = false;
    SetScale({.scale = scale});
}

void CScalePane::SetFitScale(bool noEnlarge)
{
    const std::optional<double> fit = ComputeFitScale(GetLocalFrame(), GetGeometry(), mFitCushion);
    if (!fit)
        return;
    if (!noEnlarge || *fit <= 1)
        return SetScale({.scale = ScalePair::Both(*fit)});

    // An enlargement that the user chose stays, as long as all of it shows.
    const bool isReduced = mGeometry.scale.x < 1 && mGeometry.scale.y < 1;
    if (isReduced || !GetLocalFrame().Contains(GetImage()))
        SetScale({.scale = ScalePair::Both(1)});
}

void CScalePane::FrameChanged(const EdgeDeltas& deltas)
{
    CScrollPane::FrameChanged(deltas);
    if (IsScalingOn())
        SetScale({});
}

// Between the view and the content

CPoint CScalePane::MapViewToContent(CPoint point, RoundingFunction round) const
{
    return MapPointBetweenRects(point, GetImage(), GetContentRect(), round);
}

CFloatPoint CScalePane::MapViewToContent(CFloatPoint point) const
{
    const CRect content = GetContentRect();
    return {static_cast<float>(MapCoordinate(point.x, CAxis::Horizontal(), GetImage(), content)),
            static_cast<float>(MapCoordinate(point.y, CAxis::Vertical(), GetImage(), content))};
}

MappedArea CScalePane::MapClipped(const CRect& viewRect, const CRect& content) const
{
    const CRect needed = ClampEdges(MapRect(viewRect, GetImage(), content, RoundDown).Inset(-1), content);
    return {.content = needed, .view = MapRect(needed, content, GetImage(), RoundDown)};
}

void CScalePane::RedrawContentRect(const CRect& rect, bool now)
{
    const CRect area = MapRect(rect, GetContentRect(), GetImage(), RoundDown).Inset(-1);
    DrawImageRegionNow(area.Intersection(GetLocalFrame()), now);
}

} // namespace Orvalo
