#include "controls/fields/EditNumber.h"

#include "layout/NamedAttributes.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/text/NumberText.h"
#include "views/desktop/MessageBoxAlert.h"
#include "views/window/Window.h"

#include <utility>

namespace Orvalo {
namespace {

constexpr char kOutOfRangeTitle[] = "$$$/Orvalo/Alert/OutOfRange/Title=Out of Range";
constexpr char kOutOfRangeMessage[] =
    "$$$/Orvalo/Alert/OutOfRange/Message=A value between ^0 and ^1 is^rrequired. Closest value inserted.";

EditSetup WithSingleLine(EditSetup edit)
{
    edit.options.Clear(kEdit_MultiLine);
    return edit;
}

// The sign counts towards the width, and stays in front of the zeros.
CString FormatInteger(double value, int32_t width)
{
    CString text = RealToString(value, 0, RealFormat::kFixed);
    CStringIterator digits = text.begin();
    if (*digits == U'-')
        ++digits;
    if (const int32_t missing = width - static_cast<int32_t>(text.GetLength()); missing > 0)
        text.InsertRepeatedChar(digits, U'0', static_cast<uint32_t>(missing));
    return text;
}

} // namespace

NumberSetup ReadNumberSetup(const UlaLayoutRecord& record)
{
    const NumberSetup defaults;
    return {
        .value = ReadNumberValueAttribute(record, defaults.value),
        .minimum = ReadNumberMinimumAttribute(record, defaults.minimum),
        .maximum = ReadNumberMaximumAttribute(record, defaults.maximum),
        .format = ReadNumberFormatAttribute(record),
        .decimalDigits = ReadDecimalDigitsAttribute(record, defaults.decimalDigits),
        .increments = ReadIncrements(record),
    };
}

CEditNumber::CEditNumber(CView& supervisor, const PaneSetup& setup, const EditSetup& edit, const NumberSetup& number)
    : CEditString(supervisor, setup, WithSingleLine(edit)), mNumber(number)
{
    SetRejectedToWindow(true);
    SetValue(number.value);
}

CEditNumber::CEditNumber(CView& supervisor, const UlaLayoutRecord& record)
    : CEditNumber(supervisor, ReadPaneSetup(supervisor, record), ReadEditSetup(record), ReadNumberSetup(record))
{
}

// The value

void CEditNumber::SetValue(double value)
{
    mNumber.value = ClampToRange(value, GetMinimum(), GetMaximum());
    SetText(mBlank ? CString() : ComposeText());
}

void CEditNumber::SetRange(double minimum, double maximum)
{
    if (minimum != GetMinimum() || maximum != GetMaximum())
        SetValues(GetValue(), minimum, maximum);
}

void CEditNumber::SetValues(double value, double minimum, double maximum)
{
    mNumber.minimum = minimum;
    mNumber.maximum = maximum;
    SetValue(value);
}

double CEditNumber::GetTextValue() const
{
    if (mBlank)
        return GetValue();
    const CString text = GetText();
    const std::optional<double> parsed = mParseFunction ? mParseFunction(*this, text) : std::nullopt;
    return parsed ? *parsed : ParseNumber(text);
}

double CEditNumber::TakeValueFromText()
{
    return mNumber.value = ClampToRange(GetTextValue(), GetMinimum(), GetMaximum());
}

void CEditNumber::SetBlank(bool blank)
{
    if (std::exchange(mBlank, blank) == blank)
        return;

    const ViewRef self(this);
    if (CWindow* window = GetViewWindow(*this); window && blank && IsTarget())
        window->BecomeTarget();
    if (!self)
        return;
    SetTargetOptions(true, true, !blank);
    SetValue(GetValue());
}

void CEditNumber::RevealValue()
{
    if (!mBlank)
        return;
    SetBlank(false);
    UpdateAlias();
    SendNumber(*this, kPhase_Changed, GetValue(), GetValue());
}

void CEditNumber::OnPrimaryDown(const MouseEvent&)
{
    if (IsEnabled() && IsActive())
        RevealValue();
}

void CEditNumber::OnTargetGained()
{
    const ViewRef self(this);
    CEditString::OnTargetGained();
    if (self)
        RevealValue();
}

// The format

void CEditNumber::SetFormatOption(NumberFormatOption option, bool on)
{
    if (HasFormat(option) == on)
        return;
    mNumber.format.Set(option, on);
    SetValue(GetTextValue());
}

void CEditNumber::SetDecimalDigits(int32_t digits)
{
    if (std::exchange(mNumber.decimalDigits, digits) != digits)
        SetValue(GetTextValue());
}

CString CEditNumber::ComposeText() const
{
    const std::optional<CString> formatted = mFormatFunction ? mFormatFunction(*this, GetValue()) : std::nullopt;
    return formatted ? *formatted : FormatNumber(GetValue());
}

CString CEditNumber::FormatNumber(double value) const
{
    const int32_t digits = mNumber.decimalDigits;
    const RealFormat decimals = HasFormat(kNumber_FixedDecimal) ? RealFormat::kFixed : RealFormat::kTrimmed;
    const CString text = HasFormat(kNumber_Decimal) ? RealToString(value, digits, decimals)
                                                    : FormatInteger(value, HasFormat(kNumber_PadInteger) ? digits : 0);
    return HasFormat(kNumber_ShowPlus) && value > 0 ? "+" + text : text;
}

double CEditNumber::ParseNumber(const CString& text) const
{
    return StringToReal(text);
}

// Typing

bool CEditNumber::IsAcceptedChar(const CKeyboardMessage& key) const
{
    if (!CEditString::IsAcceptedChar(key))
        return false;
    const KeyboardChar& typed = key.GetKey();
    if (typed.IsDecimalPoint())
        return HasFormat(kNumber_Decimal);
    if (typed.character == U'+')
        return HasFormat(kNumber_ShowPlus) && GetMaximum() >= 0;
    if (typed.character == U'-')
        return GetMinimum() < 0;
    return typed.IsControlChar() || typed.IsDigit() || typed.IsArrow();
}

void CEditNumber::NotifyTextEdited()
{
    if (IsQuiet() || !GetId())
        return;
    const double oldValue = GetValue();
    if (TakeValueFromText() != oldValue)
        SendNumber(*this, kPhase_Edited, GetValue(), oldValue);
}

void CEditNumber::SelectContents()
{
    SetValue(GetTextValue());
    SelectAll();
}

bool CEditNumber::CommitText()
{
    const double typed = GetTextValue();
    SetValue(typed);
    if (IsQuiet())
        return true;

    const ViewRef self(this);
    const bool accepted = IsInRange(typed) || !ShowOutOfRangeAlert();
    if (self)
        SendNumber(*this, kPhase_Committed, GetValue(), GetValue());
    return accepted;
}

bool CEditNumber::CanResignTarget(bool force)
{
    const double typed = GetTextValue();
    if (IsInRange(typed))
        return true;
    SetValue(typed);
    return force || !ShowOutOfRangeAlert();
}

bool CEditNumber::ShowOutOfRangeAlert()
{
    if (HasOption(kEdit_NoRangeAlert) || !MayAlert())
        return false;

    const CString processName = CProcess::GetCurrent()->GetProcessName();
    // The alert deactivates the window, which would commit the field once more.
    const QuietScope quiet(*this);
    RunMessageBoxAlert({
        .title = processName.IsEmpty() ? kOutOfRangeTitle : processName,
        .message = Localized(kOutOfRangeMessage, FormatNumber(GetMinimum()), FormatNumber(GetMaximum())),
        .icon = AlertIcon::kError,
        .owner = FindAlertOwner(),
    });
    return true;
}

HWND CEditNumber::FindAlertOwner() const
{
    HWND owner = GetWindowHandle();
    for (const CWindow* window = GetViewWindow(*this); window && (window->IsPopup() || window->IsFloating());
         window = window->GetOwnerWindow())
        owner = window->GetOwnerHandle();
    return owner;
}

// Stepping

double CEditNumber::ComputeStep(double value, double delta) const
{
    if (!HasFormat(kNumber_WrapAround))
        return ClampToRange(value + delta, GetMinimum(), GetMaximum());
    const auto [low, high] = std::minmax(mNumber.minimum, mNumber.maximum);
    return low < high ? WrapIntoRange(value + delta, low, high) : low;
}

void CEditNumber::StepBy(double delta)
{
    const double oldValue = GetValue();
    const double newValue = ComputeStep(oldValue, delta);
    if (newValue == oldValue)
        return;
    SetValue(newValue);
    if (IsVisible())
        UpdateExposed();
    SendNumber(*this, kPhase_Nudged, GetValue(), oldValue);
}

std::optional<KeyRoute> CEditNumber::HandleEditKey(const CKeyboardMessage& key)
{
    if (key.GetCode() != Ids::kKeyDown || !key.GetKey().IsUpOrDownArrow())
        return CEditString::HandleEditKey(key);
    const double step = GetIncrements().For(key.GetModifiers());
    key.IsKeyDown(kKey_Up) ? StepBy(step) : StepDown(step);
    return KeyRoute::kConsumed;
}

void CEditNumber::Scrub(const InputEvent& event, int32_t steps, EValuePhase phase)
{
    ScrubStep(event, steps, phase, true);
}

void CEditNumber::ScrubStep(const InputEvent& event, int32_t steps, EValuePhase phase, bool takeTarget)
{
    if (phase != kPhase_Tracking && phase != kPhase_TrackEnd)
        mScrubStartValue = GetValue();

    const ViewRef self(this);
    if (takeTarget && IsBullseye() && !IsTarget() && !(BecomeTargetAndSelect() && self))
        return;

    if (phase == kPhase_TrackStart)
        SendNumber(*this, event, phase, GetValue(), GetValue(), GetValue());
    else if (phase == kPhase_TrackEnd)
        EndScrub(event);
    else
        MoveScrub(event, steps, phase);
}

void CEditNumber::MoveScrub(const InputEvent& event, int32_t steps, EValuePhase phase)
{
    const double oldValue = GetValue();
    const double newValue = ComputeStep(oldValue, steps * GetIncrements().For(event.modifiers));
    if (newValue != oldValue) {
        SetValue(newValue);
        if (IsVisible()) {
            SelectAll();
            UpdateExposed();
        }
    }
    SendNumber(*this, event, phase, GetValue(), oldValue, mScrubStartValue);
}

void CEditNumber::EndScrub(const InputEvent& event)
{
    const ViewRef self(this);
    const double value = GetValue();
    const double start = mScrubStartValue;
    SendNumber(*this, event, kPhase_TrackEnd, value, start, start);
    if (self && value != start)
        SendNumber(*this, event, kPhase_Changed, value, start, start);
}

} // namespace Orvalo
