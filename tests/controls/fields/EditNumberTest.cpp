/*
 * Covers how a number field turns values into text and back, which input it takes and what it
 * posts. Some tests build fields directly from a NumberSetup and read their text. The others open
 * a field between a label and a second field, then type, tab, paste or drag. Calls such as
 * SetValue are expected to be silent, while user input is reported step by step.
 */
#include "controls/fields/EditNumber.h"

#include "controls/ControlTest.h"
#include "runtime/text/NumberText.h"

#include <limits>

using namespace Orvalo;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Tests that open the field without attributes count on this range and on 12 as the starting
// value.
constexpr char kPercent[] = "number_minimum: 0, number_maximum: 100, number_value: 12";

class EditNumber : public ControlTest {
protected:
    // The field has the keyboard.
    CEditNumber& OpenField(const std::string& attributes = kPercent)
    {
        // The scrub_id ties the label to the field, so that a drag on the label changes the
        // number. 'other' gives the keyboard somewhere else to go.
        Open("CStaticText(view_id: 'label', text: 'Amount', width: 100, scrub_id: 'amount');"
             "CEditNumber(view_id: 'amount', text_digits: 8, " +
             attributes + "); CEditString(view_id: 'other', width: 100);");
        return Find<CEditNumber>("amount");
    }

    Alert PressAndAnswerAlert(int key)
    {
        Alert alert;
        // The key and the answer share one Play, so the alert raised by the key is dealt with
        // before the test goes on.
        Play([&](Driver& user) {
            user.Press(key);
            alert = user.AnswerAlert();
        });
        return alert;
    }
};

TEST_F(EditNumber, Formats)
{
    // Halves round away from zero, and a value that rounds to zero loses its sign. For padding,
    // the digits are a least width that includes the minus sign, so -7 gives "-07" and 1234 stays
    // whole. Zero gets no plus.
    const struct {
        NumberFormat format;
        int32_t digits;
        double value;
        const char* text;
    } cases[] = {
        {kNumber_Integer, 2, 2.5, "3"},
        {kNumber_Integer, 2, -2.5, "-3"},
        {kNumber_Integer, 2, -0.2, "0"},
        {kNumber_Decimal, 2, 1.5, "1.5"},
        {kNumber_Decimal | kNumber_FixedDecimal, 2, 1.5, "1.50"},
        {kNumber_PadInteger, 3, 7, "007"},
        {kNumber_PadInteger, 3, -7, "-07"},
        {kNumber_PadInteger, 3, 1234, "1234"},
        {kNumber_ShowPlus, 2, 4, "+4"},
        {kNumber_ShowPlus, 2, 0, "0"},
    };
    CWindow& window = Open("CPane(width: 100, height: 30);");
    for (const auto& c : cases) {
        const NumberSetup number{.value = c.value, .format = c.format, .decimalDigits = c.digits};
        EXPECT_EQ(window.AddChild<CEditNumber>(PaneSetup{}, EditSetup{}, number).GetText(), c.text);
    }
}

TEST_F(EditNumber, ShowsDecimalsAsPlainNumbersThatItWouldTake)
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    constexpr NumberFormat kFixed = kNumber_Decimal | kNumber_FixedDecimal;
    // At five decimals, -9.999996 rounds to -10.00000. The plain format then drops the trailing
    // zeros to give "-10", while the fixed one keeps them. Large and tiny values must never turn
    // to exponents, which the field would not take as typed input.
    const struct {
        NumberFormat format;
        double value;
        const char* text;
    } cases[] = {
        {kNumber_Decimal, 0.00001, "0.00001"},
        {kNumber_Decimal, -0.00001, "-0.00001"},
        {kNumber_Decimal, 0.000015, "0.00002"},
        {kNumber_Decimal, -0.000004, "0"},
        {kNumber_Decimal, std::numeric_limits<double>::denorm_min(), "0"},
        {kNumber_Decimal, 1.234567, "1.23457"},
        {kNumber_Decimal, -9.999996, "-10"},
        {kNumber_Decimal, 1e14, "100000000000000"},
        {kNumber_Decimal, -1e14, "-100000000000000"},
        {kNumber_Decimal, 2147483647.12345, "2147483647.12345"},
        {kFixed, 0.00001, "0.00001"},
        {kFixed, 9.999996, "10.00000"},
        {kFixed, 1e14, "100000000000000.00000"},
    };
    CWindow& window = Open("CPane(width: 100, height: 30);");
    const auto textOf = [&](NumberFormat format, double value) {
        // The range covers every finite double, so no case is pinned to an end. The lower end is
        // written as -kLargest because min() of a floating type is its smallest positive normal
        // value.
        const NumberSetup number{
            .value = value, .minimum = -kLargest, .maximum = kLargest, .format = format, .decimalDigits = 5};
        return window.AddChild<CEditNumber>(PaneSetup{}, EditSetup{}, number).GetText();
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(c.format, c.value), c.text) << c.value;

    // All 309 digits of the largest, which read back as the same number.
    const CString largest = textOf(kNumber_Decimal, -kLargest);
    // One more than the digits, for the minus sign.
    EXPECT_EQ(largest.GetLength(), 310u);
    EXPECT_EQ(StringToReal(largest), -kLargest);
}

TEST_F(EditNumber, RewritesItsTextWhenTheFormatOrTheRangeChanges)
{
    CEditNumber& field = OpenField("decimal_number: true, decimal_digits: 3, number_value: '1.256'");
    field.SetDecimalDigits(1);
    EXPECT_EQ(field.GetText(), "1.3");
    // The value lies below the new minimum, so it is raised to 2 and the text follows.
    field.SetMinimum(2);
    EXPECT_EQ(field.GetText(), "2");

    // Returning nullopt hands the value back to the normal conversion, so 3 becomes "three" and 4
    // stays "4". The parse function does the reverse, without which "three" could not be read back
    // as 3.
    field.SetFormatFunction(
        [](auto&, double value) { return value == 3 ? std::optional<CString>("three") : std::nullopt; });
    field.SetParseFunction(
        [](auto&, const CString& text) { return text == "three" ? std::optional(3.0) : std::nullopt; });
    for (const auto& [value, text] : {std::pair(3, "three"), std::pair(4, "4")}) {
        field.SetValue(value);
        EXPECT_EQ(field.GetText(), text);
        EXPECT_EQ(field.GetTextValue(), value);
    }
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(EditNumber, TakesOnlyCharactersThatItsNumbersCanHave)
{
    CEditNumber& field = OpenField();
    // The range starts at 0 and decimals are off, so just 4 and 2 get in. The refused characters
    // post nothing.
    Type("-+4.x2");
    EXPECT_EQ(field.GetText(), "42");
    EXPECT_THAT(TakeMessages(), ElementsAre("amount Edited 4", "amount Edited 42"));

    field.SetMinimum(-10);
    field.SetDecimal(true);
    field.SelectAll();
    Type("-4.5");
    EXPECT_EQ(field.GetValue(), -4.5);
}

TEST_F(EditNumber, EnterPutsInTheClosestValueAndSaysSo)
{
    CEditNumber& field = OpenField();
    Type("150");
    TakeMessages();

    const Alert alert = PressAndAnswerAlert(VK_RETURN);
    EXPECT_EQ(alert.title, "Out of Range");
    EXPECT_THAT(alert.text,
                testing::MatchesRegex("A value between 0 and 100 is\r?\n?required. Closest value inserted."));
    EXPECT_EQ(field.GetText(), "100");
    const auto messages = TakeMessages();
    EXPECT_THAT(messages, Contains("amount Committed 100").Times(1));
    // The bare id is the command that Enter normally sends. It must not follow when the value had
    // to be corrected.
    EXPECT_THAT(messages, testing::Not(Contains("amount")));

    // It has the keyboard again.
    Press(VK_DOWN);
    EXPECT_EQ(field.GetText(), "99");
}

TEST_F(EditNumber, KeepsTheFocusAfterItsAlertButNotWithoutOne)
{
    CEditNumber& field = OpenField();
    Type("150");
    // The alert holds back the move to the next field, so the user sees the corrected value. With
    // the alert turned off, 999 is still pinned to 100 but Tab goes through.
    PressAndAnswerAlert(VK_TAB);
    EXPECT_EQ(field.GetText(), "100");
    EXPECT_TRUE(field.IsTarget());

    field.SetNoRangeAlert(true);
    field.SelectAll();
    Type("999\t");
    EXPECT_EQ(field.GetText(), "100");
    EXPECT_TRUE(Find("other").IsTarget());
}

TEST_F(EditNumber, PastedTextThatIsNoNumberReadsAsZero)
{
    // The range includes 0, so a reading of zero is not moved to an end and can be told apart from
    // the starting 3.
    OpenField("number_minimum: -5, number_maximum: 5, number_value: 3");
    // Letters cannot be typed into the number field, so the text is copied from the other field.
    // It also must not be read as a floating-point NaN.
    Find<CEditString>("other").SetText("nan");
    Press(VK_TAB);
    Press('C', kCtrl);
    Press(VK_TAB, kShift);
    TakeMessages();

    Press('V', kCtrl);
    Press(VK_RETURN);
    EXPECT_THAT(TakeMessages(), ElementsAre("amount Edited 0", "amount Committed 0", "amount"));
}

TEST_F(EditNumber, StepsWithTheArrowKeysUpToItsEnds)
{
    OpenField();
    Press(VK_UP);
    Press(VK_DOWN, kShift);
    Press(VK_DOWN, kShift);
    Press(VK_DOWN);
    // Shift steps by 10: 12, 13, 3, and then 0 instead of -7. The last key finds the value already
    // at its end and posts nothing.
    EXPECT_THAT(TakeMessages(), ElementsAre("amount Nudged 13", "amount Nudged 3", "amount Nudged 0"));
}

TEST_F(EditNumber, WrapsFromOneEndToTheOther)
{
    CEditNumber& field = OpenField("number_minimum: 0, number_maximum: 360, wrap_around: true");
    // Both ends stand for the same place, so 360 comes out as 0. From 10, a step of -1100 gives
    // -1090, and four turns of 360 bring it to 350.
    EXPECT_EQ(field.ComputeStep(359, 1), 0);
    EXPECT_EQ(field.ComputeStep(0, -1), 359);
    EXPECT_EQ(field.ComputeStep(10, -1100), 350);
    // An empty range leaves no span to wrap by, so the value has to stay.
    field.SetRange(7, 7);
    EXPECT_EQ(field.ComputeStep(7, 1), 7);
}

TEST_F(EditNumber, FollowsADragOnItsLabel)
{
    CEditNumber& field = OpenField();
    // Takes the keyboard away first, so that the last check shows the drag gave it back.
    Click("other");
    Play([&](Driver& user) {
        user.MoveTo(Middle("label"));
        user.ButtonDown();
        user.MoveBy({5, 0});
        user.MoveBy({-2, 0});
        user.ButtonUp();
    });
    EXPECT_THAT(TakeMessages(),
                testing::IsSupersetOf({"amount TrackStart 12", "amount Tracking 17", "amount Tracking 15",
                                       "amount TrackEnd 15", "amount Changed 15"}));
    EXPECT_TRUE(field.IsTarget());

    // With Shift each pixel counts for 10: 15 + 4 * 10 = 55.
    DragBy("label", {4, 0}, kShift);
    EXPECT_EQ(field.GetText(), "55");
}

TEST_F(EditNumber, ABlankFieldIsPassedByTabAndComesBackOnAClick)
{
    CEditNumber& field = OpenField();
    field.SetBlank(true);
    EXPECT_EQ(field.GetText(), "");
    EXPECT_FALSE(field.IsTarget());
    // Two tabs would reach the blank field if it were still a stop.
    Type("\t\t");
    EXPECT_TRUE(Find("other").IsTarget());
    TakeMessages();

    Click("amount");
    // Blanking hides the number without losing it, so the click brings back 12.
    EXPECT_EQ(field.GetText(), "12");
    EXPECT_THAT(TakeMessages(), ElementsAre("other Committed", "amount EditBegin", "amount Changed 12"));
}

} // namespace
