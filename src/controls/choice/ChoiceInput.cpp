// What a native drop-down list asks of its control: to follow a choice, to share out the keys, and to draw a row.
#include "controls/choice/ChoiceControl.h"

#include "controls/choice/RadioPort.h"
#include "graphics/skin/DrawTools.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/MessageEvent.h"

namespace Orvalo {
namespace {

// In a closed list, these select nothing.
bool IsWindowCharacter(const CKeyboardMessage& key)
{
    return key.GetKey().IsPrintable() || key.IsCharacter(U'\t') || key.IsEnter() || key.IsEscape();
}

} // namespace

// The result is false for every code, including those acted on here.
bool CChoiceControl::HandleCommandNotification(uint16_t code)
{
    // clang-format off
    switch (code) {
    case CBN_SETFOCUS:     BecomeTarget(true); break;
    case CBN_DROPDOWN:     OnListOpened(); break;
    case CBN_SELCHANGE:    OnListMoved(); break;
    case CBN_SELENDOK:     OnChoiceMade(); break;
    case CBN_SELENDCANCEL: OnChoiceCancelled(); break;
    case CBN_CLOSEUP:      OnListClosed(); break;
    }
    // clang-format on
    return false;
}

void CChoiceControl::OnListOpened()
{
    // The selection at opening is what a cancelled list returns to, and mLastPassed is where the
    // next step is measured from. The flag is cleared so that an earlier cancel does not affect
    // this closing.
    mSelectionAtOpening = mSelection;
    mLastPassed = mSelection;
    mWasCancelled = false;
}

void CChoiceControl::OnListMoved()
{
    // Moves in a closed list are settled by OnChoiceMade.
    if (!IsDroppedDown())
        return;
    const uint32_t reached = GetNativeSelection();
    mLastPassed = SkipBlockedItems(mLastPassed, reached);
    if (mLastPassed != reached)
        SelectNatively(mLastPassed);
}

void CChoiceControl::OnChoiceMade()
{
    // With nothing selected, CB_GETCURSEL gives -1, which becomes 0 here; 0 names no item and so
    // never counts as blocked.
    const uint32_t reached = GetNativeSelection();
    // A click on a blocked row chooses nothing, whereas a key in the closed list steps over it.
    const uint32_t chosen =
        IsDroppedDown() && IsItemBlocked(reached) ? mSelection : SkipBlockedItems(mSelection, reached);
    if (chosen != reached)
        SelectNatively(chosen);
    // Has OnListClosed leave the choice alone.
    mWasCancelled = false;
    Choose(chosen);
}

void CChoiceControl::OnChoiceCancelled()
{
    if (GetNativeSelection() != mSelection)
        RevertNativeSelection();
    // The rest is left to OnListClosed, which acts only when this is set.
    mWasCancelled = true;
}

void CChoiceControl::OnListClosed()
{
    if (!mWasCancelled)
        return;
    const ViewRef self(this);
    // The list may have shrunk while it was open, so the old index is lowered to the last item if
    // need be. Reporting may destroy the control, hence the reference.
    Choose(std::min(mSelectionAtOpening, CountItems()));
    if (self)
        RevertNativeSelection();
}

uint32_t CChoiceControl::SkipBlockedItems(uint32_t from, uint32_t onto) const
{
    // The search goes on in the direction of the step. If item 3 is a separator, a step from 2
    // onto 3 rests on 4, and one from 4 onto 3 rests on 2. With nothing to choose further on, it
    // stays at the start.
    return IsItemBlocked(onto) ? FindSelectable(onto, onto <= from).value_or(from) : onto;
}

void CChoiceControl::Choose(uint32_t index)
{
    // The selection is stored before the report, so whoever handles the report already finds the
    // new one.
    const uint32_t old = std::exchange(mSelection, index);
    if (index != old || ReportsAll())
        SendValueMessage({.startIndex = old, .oldIndex = old, .newIndex = index, .post = true});
}

void CChoiceControl::SendValueMessage(const ChoiceReport& report)
{
    // The check for a change is repeated for callers other than Choose.
    if (!GetParentMessenger() || !GetId() || (report.newIndex == report.oldIndex && !ReportsAll()))
        return;
    const CValMsg<uint32_t> message(this, GetId(), report.tracking ? kPhase_Tracking : kPhase_Changed, report.newIndex,
                                    report.oldIndex, report.startIndex);
    if (report.post)
        PostMessageEvent(message, GetParentMessenger());
    else
        PassValueToParent(message);
}

LRESULT CChoiceControl::OnNativeKey(const NativeMessage& message)
{
    const CKeyboardMessage key(message.id, message.wParam, message.lParam);
    // Asked before the branch because it changes mKeyWentDownInList, and so has to run for keys
    // with Control too.
    const bool forOpenList = IsKeyForOpenList(message);
    if (key.GetModifiers().HasControl() || (message.id == WM_CHAR && !forOpenList && IsWindowCharacter(key)))
        return CSystemControl::OnNativeKey(message);
    return PassKeyToChild(message);
}

bool CChoiceControl::IsKeyForOpenList(const NativeMessage& message)
{
    if (message.id == WM_KEYDOWN)
        return mKeyWentDownInList = IsDroppedDown();
    // Enter closes the list on its key-down, and its character arrives afterwards. The flag still
    // assigns that character to the list, and is cleared so that the next one is judged by the
    // list's state alone.
    return std::exchange(mKeyWentDownInList, false) || IsDroppedDown();
}

const CRadioPopupItem* CChoiceControl::FindDrawnItem(const DRAWITEMSTRUCT& request) const
{
    // An itemID of -1 stands for no row, as for the closed field, and turns negative in the cast;
    // the selected item is drawn then.
    return static_cast<int32_t>(request.itemID) < 0 ? GetSelectedItem() : GetItemAtIndex(request.itemID);
}

std::optional<LRESULT> CChoiceControl::DrawItem(const DRAWITEMSTRUCT& request)
{
    const CRadioPopupItem* item = FindDrawnItem(request);
    {
        // The inner block ends the port's life before DrawFocusRect draws on the same device
        // context.
        CRadioPort port(request);
        const bool selected = IsLive() && (request.itemState & ODS_SELECTED);
        CDrawTools& tools = GetDrawTools();
        if (item)
            item->DrawItem(port, port.GetLocalBounds(), request);
        else
            port.FillRectWith(port.GetLocalBounds(), selected ? tools.GetSelectionFill() : tools.GetWindowFill());
    }
    // An empty field shows the focus even when the control is not live; an item shows it only if
    // both it and the control are enabled.
    if ((request.itemState & ODS_FOCUS) && (!item || (item->IsEnabled() && IsLive())))
        ::DrawFocusRect(request.hDC, &request.rcItem);
    return TRUE;
}

} // namespace Orvalo
