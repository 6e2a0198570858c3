#include "controls/choice/ComboBox.h"

#include "graphics/skin/Cursor.h"
#include "layout/NamedAttributes.h"
#include "runtime/ScopeGuard.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "views/window/Window.h"

namespace Orvalo {
namespace {

// Unlike ShowWindow, this leaves the keyboard focus where it is.
void SetNativeVisibility(HWND window, UINT showOrHide)
{
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | showOrHide);
}

} // namespace

CComboBox::CComboBox(CView& supervisor, const PaneSetup& setup, const CFont& font, const ComboSetup& combo)
    : CChoiceControl(supervisor, setup, font), CTextEditing(combo.maxCharacters), mOptions(combo.options)
{
    CreateNativeList(WindowCategory::kComboBox, IsEditable() ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST,
                     mOptions.Has(kCombo_CustomItems), combo.maxItems);
    if (IsEditable())
        SubclassEditChild();
}

CComboBox::CComboBox(CView& supervisor, const UlaLayoutRecord& record)
    : CComboBox(supervisor, ReadPaneSetup(supervisor, record), ReadControlFontAttribute(record),
                {ReadComboOptionsAttribute(record, {}), ReadMaxItemsAttribute(record, kDefaultMaxItems),
                 ReadMaxCharactersAttribute(record, 0)})
{
}

void CComboBox::PrepareLayout(CContext& context, UlaLayoutRecord& record)
{
    SetDefaultChoiceSize(context, record, GetPadding(ReadComboOptionsAttribute(record, {})));
}

void CComboBox::SubclassEditChild()
{
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (!::GetComboBoxInfo(GetNativeWindow(), &parts) || !parts.hwndItem)
        return;
    mEditChild.emplace(parts.hwndItem,
                       [this](const NativeMessage& message) { return HandleEditChildMessage(message); });
    SendToEdit(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

// The text

void CComboBox::SetText(const CString& text, bool localize, bool now)
{
    if (!IsEditable())
        return;
    ReplaceText(localize ? Localized(text) : text);
    if (IsVisible())
        DrawExposedNow(now);
}

void CComboBox::ReplaceText(const CString& text)
{
    const ScopedValue replacing(mIsReplacingText, true);
    ::SetWindowTextW(GetNativeWindow(), text.ToStdWString().c_str());
    SelectAll();
}

uint32_t CComboBox::FindItemByText(const CString& text) const
{
    for (const Case matching : {Case::kSensitive, Case::kIgnore}) {
        for (uint32_t index = 1; index <= CountItems(); ++index) {
            if (IsItemSelectable(index) &&
                text.CompareCollated(GetItemText(index), matching, Diacritics::kSensitive) == 0)
                return index;
        }
    }
    return 0;
}

bool CComboBox::SyncSelectionFromText()
{
    if (!IsEditable())
        return false;
    const uint32_t old = GetSelectedIndex();
    StoreSelection(FindItemByText(GetText()));
    return GetSelectedIndex() != old;
}

bool CComboBox::CommitText()
{
    if (IsEditable())
        ReportText(kPhase_Committed);
    return true;
}

void CComboBox::ReportText(EValuePhase phase)
{
    const uint32_t old = GetSelectedIndex();
    const bool changed = SyncSelectionFromText();
    if (mIsReplacingText)
        return;
    const ViewRef self(this);
    SendPhase(phase);
    if (self && changed)
        SendValueMessage({.startIndex = old, .oldIndex = old, .newIndex = GetSelectedIndex()});
}

void CComboBox::OnActivated()
{
    CChoiceControl::OnActivated();
    if (IsTarget())
        SetEditing(true);
}

void CComboBox::OnDeactivated()
{
    CChoiceControl::OnDeactivated();
    SetEditing(false);
}

// The list

bool CComboBox::HandleCommandNotification(uint16_t code)
{
    if (code == CBN_DROPDOWN)
        mTextAtOpening = GetText();
    if (code != CBN_EDITCHANGE)
        return CChoiceControl::HandleCommandNotification(code);
    if (!IsDroppedDown())
        NotifyTextEdited();
    return false;
}

void CComboBox::RevertNativeSelection()
{
    // Selecting nothing natively wipes the field, which may hold a text of the user's own.
    const CString text = IsDroppedDown() ? mTextAtOpening : GetText();
    CChoiceControl::RevertNativeSelection();
    if (GetSelectedIndex() == 0 && text.IsNotEmpty())
        ReplaceText(text);
}

std::optional<LRESULT> CComboBox::DrawItem(const DRAWITEMSTRUCT& request)
{
    if (IsEditable() && !FindDrawnItem(request))
        return std::nullopt;
    return CChoiceControl::DrawItem(request);
}

// Keys

LRESULT CComboBox::HandleEditChildMessage(const NativeMessage& message)
{
    if (message.id >= WM_KEYDOWN && message.id <= WM_DEADCHAR)
        return OnEditChildKey(message);
    if (message.id >= WM_SYSKEYDOWN && message.id <= WM_SYSDEADCHAR)
        return OnEditChildSystemKey(message);
    // clang-format off
    switch (message.id) {
    case WM_SETCURSOR: return OnEditChildSetCursor(message);
    case WM_SETFOCUS:  return OnEditChildSetFocus(message);
    case WM_KILLFOCUS: return OnEditChildKillFocus(message);
    default:           return OnEditChildOtherMessage(message);
    }
    // clang-format on
}

LRESULT CComboBox::OnEditChildKey(const NativeMessage& message)
{
    mKeyIsForList = IsKeyForOpenList(message);
    const ViewRef self(this);
    const KeyRoute route = RouteKey(CKeyboardMessage(message.id, message.wParam, message.lParam));
    if (!self || route == KeyRoute::kConsumed)
        return 0;
    if (route == KeyRoute::kToWindow)
        return CSystemControl::OnNativeKey(message);
    CWindow::ResetKeyRepeatTracking();
    return CallEditChildProc(message);
}

std::optional<KeyRoute> CComboBox::HandleEditKey(const CKeyboardMessage& key)
{
    if (key.GetCode() != Ids::kKeyChar)
        return CTextEditing::HandleEditKey(key);
    // Either key closes an open list, and does no more.
    if (key.IsEnter())
        return mKeyIsForList ? KeyRoute::kToEdit : HandleEnter();
    if (key.IsEscape())
        return mKeyIsForList ? KeyRoute::kToEdit : KeyRoute::kToWindow;
    return std::nullopt;
}

KeyRoute CComboBox::HandleEnter()
{
    const ViewRef self(this);
    return CommitText() && self && !SendEnterCommand() ? KeyRoute::kToWindow : KeyRoute::kConsumed;
}

// Size and look

CPoint CComboBox::GetPreferredSize() const
{
    return GetContext() ? MeasureFor(kSampleText, GetPadding(mOptions)) : CPoint();
}

void CComboBox::MoveNativeWindow()
{
    if (IsVisible())
        SetNativeVisibility(GetNativeWindow(), SWP_HIDEWINDOW);
    CChoiceControl::MoveNativeWindow();
    FitFieldToFrame();
    if (IsVisible())
        SetNativeVisibility(GetNativeWindow(), SWP_SHOWWINDOW);
}

void CComboBox::DrawContent(const CDrawRequest& request)
{
    // The native control picks its own height, which may leave a strip of the pane.
    RECT client{};
    ::GetClientRect(GetNativeWindow(), &client);
    if (const CRect strip = GetImage().Inset({.top = client.bottom}); !strip.IsEmpty())
        DrawSupervisorBehind({request, request.region & strip});
    CChoiceControl::DrawContent(request);
}

void CComboBox::AdjustCursor(const InputEvent& event)
{
    const bool overText = IsEditable() && IsLive() && !IsDroppedDown() && GetFieldContentRect().Contains(event.point);
    (overText ? GetIBeamCursor() : GetArrowCursor()).Set();
}

} // namespace Orvalo
