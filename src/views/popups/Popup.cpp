/*
 * Keeps a static list of the open popups and works on it to close, hide or dismiss them. OnOpen
 * appends to the list and OnClose erases from it, so the newest popup is at the back. OpenAt goes
 * through PlaceAt, which opens the window, to TrackClick, which hands over the press. The
 * operations that close or hide several popups walk the copy from NewestFirst, because each Close
 * changes the list itself.
 */
#include "views/popups/Popup.h"

#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "views/tracking/ViewTracker.h"

#include <algorithm>

namespace Orvalo {

CPopup::CPopup(CView& owner, WindowFeatures features, const WindowPlacement& placement, CObjID id)
    : CWindow(GetViewExecutable(owner), kWin_Popup, features, placement, id), mOwnerView(&owner)
{
    SetParentMessenger(&owner);
}

bool CPopup::OpenAt(const MouseEvent& press, CPoint anchor, double xFraction, double yFraction, RoundingFunction round)
{
    PlaceAt(anchor, xFraction, yFraction, round);
    return TrackClick(press);
}

void CPopup::PlaceAt(CPoint anchor, double xFraction, double yFraction, RoundingFunction round)
{
    if (IsOpen())
        return;
    const CPoint size = GetDefaultSize();
    // The handle is the point of the popup that lands on the anchor. With a size of 100 by 100,
    // fractions 0.5 and 0 and an anchor of (300, 200), it is (50, 0), and the popup is placed at
    // (250, 200).
    const CPoint handle{static_cast<int32_t>(round(size.x * xFraction)),
                        static_cast<int32_t>(round(size.y * yFraction))};
    WindowPlacement placement;
    placement.SetStateAndRect(kWinState_Normal, CRect::At(anchor - handle, size));
    SetPlacement(placement);
    // One that was built from a layout text has its native window already.
    if (GetNativeWindow())
        ApplyPlacement();
    Open();
    UpdateAlias();
}

bool CPopup::TrackClick(const MouseEvent& press)
{
    // No target, or one that declines to become the bullseye, answers false just as a quick click
    // does.
    CView* target = IsOpen() ? GetClickTarget() : nullptr;
    if (!target || (target->IsBullseye() && !target->BecomeTarget()))
        return false;

    const CContextPortSaver saved(this);
    target->FocusPort();
    target->ClipToExposed();
    // The press comes in screen coordinates, and the target expects its own.
    target->OnPrimaryDown(MovedBy(press, -target->GetScreenOrigin()));
    // Read after the target has handled the press, so time spent tracking inside OnPrimaryDown
    // counts as holding. If the double-click time is 0.5 seconds, returning after 0.2 answers
    // false and after 0.8 true.
    return SecondsBetween(press.time, GetTickSeconds()) > GetDoubleClickSeconds();
}

void CPopup::ShowAndSelect()
{
    ConstrainToScreen(false);
    CWindow::ShowAndSelect();
}

void CPopup::OnPrimaryDown(const MouseEvent& event)
{
    CViewTracker(*this).Track(event);
}

bool CPopup::DoKey(const CKeyboardMessage& message)
{
    if (!IsResponsive() || !(message.IsEnter() || message.IsEscape()))
        return CWindow::DoKey(message);
    SetCloseRequested(true);
    return true;
}

void CPopup::OnOpen()
{
    CWindow::OnOpen();
    if (IsOpen())
        sOpen.push_back(this);
}

void CPopup::OnClose()
{
    // Erasing first makes a repeated close do nothing, so the parents get one message for each
    // opening. It also means that whoever handles the message no longer finds this popup among the
    // open ones.
    if (!std::erase(sOpen, this))
        return;
    CWindow::OnClose();
    PassCommandToParent(CCommandMessage(this, Ids::kPopupClosed));
}

bool CPopup::IsOwnerOfOpenPopup(const CView* view)
{
    return view && std::ranges::count(sOpen, view, &CPopup::mOwnerView) > 0;
}

bool CPopup::CloseOthers(const CPopup* kept, bool update)
{
    bool closedAny = false;
    for (CPopup* popup : NewestFirst()) {
        if (popup && popup != kept) {
            popup->Close();
            closedAny = true;
        }
    }
    if (closedAny && update)
        UpdateAllWindowsNow();
    return closedAny;
}

bool CPopup::CloseThrough(const CPopup* last, bool update)
{
    if (!IsAnyOpen())
        return false;
    // With A, B and C opened in that order, closing through B closes C and B and leaves A. A popup
    // that is not in the list never matches, so all of them close.
    for (CPopup* popup : NewestFirst()) {
        // An entry can turn null during the walk, when closing one popup does away with another.
        if (!popup)
            continue;
        popup->Close();
        if (popup == last)
            break;
    }
    if (update)
        UpdateAllWindowsNow();
    return true;
}

bool CPopup::HideAll()
{
    bool hidAny = false;
    for (CPopup* popup : NewestFirst()) {
        if (popup && popup->IsVisible()) {
            popup->Hide();
            hidAny = true;
        }
    }
    return hidAny;
}

bool CPopup::RequestCloseAll()
{
    // This walks the list itself, so setting the request must not close a popup on the spot.
    for (CPopup* popup : sOpen)
        popup->SetCloseRequested(true);
    return IsAnyOpen();
}

bool CPopup::DismissForClick(const CWindow* window, CPoint screenPoint)
{
    if (!IsAnyOpen() || sOpen.back() == window)
        return true;
    // The newest popup decides about a press in another window of the framework; a press in a
    // window of the host skips the question.
    if (window && !sOpen.back()->PassesOutsideClick(screenPoint)) {
        CloseThrough(sOpen.back());
        return false;
    }
    // An owner closes its popup itself; were it closed here, the same click would open it again.
    if (!window || !IsOwnerOfOpenPopup(FindAtScreenPoint(screenPoint)))
        CloseOthers(dynamic_cast<const CPopup*>(window));
    return true;
}

} // namespace Orvalo
