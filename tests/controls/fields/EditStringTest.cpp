/*
 * Drives text fields by keyboard, mouse and direct calls, and compares the messages that they
 * send, order included. The fixture opens a window whose first field has the keyboard; most tests
 * act on that field and then read its text, its selection or the message log. TakeMessages hands
 * over what was logged and empties the log, so an expectation covers just the steps since the last
 * call. The tests of growing build their field in code, inside a pane of known size, and compare
 * frames.
 */
#include "controls/fields/EditString.h"

#include "controls/ControlTest.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EditString : public ControlTest {
protected:
    // The field has the keyboard, and is followed by a second one and by a dialog's two buttons.
    CEditString& OpenField(const std::string& attributes = "width: 120")
    {
        // The attributes replace the default as a whole, so a caller that passes some repeats the
        // width, as in "width: 120, max_characters: 3".
        Open("CEditString(view_id: 'field', " + attributes +
             "); CEditString(view_id: 'other', width: 120);"
             "CPushButton(view_id: 'ok', button_label: 'OK', default_button: true);"
             "CPushButton(view_id: 'cancel', button_label: 'Cancel', cancel_button: true);");
        return Find<CEditString>("field");
    }
};

// Empty when the field leaves the item as it is.
std::optional<bool> IsItemEnabled(CEditString& field, CObjID command)
{
    // Keeps three answers apart: enabled, disabled, and no answer at all, which a plain bool would
    // turn into disabled.
    struct Item final : CUpdatableMenuItem {
        void SetEnabled(bool on, CMenu*, uint32_t) override { enabled = on; }
        void SetChecked(bool, CMenu*, uint32_t) override {}
        void SetText(const CString&, CMenu*, uint32_t) override {}
        std::optional<bool> enabled;
    } item;
    field.HandleMenu(CMenuMessage(command, &item));
    return item.enabled;
}

TEST_F(EditString, ReportsEditsAndCommitsOnLeaving)
{
    CEditString& field = OpenField();
    field.SetText("old");
    field.SelectAll();
    EXPECT_THAT(TakeMessages(), IsEmpty());

    // Typing replaces the selected "old". The two letters are reported one by one, and the tab
    // commits before the next field begins to edit.
    Type("ab\t");
    EXPECT_EQ(field.GetText(), "ab");
    EXPECT_THAT(TakeMessages(), ElementsAre("field Edited", "field Edited", "field Committed", "other EditBegin"));

    Press(VK_TAB, kShift);
    EXPECT_EQ(field.GetSelection(), (TextSelection{0, 2}));
    TakeMessages();
    Click("other");
    // Leaving commits even though nothing was typed since the field got the keyboard back.
    EXPECT_THAT(TakeMessages(), ElementsAre("field Committed", "other EditBegin"));
}

TEST_F(EditString, EnterAndEscapeReachTheDialogsButtons)
{
    OpenField();
    // A button that is pressed takes the keyboard, so the field commits once more.
    Press(VK_RETURN);
    EXPECT_THAT(TakeMessages(), ElementsAre("field Committed", "field", "field Committed", "ok"));
    Click("field");
    Press(VK_ESCAPE);
    EXPECT_THAT(TakeMessages(), ElementsAre("field EditBegin", "field Committed", "cancel"));
}

TEST_F(EditString, ARefusedCommitSwallowsEnter)
{
    OpenField().SetCommitHandler([](CEditString& field, bool mayAlert) {
        // The handler may meet an empty text only in a call that allows an alert; with some text,
        // either value will do.
        EXPECT_TRUE(mayAlert || field.GetText().IsNotEmpty());
        return field.GetText().IsNotEmpty();
    });
    Press(VK_RETURN);
    EXPECT_THAT(TakeMessages(), IsEmpty());
    Type("x\n");
    EXPECT_THAT(TakeMessages(), ElementsAre("field Edited", "field Committed", "field", "field Committed", "ok"));
}

TEST_F(EditString, ReturnBreaksTheLineUnlessItIsEnter)
{
    CEditString& field = OpenField("width: 120, text_multi_line: true, text_lines: 3");
    Type("a\nb");
    EXPECT_EQ(field.GetText(), "a\r\nb");
    TakeMessages();

    // From here the key acts as in a single-line field: the text keeps its two lines and OK is
    // pressed.
    field.SetReturnIsEnter(true);
    Press(VK_RETURN);
    EXPECT_EQ(field.GetLineCount(), 2);
    EXPECT_THAT(TakeMessages(), ElementsAre("field Committed", "field", "field Committed", "ok"));
}

TEST_F(EditString, TheLimitHoldsForTypingButNotForPasting)
{
    CEditString& field = OpenField("width: 120, max_characters: 3");
    Type("abcd");
    EXPECT_EQ(field.GetText(), "abc");
    EXPECT_EQ(CountBeeps(), 1);

    Press('A', kCtrl);
    Press('X', kCtrl);
    EXPECT_EQ(field.GetText(), "");
    // The cut "abc" comes back twice, by Ctrl+V and by F4, which makes six characters under a
    // limit of three.
    Press('V', kCtrl);
    Press(VK_F4);
    EXPECT_EQ(field.GetText(), "abcabc");

    field.SelectAll();
    // The length after replacing the selection is what counts: 6 - 6 + 1 = 1, so the letter is
    // accepted.
    Type("z");
    EXPECT_EQ(field.GetText(), "z");
}

TEST_F(EditString, AnswersTheEditMenuOnlyWhileEditing)
{
    CEditString& field = OpenField("width: 120, text_read_only: true");
    CEditString& other = Find<CEditString>("other");
    field.SetText("kept");
    EXPECT_EQ(IsItemEnabled(field, Ids::kCopyCommand), false);

    // The order matters: Copy needs the selection, and fills the clipboard for the paste below.
    // Cut and Clear are taken as handled, yet leave the read-only text alone.
    for (const CObjID command : {Ids::kSelectAllCommand, Ids::kCopyCommand, Ids::kCutCommand, Ids::kClearCommand})
        EXPECT_TRUE(field.HandleCommand(CCommandMessage(command)));
    EXPECT_EQ(field.GetText(), "kept");
    EXPECT_EQ(IsItemEnabled(field, Ids::kCopyCommand), true);
    EXPECT_EQ(IsItemEnabled(field, Ids::kPasteCommand), false);
    EXPECT_EQ(IsItemEnabled(field, Ids::kCutCommand), std::nullopt);
    EXPECT_FALSE(other.HandleCommand(CCommandMessage(Ids::kPasteCommand)));

    Click("other");
    EXPECT_TRUE(other.HandleCommand(CCommandMessage(Ids::kPasteCommand)));
    EXPECT_EQ(other.GetText(), "kept");
    EXPECT_EQ(IsItemEnabled(field, Ids::kCopyCommand), std::nullopt);
}

TEST_F(EditString, GrowsAroundItsAnchorAndStaysInsideItsSupervisor)
{
    Open("CPane(view_id: 'panel', width: 150, height: 100);");
    const EditSetup edit{.options = kEdit_AutoGrow, .grow = {.anchor = kPos_TopRight, .minWidth = 20}};
    // The empty field shrinks from 40 to 20 + 6 = 26. Its right edge is anchored, so the left one
    // moves to 100 - 26 = 74.
    auto& field = Find("panel").AddChild<CEditString>(PaneSetup{.frame = {60, 10, 100, 30}}, edit);
    // The frame and the white space add 6 to the text.
    EXPECT_EQ(field.GetFrame(), (CRect{74, 10, 100, 30}));

    field.SetText("wider");
    EXPECT_LT(field.GetFrame().left, 74);
    EXPECT_EQ(field.GetFrame().right, 100);

    field.SetText(CString(U'w', 60));
    // Once the left edge has reached 0, the field grows to the right past its anchor at 100, still
    // within the panel's 150.
    EXPECT_EQ(field.GetFrame(), (CRect{0, 10, 134, 30}));
}

TEST_F(EditString, GrowsByLinesUpToItsLimit)
{
    Open("CPane(view_id: 'panel', width: 150, height: 100);");
    auto& field = Find("panel").AddChild<CEditString>(PaneSetup{.frame = {0, 0, 40, 20}},
                                                      EditSetup{.options = kEdit_AutoGrow | kEdit_MultiLine});
    const int32_t line = field.GetFrameHeight() - 6;
    field.SetText("one\r\ntwo");
    EXPECT_EQ(field.GetFrameHeight(), 2 * line + 6);
    field.SetText("1\r\n2\r\n3\r\n4\r\n5");
    EXPECT_EQ(field.GetFrameHeight(), 3 * line + 6);
}

TEST_F(EditString, LooksTheSameInABufferedWindow)
{
    OpenField();
    Find<CEditString>("other").SetText("text");
    Settle();
    const Screenshot direct = Look("other");

    Window().SetDrawBuffered(true);
    // Forces a new drawing through the buffer; otherwise the pixels drawn directly could be
    // compared with themselves.
    Window().Refresh();
    Settle();
    EXPECT_TRUE(Look("other") == direct);
}

TEST_F(EditString, MayBeDeletedByWhoeverHearsOfItsCommit)
{
    const ViewRef field(&OpenField());
    Log().onMessage = [&](const CMessage& message) {
        if (Describe(message) == "field Committed")
            field->GetSupervisor()->DeleteChild(*field);
    };
    Press(VK_RETURN);
    // The handler refers to a local variable, so it has to go before the test returns.
    Log().onMessage = nullptr;
    EXPECT_FALSE(field);
    // Neither "field" nor "ok" follows, as they would after an ordinary Enter: the field is gone
    // once its commit is heard.
    EXPECT_THAT(TakeMessages(), ElementsAre("field Committed"));
}

} // namespace
