#include "controls/labels/StaticText.h"

#include "graphics/skin/Cursor.h"
#include "graphics/skin/Theme.h"
#include "layout/NamedAttributes.h"
#include "views/tracking/ViewTracker.h"
#include "views/window/Window.h"

#include <utility>

namespace Orvalo {
namespace {

constexpr int32_t kSideMargin = 1;
// A wrapped text is measured at the usual width when its own is unknown, or too narrow to mean anything.
constexpr int32_t kUsualWrapWidth = 256;
constexpr int32_t kNarrowestWrapWidth = 17;

LabelSetup ReadLabelSetup(const UlaLayoutRecord& record)
{
    return {
        .text = ReadTextAttribute(record),
        .font = ReadTextFontAttribute(record),
        .alignX = ReadTextAlignXAttribute(record, kAlign_Default),
        .alignY = ReadTextAlignYAttribute(record, kAlign_Default),
        .trim = ReadTextTrimAttribute(record, kTrim_None),
        .options = ReadStaticOptionsAttribute(record),
        .hotkeyId = ReadIdAttribute(record, "hotkey_id"),
        .scrubId = ReadIdAttribute(record, "scrub_id"),
    };
}

TextOptions GetLayoutOptions(const LabelSetup& label)
{
    return TextOptions()
        .With(TextOption::kMnemonics, static_cast<bool>(label.hotkeyId))
        .With(TextOption::kWrap, label.options.Has(kStatic_Wrap));
}

// With the margins, and at least a line high. The width counts only for a label that wraps.
CPoint MeasureLabel(CSystemPort& port, const LabelSetup& label, int32_t wrapWidth)
{
    const TextOptions options = GetLayoutOptions(label);
    const CPoint text = options.Has(TextOption::kWrap)
                            ? port.MeasureTextSizeWithFont(label.text, label.font, wrapWidth, options)
                            : CPoint{port.MeasureTextWidthWithFont(label.text, label.font, options), 0};
    return {text.x + 2 * kSideMargin, std::max(text.y, port.GetFontMetricsWithFont(label.font).LineHeight())};
}

CPoint MeasureForLayout(CSystemPort& port, const LabelSetup& label, std::optional<int32_t> width)
{
    if (!width)
        return MeasureLabel(port, label, kUsualWrapWidth);
    const FontMetrics metrics = port.GetFontMetricsWithFont(label.font);
    const int32_t room = *width - 2 * kSideMargin;
    return room > 2 * metrics.widestCharacter ? MeasureLabel(port, label, room) : CPoint{*width, metrics.LineHeight()};
}

} // namespace

CStaticText::CStaticText(CView& supervisor, const PaneSetup& setup, const LabelSetup& label)
    : CPane(supervisor, setup.With(kView_InvalidOnActivate)), mLabel(label)
{
    mLabel.text.Localize();
    UpdateKeyCommand();
}

CStaticText::CStaticText(CView& supervisor, const UlaLayoutRecord& record)
    : CStaticText(supervisor, ReadPaneSetup(supervisor, record), ReadLabelSetup(record))
{
}

void CStaticText::PrepareLayout(CContext& context, UlaLayoutRecord& record)
{
    LabelSetup label = ReadLabelSetup(record);
    label.text.Localize();
    const CPoint padding{ReadPadWidthAttribute(record), ReadPadHeightAttribute(record)};
    SetDefaultSize(record, MeasureForLayout(context.GetPort(), label, record.width) + padding);
}

CPoint CStaticText::GetMinimumSize() const
{
    if (!mMinimumSize && GetContext()) {
        const int32_t room = GetTextRect().Width();
        mMinimumSize = MeasureLabel(GetPort(), mLabel, room >= kNarrowestWrapWidth ? room : kUsualWrapWidth);
    }
    return mMinimumSize.value_or(CPoint{});
}

// Setters

void CStaticText::SetText(const CString& text, bool now)
{
    mLabel.text = Localized(text);
    if (mLabel.hotkeyId)
        UpdateKeyCommand();
    LayoutChanged(now);
}

void CStaticText::SetTextFont(const CFont& font, bool now)
{
    mLabel.font = font;
    LayoutChanged(now);
}

void CStaticText::SetAlignX(TextAlign align, bool now)
{
    if (std::exchange(mLabel.alignX, align) != align)
        LayoutChanged(now);
}

void CStaticText::SetAlignY(TextAlign align, bool now)
{
    if (std::exchange(mLabel.alignY, align) != align)
        LayoutChanged(now);
}

void CStaticText::SetTrim(TextTrim trim, bool now)
{
    if (std::exchange(mLabel.trim, trim) != trim)
        DrawExposedNow(now);
}

void CStaticText::SetHotkeyId(CObjID id, bool now)
{
    mLabel.hotkeyId = id;
    UpdateKeyCommand();
    LayoutChanged(now);
}

void CStaticText::SetScrubId(CObjID id, bool now)
{
    mLabel.scrubId = id;
    DrawExposedNow(now);
}

void CStaticText::SetWrap(bool wrap, bool now)
{
    mLabel.options.Set(kStatic_Wrap, wrap);
    LayoutChanged(now);
}

void CStaticText::SetGroupTitle(bool groupTitle, bool now)
{
    mLabel.options.Set(kStatic_GroupTitle, groupTitle);
    DrawExposedNow(now);
}

void CStaticText::UpdateKeyCommand()
{
    SetKeyCommand(mLabel.hotkeyId ? mLabel.text.GetMnemonicChar() : 0);
}

void CStaticText::LayoutChanged(bool now)
{
    mMinimumSize.reset();
    DrawExposedNow(now);
}

// Drawing

CRect CStaticText::GetTextRect() const
{
    return GetImage().Inset(kSideMargin, 0);
}

CFont CStaticText::GetDrawingFont() const
{
    CFont font = mLabel.font;
    if (!mLabel.options.Has(kStatic_GroupTitle))
        return font;
    if (const CThemeHandle theme(GetWindowHandle(), VSCLASS_BUTTON); theme.IsOpen())
        font.SetColor(theme.GetColor(BP_GROUPBOX, GBS_NORMAL, TMT_TEXTCOLOR, font.GetColor()));
    return font;
}

TextOptions CStaticText::GetDrawingOptions() const
{
    const CWindow* window = GetViewWindow(*this);
    return GetLayoutOptions(mLabel)
        .With(TextOption::kDisabled, !IsActive() || !IsEnabled())
        .With(TextOption::kHideMnemonics, !window || !window->ShowsKeyboardAccelerators());
}

void CStaticText::DrawContent(const CDrawRequest& request)
{
    CSystemPort& port = request.port;
    if (UsesDrawBuffer()) {
        ApplyBackground();
        port.EraseRegion(request.region);
    } else {
        DrawSupervisorBehind(request);
    }

    const CRect rect = GetTextRect();
    const CFont font = GetDrawingFont();
    const TextOptions options = GetDrawingOptions();
    if (options.Has(TextOption::kWrap))
        return port.DrawTextBlockWithFont(mLabel.text, rect, font, mLabel.alignX, options);

    const CString text = mLabel.trim == kTrim_None
                             ? mLabel.text
                             : port.TruncateTextWithFont(mLabel.text, font, rect.Width(), mLabel.trim, options);
    port.DrawTextInRectWithFont(text, rect, font, mLabel.alignX, mLabel.alignY, options);
}

// The control that the label names

CPane* CStaticText::FindNamedPane(CObjID id) const
{
    if (!id || !GetSupervisor())
        return nullptr;
    auto* ancestor = dynamic_cast<CPane*>(FindAncestorById(id));
    return ancestor ? ancestor : GetSupervisor()->FindDescendantById(id);
}

bool CStaticText::DoKeyCommand()
{
    CPane* target = FindHotkeyTarget();
    return target && target != this && target->DoKeyCommand();
}

bool CStaticText::CanScrubTarget() const
{
    const CPane* target = FindScrubTarget();
    return target && target->IsResponsive() && target->CanScrub();
}

void CStaticText::ScrubTarget(const InputEvent& event, int32_t distance, EValuePhase phase)
{
    if (CPane* target = FindScrubTarget())
        target->Scrub(event, distance, phase);
}

void CStaticText::AdjustCursor(const InputEvent&)
{
    (IsScrubbable() ? GetPointingHandCursor() : GetArrowCursor()).Set();
}

void CStaticText::OnPrimaryDown(const MouseEvent& event)
{
    if (IsScrubbable())
        CViewTracker(*this, HasTrackedFlag() ? kTrack_StillDown : kTrack_NoOptions).Track(event);
}

bool CStaticText::TrackStart(CTracker& tracker)
{
    ScrubTarget(tracker.GetPressEvent(), 0, kPhase_TrackStart);
    return true;
}

bool CStaticText::TrackMove(CTracker& tracker, bool, bool modifiersChanged)
{
    const InputEvent& event = tracker.GetCurrentEvent();
    const int32_t distance = event.point.x - tracker.GetPreviousEvent().point.x;
    if (distance != 0 || modifiersChanged)
        ScrubTarget(event, distance, kPhase_Tracking);
    return true;
}

bool CStaticText::TrackStillDown(CTracker&, double)
{
    if (CPane* target = FindScrubTarget())
        target->PassValueToParent(CValueMessage(this, GetId(), kPhase_StillDown));
    return true;
}

void CStaticText::TrackEnd(CTracker& tracker, bool)
{
    ScrubTarget(tracker.GetCurrentEvent(), 0, kPhase_TrackEnd);
}

} // namespace Orvalo
