#include "panes/sizebars/SizeBar.h"

#include "graphics/skin/Cursor.h"
#include "graphics/skin/DrawTools.h"
#include "layout/AttributeReaders.h"
#include "layout/LayoutConstants.h"
#include "panes/sizebars/SizeBarTracker.h"
#include "runtime/Clock.h"

namespace Orvalo {
namespace {

constexpr int32_t kThickness = 7;
constexpr int32_t kGripLength = 11;
// Single-precision values: where the steps of a glide land depends on them.
constexpr double kGlideSeconds = 0.1f;
constexpr double kHalfPi = static_cast<float>(std::numbers::pi / 2);

CAxis DragAxisOf(SizeBarOrientation orientation)
{
    return orientation == kSizeBar_Vertical ? CAxis::Horizontal() : CAxis::Vertical();
}

CPoint SmallestSizeOf(SizeBarOrientation orientation)
{
    return DragAxisOf(orientation).Point(kThickness, kGripLength);
}

SizeBarOrientation ReadOrientation(const UlaLayoutRecord& record)
{
    return ReadIntAttribute(record, "orientation", kSizeBar_Vertical);
}

SizeBarSetup::Neighbor ReadNeighbor(const UlaLayoutRecord& record, const std::string& side)
{
    return {ReadIdAttribute(record, side + "_id"), ReadIntAttribute(record, side + "_min")};
}

SizeBarSetup ReadSizeBarSetup(const UlaLayoutRecord& record, SizeBarOrientation orientation, const char* firstSide,
                              const char* secondSide)
{
    return {
        .orientation = orientation,
        .first = ReadNeighbor(record, firstSide),
        .second = ReadNeighbor(record, secondSide),
        .snap = ReadIntAttribute(record, "snap_direction", kSizeBar_SnapNone),
        .limit = ReadIntAttribute(record, "limit_kind", kSizeBar_LimitNone),
        .animated = ReadBoolAttribute(record, "animated"),
    };
}

} // namespace

int32_t EaseOutSine(int32_t from, int32_t to, double fraction)
{
    const int32_t eased = from + RoundToInteger(std::sin(fraction * kHalfPi) * (to - from));
    return std::max(std::min(eased, to), from);
}

CSizeBar::CSizeBar(CView& supervisor, const PaneSetup& setup, const SizeBarSetup& bar)
    : CPane(supervisor, setup), mSetup(bar)
{
}

CSizeBar::CSizeBar(CView& supervisor, const UlaLayoutRecord& record)
    : CSizeBar(supervisor, ReadPaneSetup(supervisor, record),
               ReadSizeBarSetup(record, ReadOrientation(record), "left", "right"))
{
}

void CSizeBar::RegisterConstants(UlaLayoutRecord& record)
{
    DefineLayoutConstants(record, {
                                      ORVALO_LAYOUT_CONSTANT(kSizeBar_Vertical),
                                      ORVALO_LAYOUT_CONSTANT(kSizeBar_Horizontal),
                                      ORVALO_LAYOUT_CONSTANT(kSizeBar_SnapNone),
                                      ORVALO_LAYOUT_CONSTANT(kSizeBar_SnapLeft),
                                      ORVALO_LAYOUT_CONSTANT(kSizeBar_SnapRight),
                                      ORVALO_LAYOUT_CONSTANT(kSizeBar_LimitNone),
                                      ORVALO_LAYOUT_CONSTANT(kSizeBar_LimitHard),
                                      ORVALO_LAYOUT_CONSTANT(kSizeBar_LimitSoft),
                                  });
}

void CSizeBar::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    SetDefaultSize(record, SmallestSizeOf(ReadOrientation(record)));
}

CPoint CSizeBar::GetMinimumSize() const
{
    return SmallestSizeOf(mSetup.orientation);
}

CAxis CSizeBar::GetDragAxis() const
{
    return DragAxisOf(mSetup.orientation);
}

// The neighbours

CPane* CSizeBar::FindNeighbor(CObjID id) const
{
    return id && GetContext() ? GetContext()->FindDescendantById(id) : nullptr;
}

void CSizeBar::SetPaneFrame(CPane* pane, const CRect& frame)
{
    if (!pane)
        return;
    if (frame.IsEmpty())
        pane->Hide();
    pane->SetFrame(frame);
    if (!frame.IsEmpty())
        pane->Show();
}

void CSizeBar::SetBarPosition(int32_t position)
{
    CPane* first = FindFirstPane();
    CPane* second = FindSecondPane();
    if (!first || !second)
        return;

    const CAxis axis = GetDragAxis();
    const int32_t barEnd = position + axis.Length(GetFrame());
    SetFrame(axis.WithSpan(GetFrame(), position, barEnd));
    SetPaneFrame(first, axis.WithSpan(first->GetFrame(), axis.Start(first->GetFrame()), position));
    SetPaneFrame(second, axis.WithSpan(second->GetFrame(), barEnd, axis.End(second->GetFrame())));
}

// Snapping

int32_t CSizeBar::MeasureSnapSide() const
{
    if (!CanSnap())
        return 0;
    const CAxis axis = GetDragAxis();
    return mSetup.snap == kSizeBar_SnapLeft ? axis.Start(GetFrame()) - axis.Start(FindFirstPane()->GetFrame())
                                            : axis.End(FindSecondPane()->GetFrame()) - axis.End(GetFrame());
}

void CSizeBar::ToggleSnap()
{
    if (!CanSnap())
        return;

    const int32_t growth = IsSnapped() ? *mSizeBeforeSnap : -MeasureSnapSide();
    mSizeBeforeSnap = IsSnapped() ? std::nullopt : std::optional(-growth);
    if (growth == 0)
        return;

    const int32_t distance = mSetup.snap == kSizeBar_SnapLeft ? growth : -growth;
    const int32_t destination = GetBarPosition() + distance;
    if (IsAnimated() && IsVisible())
        Glide(distance);
    SetBarPosition(destination);
}

// No events are handled meanwhile, so each step is drawn at once.
void CSizeBar::Glide(int32_t distance)
{
    const int32_t start = GetBarPosition();
    const double startTime = GetTickSeconds();
    for (double elapsed = 0; elapsed < kGlideSeconds; elapsed = GetTickSeconds() - startTime) {
        const int32_t covered = EaseOutSine(0, std::abs(distance), elapsed / kGlideSeconds);
        SetBarPosition(start + (distance < 0 ? -covered : covered));
        GetContext()->UpdateAlias();
        GetPort().FlushDrawing();
    }
}

// The mouse

void CSizeBar::AdjustCursor(const InputEvent&)
{
    if (!IsActive() || !IsEnabled())
        GetArrowCursor().Set();
    else
        (GetDragAxis().IsVertical() ? GetSizeUpDownCursor() : GetSizeLeftRightCursor()).Set();
}

std::unique_ptr<CTracker> CSizeBar::CreateTracker()
{
    return std::make_unique<CSizeBarTracker>(*this, FindFirstPane(), FindSecondPane());
}

void CSizeBar::OnPrimaryDown(const MouseEvent& event)
{
    if (!IsActive() || !IsEnabled() || (!FindFirstPane() && !FindSecondPane()))
        return;

    const ViewRef self(this);
    const CRect frameBefore = GetFrame();
    const int32_t sizeBefore = MeasureSnapSide();
    CreateTracker()->Track(MovedBy(event, GetScreenOrigin()));
    if (!self)
        return;

    if (sizeBefore > 0 && CanSnap() && MeasureSnapSide() == 0)
        mSizeBeforeSnap = sizeBefore;
    else if (GetFrame() != frameBefore)
        mSizeBeforeSnap.reset();
}

bool CSizeBar::OnPrimaryMultiClick(const MouseEvent&, uint32_t count)
{
    if (count != 2 || !IsActive() || !IsEnabled())
        return false;
    ToggleSnap();
    return true;
}

// The look

void CSizeBar::DrawContent(const CDrawRequest& request)
{
    CDrawTools& tools = GetDrawTools();
    const CAxis axis = GetDragAxis();
    const CRect& bar = GetImage();
    const int32_t middle = axis.Along(bar.Center());
    const auto fillBand = [&](const CRect& rect, int32_t start, int32_t end, const CFill& fill) {
        request.port.FillRectWith(axis.WithSpan(rect, start, end), fill);
    };

    fillBand(bar, axis.Start(bar), axis.Start(bar) + 1, tools.GetDarkShadowFill());
    fillBand(bar, axis.Start(bar) + 1, middle, tools.GetHilightFill());
    fillBand(bar, middle, middle + 1, tools.GetLightFill());
    fillBand(bar, middle + 1, axis.End(bar) - 1, tools.GetFaceFill());
    fillBand(bar, axis.End(bar) - 1, axis.End(bar), tools.GetDarkShadowFill());
    if (!IsEnabled())
        return;

    const int32_t gripStart = axis.Across(bar.Center()) - kGripLength / 2;
    const CRect grip = axis.Other().WithSpan(bar, gripStart, gripStart + kGripLength);
    for (const int32_t line : {middle - 1, middle + 1})
        fillBand(grip, line, line + 1, tools.GetShadowFill());
}

// The two of fixed orientation

CVerticalSizeBar::CVerticalSizeBar(CView& supervisor, const UlaLayoutRecord& record)
    : CSizeBar(supervisor, ReadPaneSetup(supervisor, record).With(kView_InvalidOnActivate),
               ReadSizeBarSetup(record, kSizeBar_Vertical, "left", "right"))
{
}

void CVerticalSizeBar::RegisterConstants(UlaLayoutRecord& record)
{
    DefineLayoutConstants(record, {ORVALO_LAYOUT_CONSTANT(kVerticalSizeBar_SnapNone),
                                   ORVALO_LAYOUT_CONSTANT(kVerticalSizeBar_SnapLeft),
                                   ORVALO_LAYOUT_CONSTANT(kVerticalSizeBar_SnapRight)});
}

void CVerticalSizeBar::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    SetDefaultSize(record, SmallestSizeOf(kSizeBar_Vertical));
}

CHorizontalSizeBar::CHorizontalSizeBar(CView& supervisor, const UlaLayoutRecord& record)
    : CSizeBar(supervisor, ReadPaneSetup(supervisor, record).With(kView_InvalidOnActivate),
               ReadSizeBarSetup(record, kSizeBar_Horizontal, "top", "bottom"))
{
}

void CHorizontalSizeBar::RegisterConstants(UlaLayoutRecord& record)
{
    DefineLayoutConstants(record, {ORVALO_LAYOUT_CONSTANT(kHorizontalSizeBar_SnapNone),
                                   ORVALO_LAYOUT_CONSTANT(kHorizontalSizeBar_SnapUp),
                                   ORVALO_LAYOUT_CONSTANT(kHorizontalSizeBar_SnapDown)});
}

void CHorizontalSizeBar::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    SetDefaultSize(record, SmallestSizeOf(kSizeBar_Horizontal));
}

} // namespace Orvalo
