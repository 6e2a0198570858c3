/*
 * Drives choice controls with real keys and clicks, then compares the posted messages with the
 * selection that the control and its native combo box report. OpenList gives the tests the same
 * five items, and OpenPopup and OpenCombo choose the control around them. Item numbers start at 1
 * and count the separator, with 0 for no selection, while the native messages count from 0.
 * TakeMessages also empties the log, so each check sees just what came after the one before.
 */
#include "controls/ControlTest.h"
#include "controls/choice/ComboBox.h"
#include "controls/choice/RadioPopup.h"
#include "graphics/skin/DrawTools.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "support/driver/NativeWindows.h"

namespace Testing {
namespace {

using namespace Orvalo;
using testing::ElementsAre;
using testing::IsEmpty;

class ChoiceTest : public ControlTest {
protected:
    // Apple, a separator, Cherry disabled, Date, and Elder disabled, above a default and a cancel button.
    template <typename Control>
    Control& OpenList(const std::string& className, const std::string& attributes = "")
    {
        // The items become Apple 1, separator 2, Cherry 3, Date 4 and Elder 5, with Apple
        // selected. The two buttons show whether Enter and Escape get past the control.
        Open(className + "(view_id: 'fruit', width: 120" + attributes + ");" +
             "CPushButton(view_id: 'ok', button_label: 'OK', default_button: true);"
             "CPushButton(view_id: 'cancel', button_label: 'Cancel', cancel_button: true);");
        auto& list = Find<Control>("fruit");
        list.AppendTextItem("$$$/Test/Apple=Apple");
        list.AppendSeparator();
        list.AppendTextItem("Cherry").SetEnabled(false);
        list.AppendTextItem("Date");
        list.AppendTextItem("Elder").SetEnabled(false);
        list.SetSelectedIndex(1);
        Settle();
        return list;
    }

    CRadioPopup& OpenPopup(const std::string& attributes = "")
    {
        return OpenList<CRadioPopup>("CRadioPopup", attributes);
    }

    CComboBox& OpenCombo(const std::string& attributes = "")
    {
        auto& combo = OpenList<CComboBox>("CComboBox", ", combo_editable: true" + attributes);
        // With all of "Apple" selected, the first typed character replaces it.
        combo.SelectAll();
        return combo;
    }

    static HWND ListOf(const CChoiceControl& control)
    {
        COMBOBOXINFO parts{};
        // Windows requires the size to be filled in before the call, which fails otherwise.
        parts.cbSize = sizeof parts;
        ::GetComboBoxInfo(control.GetNativeWindow(), &parts);
        return parts.hwndList;
    }

    static CRect RowOf(const CChoiceControl& control, int index)
    {
        // The rectangle is in the client coordinates of the list, not of the control or the
        // screen.
        RECT row{};
        ::SendMessageW(ListOf(control), LB_GETITEMRECT, index - 1, reinterpret_cast<LPARAM>(&row));
        return FromNative(row);
    }

    static int NativeSelectionOf(const CChoiceControl& control)
    {
        // With nothing selected Windows answers -1, which becomes 0, the control's own number for
        // no selection.
        return static_cast<int>(::SendMessageW(control.GetNativeWindow(), CB_GETCURSEL, 0, 0)) + 1;
    }

    // Returns void because ASSERT_TRUE can only be used in a function that does.
    void DropDown(CChoiceControl& control)
    {
        ClickAt(control, control.GetImage().BottomRight() - CPoint{8, 10});
        ASSERT_TRUE(control.IsDroppedDown());
    }

    void ClickRow(CChoiceControl& control, int index)
    {
        DropDown(control);
        // The list must already be open here. Its row rectangle is relative to the list, so the
        // list's corner is added to get a point for the mouse.
        const CPoint point = ClientBoundsOf(ListOf(control)).TopLeft() + RowOf(control, index).Center();
        Play([&](Driver& user) { user.Click(point); });
    }

    void PressEach(std::initializer_list<int> keys)
    {
        for (const int key : keys)
            Press(key);
    }
};

TEST_F(ChoiceTest, KeysInTheOpenListSkipWhatCannotBeChosenAndPostOneChange)
{
    CRadioPopup& popup = OpenPopup();
    Press(VK_DOWN);
    EXPECT_TRUE(popup.IsDroppedDown());
    // Below Apple, the separator and Cherry are passed over for Date. Elder is disabled, so the
    // selection gets no further than 4.
    PressEach({VK_DOWN, VK_DOWN});
    EXPECT_EQ(NativeSelectionOf(popup), 4);
    Press(VK_RETURN);

    // The log is read in place here, since TakeMessages would empty it. The size check guards
    // front(), and the cast to a reference throws if the message has another type.
    ASSERT_THAT(Log().Messages(), testing::SizeIs(1));
    const auto& change = dynamic_cast<const CValMsg<uint32_t>&>(*Log().Messages().front());
    EXPECT_EQ(change.GetOldValue(), 1u);
    EXPECT_EQ(change.GetStartValue(), 1u);
    EXPECT_THAT(TakeMessages(), ElementsAre("fruit Changed 4"));
    EXPECT_EQ(popup.GetSelection(), 4u);
}

TEST_F(ChoiceTest, KeysInTheClosedListNeverLandOnADisabledItem)
{
    CRadioPopup& popup = OpenPopup();
    // The first Right goes from 1 to 4. The second Right and End find just the disabled Elder
    // beyond, so they post nothing.
    PressEach({VK_RIGHT, VK_RIGHT, VK_END});
    EXPECT_EQ(NativeSelectionOf(popup), 4);
    Press(VK_LEFT);
    // Date begins with this letter, yet the selection stays on 1 and no third message comes.
    Type("d");
    EXPECT_THAT(TakeMessages(), ElementsAre("fruit Changed 4", "fruit Changed 1"));
    EXPECT_EQ(NativeSelectionOf(popup), 1);
}

TEST_F(ChoiceTest, EscapeClosesTheListAndOnlyThenReachesTheWindow)
{
    CRadioPopup& popup = OpenPopup();
    // The keys move the selection in the open list, but Escape puts back 1 and posts nothing. The
    // cancel button hears of the next Escape, when no list is open.
    PressEach({VK_DOWN, VK_DOWN, VK_ESCAPE});
    EXPECT_FALSE(popup.IsDroppedDown());
    EXPECT_EQ(NativeSelectionOf(popup), 1);
    EXPECT_THAT(TakeMessages(), IsEmpty());

    Press(VK_ESCAPE);
    popup.BecomeTarget();
    Press(VK_RETURN);
    EXPECT_THAT(TakeMessages(), ElementsAre("cancel", "ok"));
}

TEST_F(ChoiceTest, EnterStillActsAfterAnEnterThatMovedTheKeyboardIntoTheList)
{
    CRadioPopup& popup = OpenPopup();
    Find("ok").BecomeTarget();
    // The first Enter makes the OK button post, and this moves the keyboard to the popup while
    // that message is handled. The second Enter then starts in the popup and still has to reach
    // the default button.
    Log().onMessage = [&](const CMessage&) { popup.BecomeTarget(); };
    PressEach({VK_RETURN, VK_RETURN});
    Log().onMessage = nullptr;
    EXPECT_THAT(TakeMessages(), ElementsAre("ok", "ok"));
}

TEST_F(ChoiceTest, AClickChoosesOnlyAnotherEnabledItem)
{
    CRadioPopup& popup = OpenPopup(", radio_custom_items: true");
    // Row 1 is already selected, row 2 is the separator and row 3 is disabled. None of them may
    // post, which the single message expected at the end confirms.
    for (const int row : {1, 2, 3}) {
        ClickRow(popup, row);
        EXPECT_EQ(NativeSelectionOf(popup), 1) << "row " << row;
    }
    // The list is closed by then, so its owner may refill it.
    Log().onMessage = [&](const CMessage& message) { EXPECT_TRUE(message.IsPosted() && !popup.IsDroppedDown()); };
    ClickRow(popup, 4);
    Log().onMessage = nullptr;
    EXPECT_THAT(TakeMessages(), ElementsAre("fruit Changed 4"));
}

TEST_F(ChoiceTest, ReportAllAlsoPostsTheSameChoiceAndACancel)
{
    CRadioPopup& popup = OpenPopup(", radio_report_all: true");
    ClickRow(popup, 1);
    PressEach({VK_DOWN, VK_DOWN, VK_ESCAPE});
    // One message is for the click on the item already selected, the other for the Escape, which
    // reports the selection it went back to.
    EXPECT_THAT(TakeMessages(), ElementsAre("fruit Changed 1", "fruit Changed 1"));
}

TEST_F(ChoiceTest, EditingTheItemsKeepsTheSelectionAndSendsNothing)
{
    CRadioPopup& popup = OpenPopup();
    // A number past the end is pinned to the last item, and a call may select a disabled one:
    // Elder is 5.
    popup.SetSelection(99);
    EXPECT_EQ(popup.GetSelection(), 5u);

    popup.SetSelection(4);
    // Position 0 puts the new item in front, so Date moves from 4 to 5. Removing the separator,
    // now item 3, brings it back to 4. There are then five items, so the text for item 6 goes
    // nowhere.
    popup.InsertTextItem("First", 0).SetData(7);
    popup.RemoveItem(3);
    popup.SetItemText(2, "Apricot");
    popup.SetItemText(4, "Damson");
    popup.SetItemText(6, "Nothing");
    EXPECT_EQ(popup.GetSelection(), 4u);
    EXPECT_EQ(NativeSelectionOf(popup), 4);
    EXPECT_EQ(popup.GetTitle(), "Damson");
    EXPECT_EQ(popup.GetItemData(1), 7u);
    EXPECT_EQ(popup.GetItem(0), nullptr);

    popup.RemoveItem(4);
    // Removing the selected item selects the one before it, even though Cherry is disabled.
    EXPECT_EQ(popup.GetTitle(), "Cherry");
    popup.RemoveAllItems();
    EXPECT_EQ(popup.GetSelection(), 0u);
    EXPECT_EQ(popup.GetTitle(), "");
    Settle();
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(ChoiceTest, CustomItemsDrawTheirOwnRows)
{
    // The lambdas spell out their return type because a deduced one would drop the reference and
    // return a control by value.
    const std::pair<const char*, std::function<CChoiceControl&()>> controls[] = {
        {"radio popup", [&]() -> CChoiceControl& { return OpenPopup(", radio_custom_items: true"); }},
        {"combo box", [&]() -> CChoiceControl& { return OpenCombo(", combo_custom_items: true"); }},
    };
    for (const auto& [name, open] : controls) {
        SCOPED_TRACE(name);
        CChoiceControl& control = open();
        control.GetItem(4)->SetIndent(30);
        DropDown(control);
        // A picture of the client area has the same origin as the row rectangles, so their points
        // can be looked up in it directly.
        const Screenshot list = Screenshot::OfClient(ListOf(control));
        const auto rgb = [](CColor color) { return color.argb & 0xFFFFFF; };
        const uint32_t paper = rgb(GetDrawTools().GetWindowColor());
        // Scans column by column from the left and returns the first x with a pixel unlike the
        // background, or the row's right edge if the row is blank.
        const auto firstInk = [&](const CRect& row) {
            for (int x = row.left; x < row.right; ++x) {
                for (int y = row.top; y < row.bottom; ++y) {
                    if (list.At({x, y}) != paper)
                        return x;
                }
            }
            return row.right;
        };

        // The sample lies 30 pixels right of the middle to stay clear of the item's text.
        EXPECT_EQ(list.At(RowOf(control, 1).Center() + CPoint{30, 0}), rgb(GetDrawTools().GetSelectionColor()));
        EXPECT_EQ(list.At(RowOf(control, 2).Center()), rgb(GetDrawTools().GetShadowColor()));
        EXPECT_EQ(list.At(RowOf(control, 2).Center() + CPoint{0, 1}), paper);
        EXPECT_NEAR(firstInk(RowOf(control, 3)), 3, 1);
        // The text of an item without indent begins near 3, so an indent of 30 moves it to about
        // 33.
        EXPECT_NEAR(firstInk(RowOf(control, 4)), 33, 1);
        Press(VK_ESCAPE);
        // The next pass opens its own window with the same ids. The reference to the control must
        // not be used after this.
        delete &Window();
    }
}

TEST_F(ChoiceTest, ComboSelectionFollowsWhatIsTyped)
{
    CComboBox& combo = OpenCombo();
    Type("dat");
    // The text "d" matches no item, so the selection drops from 1 to 0 once. The letters after it
    // change just the text.
    EXPECT_THAT(TakeMessages(), ElementsAre("fruit Changed", "fruit Changed 0", "fruit Changed", "fruit Changed"));
    Type("e");
    EXPECT_THAT(TakeMessages(), ElementsAre("fruit Changed", "fruit Changed 4"));
    // Matching ignores case, but leaves the text as typed instead of taking over the item's
    // spelling.
    EXPECT_EQ(combo.GetText(), "date");

    Press('A', kCtrl);
    Type("Cherry");
    // Cherry is disabled, so typing its full name does not select it. Index 0 then stands for the
    // text in the field.
    EXPECT_EQ(combo.GetSelectedIndex(), 0u);
    EXPECT_EQ(combo.GetItemTextOrText(0), "Cherry");

    combo.AppendTextItem("date");
    // An exact match goes before one that differs in case, so this finds the new item 6 and not
    // Date at 4.
    EXPECT_EQ(combo.FindItemByText("date"), 6u);
    EXPECT_EQ(combo.GetText(), "Cherry");
}

TEST_F(ChoiceTest, ComboTakesAChoiceAndCommitsOnEnterAndTab)
{
    CComboBox& combo = OpenCombo();
    ClickRow(combo, 4);
    EXPECT_EQ(combo.GetText(), "Date");
    EXPECT_THAT(TakeMessages(), ElementsAre("fruit Changed 4"));

    combo.SetText("Apple");
    Press(VK_TAB);
    Press(VK_TAB, kShift);
    // The text set by the call is matched to item 1 when Tab commits it. EditBegin comes from
    // Shift+Tab, which brings the keyboard back.
    EXPECT_THAT(TakeMessages(), ElementsAre("fruit Committed", "fruit Changed 1", "fruit EditBegin"));

    // Nobody takes the combo's command, so Enter goes on to the default button, which takes the keyboard.
    Press(VK_RETURN);
    // Enter commits and sends the command, and the second commit comes from losing the keyboard to
    // the button.
    EXPECT_THAT(TakeMessages(), ElementsAre("fruit Committed", "fruit", "fruit Committed", "ok"));
}

TEST_F(ChoiceTest, EscapeFromTheCombosListKeepsWhatWasTyped)
{
    CComboBox& combo = OpenCombo();
    Type("Fig");
    TakeMessages();
    PressEach({VK_DOWN, VK_DOWN});
    // No item matches "Fig", so moving down starts at the first one and shows its text for the
    // time being.
    EXPECT_EQ(combo.GetText(), "Apple");
    Press(VK_ESCAPE);
    EXPECT_FALSE(combo.IsDroppedDown());
    EXPECT_EQ(combo.GetText(), "Fig");
    EXPECT_THAT(TakeMessages(), IsEmpty());

    Press(VK_ESCAPE);
    EXPECT_THAT(TakeMessages(), testing::Contains("cancel"));
}

TEST_F(ChoiceTest, ComboLimitsTypingAndTakesEditCommands)
{
    CComboBox& combo = OpenCombo(", max_characters: 3");
    Type("Kiwi");
    EXPECT_EQ(combo.GetText(), "Kiw");
    // The fourth letter is refused with a single beep, and the first three stay.
    EXPECT_EQ(CountBeeps(), 1);

    combo.HandleCommand(CCommandMessage(Ids::kSelectAllCommand));
    combo.HandleCommand(CCommandMessage(Ids::kClearCommand));
    EXPECT_EQ(combo.GetText(), "");
}

TEST_F(ChoiceTest, ResizingAComboLeavesItTheFocus)
{
    CComboBox& combo = OpenCombo();
    combo.ChangeFrameBy({0, 0, -20, 4});
    EXPECT_EQ(BoundsOf(combo.GetNativeWindow()).Width(), 100);
    combo.SelectAll();
    // No click comes before this, so the keys arrive only if the combo still has the focus at its
    // new width of 120 - 20.
    Type("Fig");
    EXPECT_EQ(combo.GetText(), "Fig");
}

TEST_F(ChoiceTest, AComboThatIsNotEditableIsARadioPopupWithoutText)
{
    auto& combo = OpenList<CComboBox>("CComboBox");
    combo.SetText("Fig");
    // The keys act as in a closed radio popup: Right stops at Date, and Tab commits nothing.
    PressEach({VK_RIGHT, VK_RIGHT, VK_TAB});
    EXPECT_THAT(TakeMessages(), ElementsAre("fruit Changed 4"));
    EXPECT_EQ(combo.GetText(), "");
    EXPECT_EQ(combo.GetTitle(), "Date");
}

} // namespace
} // namespace Testing
