/*
 * Runs a text field on a native EDIT window: creates it, sets its text, routes keys and commands,
 * and fits the frame to the text. Changes arrive in HandleCommandNotification, which grows the
 * field and then reports the edit. Keys arrive in OnNativeKey, where the route decides who gets
 * them. Setting text and committing run in a QuietScope, whose shared flag holds back edit reports
 * and nested commits. Handlers and messages may destroy the field, so code that goes on after them
 * tests a ViewRef first.
 */
#include "controls/fields/EditString.h"

#include "graphics/skin/Cursor.h"
#include "graphics/skin/DrawTools.h"
#include "layout/NamedAttributes.h"
#include "runtime/ScopeGuard.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"
#include "views/tree/SizeBox.h"
#include "views/window/Window.h"

#include <utility>

namespace Orvalo {
namespace {

// Between the text and each side of the native window's client area.
constexpr int32_t kTextMargin = 1;
// What a growing field keeps free after its text.
constexpr int32_t kCaretRoom = 4;
// Ordered raises any smaller minimum width to this.
constexpr int32_t kNarrowestText = 3;

CInsets GetFramePad(const EditSetup& edit)
{
    return edit.options.Has(kEdit_NoFrame) ? CInsets{} : CEditString::kFrameInsets;
}

// The least that a field adds to the size of its text.
CPoint GetFrameSpacing(const EditSetup& edit)
{
    return GetFramePad(edit).Total() + CInsets::All(kTextMargin).Total();
}

DWORD GetNativeStyle(const EditSetup& edit)
{
    const auto when = [](bool condition, DWORD style) { return condition ? style : 0; };
    // Without ES_AUTOHSCROLL a multi-line EDIT wraps its lines at the window's edge, which growing
    // in height depends on. The scroll bar option has no effect on a single line.
    const bool multiLine = edit.options.Has(kEdit_MultiLine);
    return (multiLine ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL) |
           when(multiLine && edit.options.Has(kEdit_CanScroll), WS_VSCROLL) |
           when(edit.alignX == kAlign_Center, ES_CENTER) | when(edit.alignX == kAlign_Right, ES_RIGHT) |
           when(edit.options.Has(kEdit_ReadOnly), ES_READONLY) | when(edit.options.Has(kEdit_Password), ES_PASSWORD);
}

GrowLimits Ordered(GrowLimits limits, int32_t extraWidth = 0)
{
    // Each minimum is settled before its maximum is raised to it, since std::clamp needs its
    // bounds in order. Widths of 0 and 0 with an extra 4 become 7 and 7.
    limits.minWidth = std::max(limits.minWidth, kNarrowestText) + extraWidth;
    limits.maxWidth = std::max(limits.maxWidth, limits.minWidth);
    limits.minLines = std::max(limits.minLines, 1);
    limits.maxLines = std::max(limits.maxLines, limits.minLines);
    return limits;
}

// The part of a change in length that moves the frame's left or top edge: none, half, or all of it.
int32_t GetLeadingShare(AnchorPosition anchor, CAxis axis, int32_t change)
{
    constexpr int32_t kAnchorsInRow = 3;
    if (anchor < kPos_TopLeft || anchor > kPos_BottomRight)
        return 0;
    // This needs the nine anchors numbered row by row from 0 at the top left, so that the
    // remainder is the column and the quotient the row, each 0 to 2. A change of 10 moves the left
    // edge by 0, 5 or 10 for columns 0, 1 and 2. An odd change of 5 gives 2 at the centre.
    return change * axis.Along({anchor % kAnchorsInRow, anchor / kAnchorsInRow}) / 2;
}

// The left and top edges win where the rectangle is too large.
CRect MovedInside(const CRect& rect, const CRect& bounds)
{
    return CRect::At({std::max(std::min(rect.left, bounds.right - rect.Width()), bounds.left),
                      std::max(std::min(rect.top, bounds.bottom - rect.Height()), bounds.top)},
                     rect.Size());
}

} // namespace

EditSetup ReadEditSetup(const UlaLayoutRecord& record)
{
    const EditSetup defaults;
    return {
        .options = ReadTextOptionsAttribute(record),
        .font = ReadTextFontAttribute(record),
        .alignX = ReadTextAlignXAttribute(record, defaults.alignX),
        .maxCharacters = ReadMaxCharactersAttribute(record),
        .whiteSpace = ReadWhiteSpaceAttributes(record, defaults.whiteSpace),
        .grow = {ReadGrowAnchorAttribute(record, defaults.grow.anchor),
                 ReadMinGrowWidthAttribute(record, defaults.grow.minWidth),
                 ReadMaxGrowWidthAttribute(record, defaults.grow.maxWidth),
                 ReadMinGrowLinesAttribute(record, defaults.grow.minLines),
                 ReadMaxGrowLinesAttribute(record, defaults.grow.maxLines)},
    };
}

CPoint MeasureField(CSystemPort& port, const UlaLayoutRecord& record, const EditSetup& edit)
{
    const FontMetrics metrics = port.GetFontMetricsWithFont(edit.font);
    const int32_t digit = port.MeasureTextWidthWithFont("0", edit.font);
    // The largest request wins, and one digit is the least. With digits 7 wide, a width of 20 and
    // 4 digits give 28.
    const int32_t width = std::max({ReadTextWidthAttribute(record), digit, digit * ReadTextDigitsAttribute(record),
                                    metrics.averageCharacter * ReadTextCharactersAttribute(record)});
    const int32_t height = metrics.LineHeight() * std::max(ReadTextLinesAttribute(record), 1);
    return CPoint{width + 2 * kTextMargin, height} + edit.whiteSpace.Total() + GetFramePad(edit).Total();
}

CEditString::CEditString(CView& supervisor, const PaneSetup& setup, const EditSetup& edit)
    : CSystemControl(supervisor, setup.With(kView_TabStop), edit.font), CTextEditing(edit.maxCharacters), mEdit(edit)
{
    SetEscapeToWindow(true);
    // The native window has to exist before Grow, which returns at once without one.
    CreateEditWindow();
    Grow();
}

CEditString::CEditString(CView& supervisor, const UlaLayoutRecord& record)
    : CEditString(supervisor, ReadPaneSetup(supervisor, record), ReadEditSetup(record))
{
}

void CEditString::PrepareLayout(CContext& context, UlaLayoutRecord& record)
{
    const CPoint pad{ReadPadWidthAttribute(record), ReadPadHeightAttribute(record)};
    SetDefaultSize(record, MeasureField(context.GetWindowPort(), record, ReadEditSetup(record)) + pad);
}

void CEditString::CreateEditWindow()
{
    CreateNativeWindow({
        .className = L"EDIT",
        .code = GetWindowKindCode(WindowCategory::kControl),
        .style = GetNativeStyle(mEdit),
        .extendedStyle = HasOption(kEdit_NoFrame) ? 0u : WS_EX_CLIENTEDGE,
    });
    SendNative(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(kTextMargin, kTextMargin));

    // The client area leaves out the frame and the scroll bar, under which no text must be laid out.
    RECT textArea{};
    ::GetClientRect(GetNativeWindow(), &textArea);
    ::InflateRect(&textArea, -kTextMargin, 0);
    // Windows heeds this message in multi-line edits alone; a single line relies on the margins
    // set above.
    SendNative(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&textArea));
}

// The earlier state is kept, so scopes can nest: when a commit handler calls SetText, the end of
// the inner scope leaves the field quiet for the rest of the commit.
CEditString::QuietScope::QuietScope(CEditString& field) : mField(&field), mWasQuiet(std::exchange(field.mQuiet, true))
{
}

CEditString::QuietScope::~QuietScope()
{
    // The field may be destroyed while the scope is open, for instance by a commit handler.
    if (mField)
        mField->mQuiet = mWasQuiet;
}

// The text

void CEditString::SetText(const CString& text, bool localize)
{
    // The comparison uses the localized text, which is what the window holds. Sending equal text
    // again would lose the caret position and the undo state for nothing.
    const CString shown = localize ? Localized(text) : text;
    if (shown == GetText())
        return;
    // A single-line EDIT answers WM_SETTEXT with EN_CHANGE, which must not be reported as typing.
    // A multi-line one sends no EN_CHANGE for it, so the field has to be grown here explicitly.
    const QuietScope quiet(*this);
    SendNative(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.ToStdWString().c_str()));
    Grow();
}

int32_t CEditString::GetLineCount() const
{
    return IsMultiLine() ? std::max(static_cast<int32_t>(SendNative(EM_GETLINECOUNT)), 1) : 1;
}

void CEditString::Undo()
{
    if (SendNative(EM_CANUNDO))
        SendNative(EM_UNDO);
}

// Editing

bool CEditString::HandleCommandNotification(uint16_t code)
{
    // The native window can take the focus by itself, as on a click, and the field then has to
    // become the target as well.
    if (code == EN_SETFOCUS) {
        BecomeTarget(true);
    } else if (code == EN_CHANGE) {
        // Growing comes first, so that whoever hears of the edit finds the new frame. It happens
        // in a quiet field too, where the report is held back.
        Grow();
        NotifyTextEdited();
    }
    return false;
}

void CEditString::NotifyTextEdited()
{
    if (!IsQuiet())
        SendPhase(kPhase_Edited);
}

bool CEditString::MayAlert() const
{
    return CProcess::GetCurrent()->IsActive() && IsResponsive();
}

bool CEditString::CommitText()
{
    // An alert shown by the handler can move the focus and so ask for another commit. That one
    // answers true without calling the handler again.
    if (IsQuiet())
        return true;

    const ViewRef self(this);
    const QuietScope quiet(*this);
    // A copy, since the handler may replace itself.
    if (const CommitHandler handler = mCommitHandler; handler && !handler(*this, MayAlert()))
        return false;
    // The handler may accept the text and destroy the field. Nothing is sent then, but the commit
    // still counts as done.
    if (self)
        SendPhase(kPhase_Committed);
    return true;
}

void CEditString::OnTargetGained()
{
    // In an inactive window editing waits for OnActivated.
    if (!IsActive())
        return;
    const ViewRef self(this);
    SetEditing(true);
    if (self)
        SelectContents();
}

void CEditString::ResumeEditing()
{
    // Enabling and activating can come in either order, so each checks for both. Unlike
    // OnTargetGained, this does not select the contents.
    if (IsTarget() && IsEnabled() && IsActive())
        SetEditing(true);
}

void CEditString::OnEnabled()
{
    CSystemControl::OnEnabled();
    ResumeEditing();
}

void CEditString::OnActivated()
{
    CSystemControl::OnActivated();
    ResumeEditing();
}

void CEditString::OnDisabled()
{
    CSystemControl::OnDisabled();
    SetEditing(false);
}

void CEditString::OnDeactivated()
{
    CSystemControl::OnDeactivated();
    SetEditing(false);
}

// Keys and commands

LRESULT CEditString::OnNativeKey(const NativeMessage& message)
{
    // Routing a key can commit the text and so destroy the field, which is why self is tested
    // before anything else is used.
    const ViewRef self(this);
    const KeyRoute route = RouteKey(CKeyboardMessage(message.id, message.wParam, message.lParam));
    if (!self || route == KeyRoute::kConsumed) {
        CWindow::ResetKeyRepeatTracking();
        return 0;
    }
    return route == KeyRoute::kToEdit ? PassKeyToChild(message) : CSystemControl::OnNativeKey(message);
}

std::optional<KeyRoute> CEditString::HandleEditKey(const CKeyboardMessage& key)
{
    if (key.GetCode() == Ids::kKeyChar && key.IsEnter()) {
        // The '\r' of a multi-line field gets no route here, unless kEdit_ReturnIsEnter is set. An
        // Enter that is not '\r' commits even there.
        const bool breaksLine = key.IsCharacter(U'\r') && IsMultiLine() && !HasOption(kEdit_ReturnIsEnter);
        return breaksLine ? std::optional<KeyRoute>() : HandleEnter();
    }
    return HandleFunctionKey(key) ? KeyRoute::kConsumed : CTextEditing::HandleEditKey(key);
}

KeyRoute CEditString::HandleEnter()
{
    const ViewRef self(this);
    // The order matters: a refused commit, a destroyed field or an Enter command that was taken
    // each ends the key here. It goes on to the window when the commit succeeds, the field
    // survives and no command was taken.
    return CommitText() && self && !SendEnterCommand() ? KeyRoute::kToWindow : KeyRoute::kConsumed;
}

bool CEditString::HandleFunctionKey(const CKeyboardMessage& key)
{
    // Once one of the three keys matches, it counts as consumed even if there was nothing to cut,
    // copy or paste.
    if (HasOption(kEdit_IgnoreFKeys))
        return false;
    if (key.IsKeyDown(kKey_F2))
        Cut();
    else if (key.IsKeyDown(kKey_F3))
        Copy();
    else if (key.IsKeyDown(kKey_F4))
        Paste();
    else
        return false;
    return true;
}

// With Ctrl, Left and Right move by words.
bool CEditString::IsShortcut(const CKeyboardMessage& key) const
{
    return CTextEditing::IsShortcut(key) && !key.GetKey().IsLeftOrRightArrow();
}

bool CEditString::DoCommand(const CCommandMessage& message)
{
    if (message.GetCode() != Ids::kUndoCommand || !IsEditing() || !CanUndo())
        return CTextEditing::DoCommand(message);
    Undo();
    return true;
}

bool CEditString::DoMenu(const CMenuMessage& message)
{
    const bool isUndo = message.GetCode() == Ids::kUndoCommand;
    const bool isRedo = message.GetCode() == Ids::kRedoCommand;
    if (!(isUndo || isRedo) || !IsEditing() || !CanUndo())
        return CTextEditing::DoMenu(message);
    // Undo is enabled and Redo disabled, as the field has no redo.
    message.SetItemEnabled(isUndo);
    return true;
}

// The look

ViewBackground CEditString::GetBackgroundFill() const
{
    return {GetDrawTools().GetWindowFill()};
}

void CEditString::AdjustCursor(const InputEvent& event)
{
    const bool overScrollBar =
        HasOption(kEdit_CanScroll) && event.point.x >= GetImage().right - GetScrollBarThickness();
    (IsEnabled() && IsActive() && !overScrollBar ? GetIBeamCursor() : GetArrowCursor()).Set();
}

CPoint CEditString::GetSizeFor(const CString& text) const
{
    // Without a context there is no port to measure with, so the answer is an empty size.
    if (!GetContext())
        return {};
    const CPoint textSize{GetPort().MeasureTextWidthWithFont(text, GetControlFont()) + 2 * kTextMargin,
                          GetPort().GetFontMetricsWithFont(GetControlFont()).LineHeight()};
    return textSize + GetFrameSpacing(mEdit);
}

// Growing

void CEditString::SetAutoGrow(bool on)
{
    // Turning this off leaves the frame at its present size, since Grow then does nothing.
    mEdit.options.Set(kEdit_AutoGrow, on);
    Grow();
}

void CEditString::SetGrowLimits(const GrowLimits& limits)
{
    // The limits are stored without the caret room. GrowWidth adds that to a copy at each use, so
    // it cannot pile up.
    mEdit.grow = Ordered(limits);
    Grow();
}

void CEditString::Grow()
{
    if (!GetNativeWindow() || !IsAutoGrow() || mGrowing)
        return;
    // Resizing can lead back into Grow, and the flag stops that. Width goes before height, because
    // the width decides where lines wrap and so how many there are.
    const ScopedValue growing(mGrowing, true);
    GrowWidth();
    if (IsMultiLine())
        GrowHeight();
}

CPoint CEditString::GetGrowSpacing() const
{
    // White space and text margin overlap instead of adding up: 6 of white space and 2 of margin
    // count as 6, beside the frame.
    const CPoint wanted = mEdit.whiteSpace.Total() + GetFramePad(mEdit).Total();
    const CPoint least = GetFrameSpacing(mEdit);
    return {std::max(wanted.x, least.x), std::max(wanted.y, least.y)};
}

void CEditString::GrowWidth()
{
    // Empty text measures 0 and falls back to the minimum. With limits of 30 and 200, a single
    // line of 50 gets 54, and one of 210 gets 200, before spacing is added.
    const GrowLimits limits = Ordered(mEdit.grow, IsMultiLine() ? kCaretRoom : 0);
    const CString text = GetText();
    const TextOptions wrap = IsMultiLine() ? TextOption::kWrap : TextOptions();
    const int32_t textWidth =
        text.IsEmpty()
            ? 0
            : GetPort().MeasureTextSizeWithFont(text, GetControlFont(), limits.maxWidth, wrap).x + kCaretRoom;

    const int32_t scrollBar = HasScrollBar() ? GetScrollBarThickness() + 1 : 0;
    const int32_t width = std::clamp(textWidth, limits.minWidth, limits.maxWidth) + GetGrowSpacing().x + scrollBar;
    if (width == GetFrameWidth())
        return;
    ResizeAroundAnchor(CAxis::Horizontal(), width);

    // The native window has scrolled to keep up with the caret, and only moving that to the start scrolls it back.
    if (!IsMultiLine() && textWidth <= limits.maxWidth) {
        // The user's selection is put back afterwards. Text wider than the limit skips this, as it
        // cannot be shown whole and has to stay scrolled to the caret.
        const TextSelection selection = GetSelection();
        SetSelection(0, 0);
        SendNative(EM_SCROLLCARET);
        SetSelection(selection.start, selection.end);
    }
}

void CEditString::GrowHeight()
{
    const GrowLimits limits = Ordered(mEdit.grow);
    // Seven lines with limits of 1 and 5 and a line height of 16 give 80, plus the spacing; the
    // other two lines are reached by scrolling.
    const int32_t lines = std::clamp(GetLineCount(), limits.minLines, limits.maxLines);
    const int32_t height = lines * GetPort().GetFontMetricsWithFont(GetControlFont()).LineHeight() + GetGrowSpacing().y;
    if (height != GetFrameHeight())
        ResizeAroundAnchor(CAxis::Vertical(), height);
}

void CEditString::ResizeAroundAnchor(CAxis axis, int32_t length)
{
    const CRect frame = GetFrame();
    // A frame at 50 that widens from 100 to 120 starts at 30 with a right-hand anchor, and at 40
    // with a centred one. Near the supervisor's edge the anchor gives way, since the frame is then
    // moved inside.
    const int32_t start = axis.Start(frame) - GetLeadingShare(mEdit.grow.anchor, axis, length - axis.Length(frame));
    SetFrame(MovedInside(axis.WithSpan(frame, start, start + length), GetSupervisor()->GetLocalFrame()));
}

} // namespace Orvalo
