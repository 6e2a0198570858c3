// A text field for a number in a range. It refuses what cannot be part of one, steps with the Up and Down keys and by
// scrubbing, and reports numbers. The text may stray from the range while the user types; the value never does.
#pragma once

#include "controls/fields/EditString.h"
#include "controls/sliders/NumberSteps.h"

namespace Orvalo {

struct NumberSetup {
    double value = 0;
    double minimum = INT32_MIN;
    double maximum = INT32_MAX;
    NumberFormat format{};
    int32_t decimalDigits = 2; // after the point, or else the width of a padded integer
    Increments increments{};
};

NumberSetup ReadNumberSetup(const UlaLayoutRecord& record);

class CEditNumber : public CEditString {
public:
    // Either leaves the work to the field's own rule by giving no answer.
    using FormatFunction = std::function<std::optional<CString>(const CEditNumber& field, double value)>;
    using ParseFunction = std::function<std::optional<double>(const CEditNumber& field, const CString& text)>;

    CEditNumber(CView& supervisor, const PaneSetup& setup, const EditSetup& edit, const NumberSetup& number);
    CEditNumber(CView& supervisor, const UlaLayoutRecord& record);

    // The value and its range. The setters rewrite the text, and send no message.

    double GetValue() const { return mNumber.value; }
    double GetMinimum() const { return mNumber.minimum; }
    double GetMaximum() const { return mNumber.maximum; }
    void SetValue(double value);
    void SetMinimum(double minimum) { SetRange(minimum, GetMaximum()); }
    void SetMaximum(double maximum) { SetRange(GetMinimum(), maximum); }
    void SetRange(double minimum, double maximum);
    void SetValues(double value, double minimum, double maximum);

    // What the text says, in range or not.
    double GetTextValue() const;
    // Makes the nearest allowed number the value, and leaves the text alone.
    double TakeValueFromText();

    // A blank field keeps its value without showing it, and Tab passes it by. A click brings the value back.
    bool IsBlank() const { return mBlank; }
    void SetBlank(bool blank);

    // The format

    void SetDecimal(bool on) { SetFormatOption(kNumber_Decimal, on); }
    void SetFixedDecimal(bool on) { SetFormatOption(kNumber_FixedDecimal, on); }
    void SetPadInteger(bool on) { SetFormatOption(kNumber_PadInteger, on); }
    void SetShowPlus(bool on) { SetFormatOption(kNumber_ShowPlus, on); }
    void SetDecimalDigits(int32_t digits);

    virtual CString FormatNumber(double value) const;
    virtual double ParseNumber(const CString& text) const;

    const FormatFunction& GetFormatFunction() const { return mFormatFunction; }
    void SetFormatFunction(FormatFunction function) { mFormatFunction = std::move(function); }
    void ClearFormatFunction() { mFormatFunction = nullptr; }
    const ParseFunction& GetParseFunction() const { return mParseFunction; }
    void SetParseFunction(ParseFunction function) { mParseFunction = std::move(function); }
    void ClearParseFunction() { mParseFunction = nullptr; }

    // Stepping

    const Increments& GetIncrements() const { return mNumber.increments; }
    void SetMinorIncrement(double step) { mNumber.increments.minor = step; }
    void SetMajorIncrement(double step) { mNumber.increments.major = step; }

    // In a field that wraps around, the maximum is the minimum.
    double ComputeStep(double value, double delta) const;
    void StepBy(double delta);
    void StepDown(double delta) { StepBy(-delta); }

    bool CanScrub() const override { return IsResponsive(); }
    void Scrub(const InputEvent& event, int32_t steps, EValuePhase phase) override;
    void ScrubStep(const InputEvent& event, int32_t steps, EValuePhase phase, bool takeTarget);

    // A number out of range is replaced by the nearest one in it. Both answer false when an alert has said so.
    bool CommitText() override;
    bool CanResignTarget(bool force) override;

    void SelectContents() override;
    void OnPrimaryDown(const MouseEvent& event) override;

protected:
    // False when none could be shown.
    virtual bool ShowOutOfRangeAlert();

    void NotifyTextEdited() override;
    bool IsAcceptedChar(const CKeyboardMessage& key) const override;
    std::optional<KeyRoute> HandleEditKey(const CKeyboardMessage& key) override;
    void OnTargetGained() override;

private:
    bool HasFormat(NumberFormatOption option) const { return mNumber.format.Has(option); }
    bool IsInRange(double value) const { return value >= GetMinimum() && value <= GetMaximum(); }
    void SetFormatOption(NumberFormatOption option, bool on);
    CString ComposeText() const;
    void RevealValue();
    void MoveScrub(const InputEvent& event, int32_t steps, EValuePhase phase);
    void EndScrub(const InputEvent& event);
    HWND FindAlertOwner() const;

    NumberSetup mNumber;
    bool mBlank = false;
    double mScrubStartValue = 0;
    FormatFunction mFormatFunction;
    ParseFunction mParseFunction;
};

} // namespace Orvalo
