// How a view's frame follows its parent, and its image and scroll bounds follow its frame.
#include "views/tree/Context.h"
#include "views/tree/Pane.h"

namespace Orvalo {

namespace {

// The bindings that concern one axis.
struct AxisBindings {
    CAxis axis;
    ViewBinding sizeable, center, start, end, scrollable, pinStart, pinEnd, limitStart, limitEnd;
};

constexpr AxisBindings kAxes[] = {
    {CAxis::Horizontal(), kBind_XSizeable, kBind_XCenter, kBind_Left, kBind_Right, kBind_XScrollable, kBind_PinLeft,
     kBind_PinRight, kBind_LimitLeft, kBind_LimitRight},
    {CAxis::Vertical(), kBind_YSizeable, kBind_YCenter, kBind_Top, kBind_Bottom, kBind_YScrollable, kBind_PinTop,
     kBind_PinBottom, kBind_LimitTop, kBind_LimitBottom},
};

// A rectangle, or a set of edge deltas, seen along one axis.
struct Span {
    int32_t start, end;

    static Span Of(const CRect& rect, CAxis axis) { return {axis.Start(rect), axis.End(rect)}; }
    static Span From(int32_t start, int32_t length) { return {start, start + length}; }
    int32_t Length() const { return end - start; }
    int32_t Center() const { return (start + end) / 2; }
    Span Moved(Span deltas) const { return {start + deltas.start, end + deltas.end}; }
    void PutInto(CRect& rect, CAxis axis) const { rect = axis.WithSpan(rect, start, end); }
};

EdgeDeltas DeltasBetween(const CRect& from, const CRect& to)
{
    return {to.left - from.left, to.top - from.top, to.right - from.right, to.bottom - from.bottom};
}

// parent is the span after its change, so taking the deltas off again gives the old centre. A
// parent that grows from 0..100 to 0..140 shifts its centre from 50 to 70, and each half gains 20.
// A sizeable frame of length 30 then becomes 20..70 with the start bound, 70..120 with the end
// bound, and 35..105 with neither.
Span BindToCenter(Span frame, Span parent, Span deltas, ViewBindings binding, const AxisBindings& bits)
{
    const int32_t center = parent.Center();
    int32_t growthBefore = 0;
    int32_t growthAfter = 0;
    if (binding.Has(bits.sizeable)) {
        const int32_t centerShift = center - parent.Moved({-deltas.start, -deltas.end}).Center();
        growthBefore = centerShift - deltas.start;
        growthAfter = deltas.end - centerShift;
    }
    if (binding.Has(bits.start))
        return {center - growthBefore - frame.Length(), center};
    if (binding.Has(bits.end))
        return Span::From(center, frame.Length() + growthAfter);
    const int32_t length = frame.Length() + growthBefore + growthAfter;
    return Span::From(center - length / 2, length);
}

// The start binding is tested first and wins when both are set. With deltas {5, 40}, a frame of
// 10..50 becomes 15..55 when bound to the start, 50..90 when bound to the end, and 15..90 when
// only sizeable. If sizeable is added to a bound edge, just that edge moves, which gives 15..50 or
// 10..90.
Span BindToEdges(Span frame, Span deltas, ViewBindings binding, const AxisBindings& bits)
{
    const bool sizeable = binding.Has(bits.sizeable);
    if (binding.Has(bits.start))
        return frame.Moved({deltas.start, sizeable ? 0 : deltas.start});
    if (binding.Has(bits.end))
        return frame.Moved({sizeable ? 0 : deltas.end, deltas.end});
    return sizeable ? frame.Moved(deltas) : frame;
}

// What the local frame's edges do when the frame's have moved.
Span PinnedDeltas(Span deltas, ViewBindings binding, const AxisBindings& bits)
{
    // Each result changes the length by the same amount, so the local frame keeps the size of the
    // frame. Deltas of {10, 30} give {0, 20} by default, {-20, 0} with the end pinned alone, and
    // {10, 30} with both ends pinned.
    if (!binding.Has(bits.pinEnd))
        return {0, deltas.Length()};
    return binding.Has(bits.pinStart) ? deltas : Span{-deltas.Length(), 0};
}

// An image that is smaller than the frame gets a margin, on the side that the limits leave open.
Span ScrollBoundsFor(Span image, int32_t frameLength, ViewBindings binding, const AxisBindings& bits)
{
    // The result is never shorter than the frame. For an image of 0..60 in a frame of 100, the
    // bounds are 0..100 with the start limited, -40..60 with the end limited, and -20..80 with
    // neither.
    if (frameLength <= image.Length())
        return image;
    if (binding.Has(bits.limitStart))
        return Span::From(image.start, frameLength);
    if (binding.Has(bits.limitEnd))
        return Span::From(image.end - frameLength, frameLength);
    return Span::From(image.start - (frameLength - image.Length()) / 2, frameLength);
}

} // namespace

CPoint CView::GetContextOrigin() const
{
    const CView* supervisor = GetSupervisor();
    return GetLocalOrigin() + (supervisor ? supervisor->GetContextOrigin() : CPoint{});
}

CPoint CView::GetScreenOrigin() const
{
    return GetContextOrigin() + (mContext ? mContext->GetWindowPort().GetScreenOffset() : CPoint{});
}

void CView::SetFrame(const CRect& frame)
{
    ChangeFrameBy(DeltasBetween(GetFrame(), frame));
}

void CView::SetFrameSize(CPoint size)
{
    ChangeFrameBy(EdgeDeltas::FromSize(size - mLocalFrame.Size()));
}

void CView::ChangeFrameBy(const EdgeDeltas& deltas)
{
    if (deltas == EdgeDeltas{})
        return;
    // Runs before the location changes, so that the old area is refreshed as well as the new one.
    RefreshIfVisible();
    // FrameChanged reads mFrameLocation under kBind_PortCoordinates, so the location has to move
    // first.
    mFrameLocation += deltas.TopLeft();
    FrameChanged(deltas);
    RefreshIfVisible();
}

void SwapViewFrames(CView& a, CView& b)
{
    const CRect frameOfA = a.GetFrame();
    a.SetFrame(b.GetFrame());
    b.SetFrame(frameOfA);
}

// AdaptChildren calls this after the parent's image has changed, and BindToCenter counts on that.
// Zero deltas do not end the walk: FrameChanged still runs, so a kBind_PortCoordinates view
// further down works out its corner anew when an ancestor has moved.
void CView::ParentImageChanged(const EdgeDeltas& deltas)
{
    const CRect oldFrame = CView::GetFrame();
    CRect frame = oldFrame;
    for (const AxisBindings& bits : kAxes) {
        const Span span = Span::Of(frame, bits.axis);
        const Span moved = Span::Of(deltas, bits.axis);
        const Span bound = mBinding.Has(bits.center)
                               ? BindToCenter(span, Span::Of(GetParentImage(), bits.axis), moved, mBinding, bits)
                               : BindToEdges(span, moved, mBinding, bits);
        bound.PutInto(frame, bits.axis);
    }
    mFrameLocation = frame.TopLeft();
    FrameChanged(DeltasBetween(oldFrame, frame));
}

void CView::FrameChanged(const EdgeDeltas& deltas)
{
    // UpdateScrollBounds may replace or shift mImage, and the children need the difference from
    // before that.
    const CRect oldImage = mImage;
    if (mBinding.Has(kBind_PortCoordinates)) {
        const CView* supervisor = GetSupervisor();
        const CPoint corner = supervisor ? supervisor->LocalToContextPoint(mFrameLocation) : mFrameLocation;
        mLocalFrame = CRect::At(corner, mLocalFrame.Size() + deltas.Size());
    } else {
        for (const AxisBindings& bits : kAxes) {
            const Span pinned = PinnedDeltas(Span::Of(deltas, bits.axis), mBinding, bits);
            Span::Of(mLocalFrame, bits.axis).Moved(pinned).PutInto(mLocalFrame, bits.axis);
        }
    }
    UpdateScrollBounds();
    ImageChanged(oldImage);
}

void CView::ImageChanged(const CRect& oldImage)
{
    AdaptChildren(DeltasBetween(oldImage, mImage));
}

void CView::AdaptChildren(const EdgeDeltas& deltas)
{
    ForEachChild([&](CPane& child) { child.ParentImageChanged(deltas); });
}

void CView::UpdateScrollBounds()
{
    for (const AxisBindings& bits : kAxes) {
        const Span frame = Span::Of(mLocalFrame, bits.axis);
        if (!mBinding.Has(bits.scrollable))
            frame.PutInto(mImage, bits.axis);
        ScrollBoundsFor(Span::Of(mImage, bits.axis), frame.Length(), mBinding, bits).PutInto(mScrollBounds, bits.axis);
    }
    // A larger frame can leave the old position out of range. This pulls it back without redrawing
    // or telling the children, so a caller has to save the old image first and call ImageChanged
    // afterwards.
    MoveContent(ClampScrollPosition(GetScrollPosition()) - GetScrollPosition());
}

void CView::SetImageRect(const CRect& image, bool redraw)
{
    // Where the image is what moves, the anchor cancels the shift of its corner and so keeps the
    // scroll position. With the image's left at -20 and a new left of 0, the anchor moves by 20,
    // and MoveContent takes the new image back to -20.
    CPoint anchor = mLocalFrame.TopLeft();
    if (UsesBigCoordinates())
        anchor += image.TopLeft() - mImage.TopLeft();
    SetImageRectAt(image, anchor, 0, 0, RoundDown, redraw);
}

void CView::SetImageRectAt(const CRect& image, CPoint anchor, double xFraction, double yFraction,
                           RoundingFunction round, bool redraw)
{
    // Puts the anchor at the given fraction of the frame. With an anchor x of 300, a frame width
    // of 200 and a fraction of 0.5, the corner's x is 300 - 100 = 200, before any clamping.
    const CPoint corner = anchor - CPoint{static_cast<int32_t>(round(GetFrameWidth() * xFraction)),
                                          static_cast<int32_t>(round(GetFrameHeight() * yFraction))};
    const CRect oldImage = mImage;
    if (redraw && IsVisible())
        InvalidateVisible();

    for (const AxisBindings& bits : kAxes) {
        if (!mBinding.Has(bits.scrollable))
            continue;
        Span::Of(image, bits.axis).PutInto(mImage, bits.axis);
        MoveContent(bits.axis.Point(bits.axis.Along(corner - mLocalFrame.TopLeft()), 0));
    }
    UpdateScrollBounds();
    ImageChanged(oldImage);
}

} // namespace Orvalo
