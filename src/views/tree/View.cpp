/*
 * Keeps a view's children, passes messages up from it, and searches the tree in both directions.
 * Children enter in two ways: `Adopt` takes a pane that was built with its supervisor, while
 * `InsertChild` links one that stood alone. They leave through `DeleteChild`, which destroys them,
 * or `RemoveChild`, which hands them back for use elsewhere. Handlers may delete views, so code
 * that calls them holds a `ViewRef` where it has to go on afterwards.
 */
#include "views/tree/View.h"

#include "runtime/errors/Reporter.h"
#include "views/popups/Tip.h"
#include "views/tracking/Tracker.h"
#include "views/tree/Pane.h"

#include <algorithm>
#include <utility>

namespace Orvalo {

namespace {

std::vector<ViewRef<CPane>> ListChildren(const CView& view)
{
    // A copy, so that a visit can add or delete children without upsetting the walk. Children
    // added meanwhile are not visited.
    std::vector<ViewRef<CPane>> children;
    children.reserve(view.CountChildren());
    for (CPane& child : view.Children())
        children.emplace_back(&child);
    return children;
}

// Passes over those that an earlier visit has deleted or moved away.
template <typename Children>
void VisitChildren(const CView* supervisor, const Children& children, const std::function<void(CPane&)>& visit)
{
    for (const ViewRef<CPane>& child : children) {
        if (child && child->GetSupervisor() == supervisor)
            visit(*child);
    }
}

void AbortTrackerWithin(const CView& view)
{
    CTracker* tracker = CTracker::GetCurrent();
    // Has to run while the view is still linked, since `IsOrContains` climbs from supervisor to
    // supervisor.
    if (tracker && view.IsOrContains(tracker->GetView()))
        tracker->FinishTracking();
}

} // namespace

// A frame at (10, 20) of 30 by 40 is split into the location (10, 20) and a local frame from (0,
// 0) to (30, 40).
CView::CView(const CRect& frame, ViewOptions options, ViewBindings binding, CPoint imageSize, CObjID id)
    : mFrameLocation(frame.TopLeft()),
      mLocalFrame(CRect::FromSize(frame.Size())),
      mImage(CRect::FromSize(imageSize)),
      mScrollBounds(mImage),
      mOptions(options.Without(kView_Invisible | kView_Disabled)),
      mBinding(binding)
{
    SetId(id);
    // Invisible and disabled are held as states and taken out of `mOptions`, so the two cannot
    // contradict each other.
    mState.Set(kShown, !options.Has(kView_Invisible));
    mState.Set(kEnabled, !options.Has(kView_Disabled));
    SetTargetOptions(IsTargetOption(), IsBullseyeOption(), IsTabStop());
    UpdateScrollBounds();
}

CView::~CView() = default;

bool CView::IsOrContains(const CView* view) const
{
    while (view && view != this)
        view = view->GetSupervisor();
    return view != nullptr;
}

size_t CView::IndexOfChild(const CView* child) const
{
    const auto found = std::ranges::find_if(mChildren, [&](const auto& owned) { return owned.get() == child; });
    // The number of children stands for not found, and callers compare with it.
    return static_cast<size_t>(found - mChildren.begin());
}

void CView::ForEachChild(const std::function<void(CPane&)>& visit)
{
    VisitChildren(this, ListChildren(*this), visit);
}

void CView::ForEachChildBackwards(const std::function<void(CPane&)>& visit)
{
    const std::vector<ViewRef<CPane>> children = ListChildren(*this);
    VisitChildren(this, std::views::reverse(children), visit);
}

void CView::Adopt(std::unique_ptr<CPane> child)
{
    mChildren.emplace_back(std::move(child))->OnAdded();
}

std::unique_ptr<CPane> CView::Disown(const CPane& child)
{
    const size_t index = IndexOfChild(&child);
    if (index == CountChildren())
        return nullptr;
    // The pane leaves the list before it is destroyed, so its destructor does not find it among
    // its siblings.
    std::unique_ptr<CPane> owned = std::move(mChildren[index]);
    mChildren.erase(mChildren.begin() + static_cast<ptrdiff_t>(index));
    return owned;
}

void CView::DeleteChild(CPane& child)
{
    const ViewRef doomed(&child);
    // Destructors come this way, so nothing may escape.
    RunAndReport([&] {
        // Must happen while the child is linked, as the region to redraw is worked out from its
        // supervisor.
        child.RefreshIfVisible();
        AbortTrackerWithin(child);
    });
    // Dropping the result runs the destructor. The test is for a child that the steps above have
    // already deleted.
    if (doomed)
        Disown(child);
}

void CView::DeleteChildren()
{
    // Looks at the list afresh each time, because one destructor may delete other children.
    while (HasChildViews())
        DeleteChild(*mChildren.back());
}

std::unique_ptr<CPane> CView::RemoveChild(CPane& child)
{
    if (IndexOfChild(&child) == CountChildren())
        return nullptr;
    // Tracking, hover and target are ended while the pane is still linked. The refresh must
    // precede the release, which takes away the pane's visibility and its region.
    AbortTrackerWithin(child);
    if (child.IsOrContains(GetHoverView()))
        EndHoverTracking();
    child.GiveUpTarget();
    child.RefreshIfVisible();
    child.ReleaseSupervisor();
    return Disown(child);
}

void CView::InsertChild(size_t index, std::unique_ptr<CPane> child)
{
    if (!child)
        return;
    // An index of 9 with 3 children becomes 3, the end. The pane is listed before it gets its
    // supervisor, so its first refresh finds it among its siblings.
    const auto place = mChildren.begin() + static_cast<ptrdiff_t>(std::min(index, CountChildren()));
    (*mChildren.insert(place, std::move(child)))->SetSupervisor(*this);
}

void CView::AppendChild(std::unique_ptr<CPane> child)
{
    InsertChild(CountChildren(), std::move(child));
}

CView* CView::FindAncestorById(CObjID id, bool deep) const
{
    CView* supervisor = GetSupervisor();
    if (!supervisor || supervisor->GetId() == id)
        return supervisor;
    return deep ? supervisor->FindAncestorById(id) : nullptr;
}

CPane* CView::FindDescendantById(CObjID id, bool deep) const
{
    // Direct children go first, so a match among them beats a deeper one under an earlier child.
    for (CPane& child : Children()) {
        if (child.GetId() == id)
            return &child;
    }
    if (!deep)
        return nullptr;
    for (CPane& child : Children()) {
        if (CPane* found = child.FindDescendantById(id))
            return found;
    }
    return nullptr;
}

CMessenger* CView::FindChildById(CObjID id)
{
    for (CPane& child : Children()) {
        if (CMessenger* found = child.FindById(id))
            return found;
    }
    return nullptr;
}

bool CView::HandleCommand(const CCommandMessage& message)
{
    // `DoCommand` may delete this view. If it does so and returns false, nothing is passed up.
    const ViewRef self(this);
    return DoCommand(message) || (self && PassCommandToParent(message));
}

bool CView::HandleValue(const CValueMessage& message)
{
    const ViewRef self(this);
    return DoValue(message) || (self && PassValueToParent(message));
}

bool CView::HandleKey(const CKeyboardMessage& message)
{
    const ViewRef self(this);
    return DoKey(message) || (self && PassKeyToParent(message));
}

void CView::Prepare()
{
    ForEachChildBackwards(&CView::Prepare);
    if (IsPrepared())
        return;
    OnPrepare();
    // Set after the hook, so one that throws is run again by the next call.
    mState.Set(kPrepared);
}

void CView::Reset()
{
    ClearSubTargetIf(GetSubTarget());
    if (CMessenger* parent = GetParentMessenger())
        parent->ClearSubTargetIf(this);
    mOptions = {};
    // This drops shown, enabled and prepared as well, so the view must be given its states anew.
    mState = {};
    mFrameLocation = {};
    mLocalFrame = mImage = mScrollBounds = {};
}

void CView::AddTip(const CString& text, TipKind kind)
{
    AddTipInRect(text, kTip_PlaceDefault, kind);
}

void CView::AddTipAt(const CString& text, CPoint point, TipKind kind)
{
    InsertTip(std::make_unique<CTip>(*this, text, CRect::At(point, {1, 1}), kTip_PlaceDefault, kind));
}

void CView::AddTipInRect(const CString& text, TipPlacement placement, TipKind kind)
{
    InsertTip(std::make_unique<CTip>(*this, text, CRect{}, placement, kind));
}

void CView::InsertTip(std::unique_ptr<CTip> tip)
{
    if (tip)
        mTips.push_back(std::move(tip));
}

void CView::DeleteTips()
{
    // A tip that is showing calls back as it goes, and must find the list empty.
    const auto tips = std::exchange(mTips, {});
}

CTip* CView::FindTip(TipKind kind, std::optional<TipKind> fallback) const
{
    CTip* found = nullptr;
    for (const std::unique_ptr<CTip>& tip : std::views::reverse(mTips)) {
        // An exact match ends the search, even if a fallback was met before it. Without a
        // `fallback`, the second test fails for every tip.
        if (tip->GetKind() == kind)
            return tip.get();
        if (tip->GetKind() == fallback)
            found = tip.get();
    }
    return found;
}

} // namespace Orvalo
