/*
 * Checks how a group keeps one of its radio buttons on, reports a change of choice and moves the
 * keyboard among its buttons. Every test starts from the same window, in which no radio button is
 * on. Clicks go through the buttons and are logged, while SelectId sets the choice directly and
 * without messages.
 */
#include "controls/frames/GroupPane.h"
#include "controls/ControlTest.h"
#include "runtime/messages/CommandMessage.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GroupPaneTest : public ControlTest {
protected:
    GroupPaneTest()
    {
        // The group also holds things that are not its choices: a text, a disabled button, a check
        // box that is on, and an inner group with a radio button of its own.
        Open(R"(CPushButton(view_id: 'before', button_label: 'Before');
                CGroupPane(view_id: 'group', placement: place_column, spacing: 4) {
                    CStaticText(text: 'Edge');
                    CRadioButton(view_id: 'black', button_label: 'Black');
                    CRadioButton(view_id: 'dimmed', button_label: 'Dimmed', view_disabled: true);
                    CRadioButton(view_id: 'white', button_label: 'White');
                    CCheckButton(view_id: 'box', button_label: 'Soft', button_value: kOn);
                    CGroupPane(view_id: 'inner', placement: place_column) {
                        CButton(view_id: 'nested', button_kind: kRadioButton);
                    }
                })");
    }

    CGroupPane& Group() { return Find<CGroupPane>("group"); }
    bool IsOn(const char* name) { return Find<CButtonControl>(name).IsOn(); }
};

TEST_F(GroupPaneTest, ReportsEachNewChoiceButTheFirst)
{
    EXPECT_EQ(Group().GetSelectedId(), CObjID());
    Click("black");
    Click("black");
    EXPECT_THAT(TakeMessages(), ElementsAre("black", "black"));

    Click("white");
    // Has to come before TakeMessages, which empties the log. The group's message precedes the
    // command of the button.
    const auto& change = dynamic_cast<const CValMsg<CObjID>&>(*Log().Messages().at(0));
    EXPECT_EQ(change.GetOldValue(), Id("black"));
    EXPECT_THAT(TakeMessages(), ElementsAre("group Changed white", "white"));
    EXPECT_FALSE(IsOn("black"));
    EXPECT_TRUE(IsOn("white"));
    EXPECT_TRUE(IsOn("box"));
}

TEST_F(GroupPaneTest, IgnoresCommandsThatAreNoClickOfItsOwnButtons)
{
    Group().SelectId(Id("black"));
    CPane& white = Find("white");
    // The sender is one of the group's buttons but the command isn't that button's id, so it
    // passes through and the choice stays.
    white.PassCommandToParent(CCommandMessage(&white, Id("other")));
    Click("nested");
    EXPECT_THAT(TakeMessages(), ElementsAre("other", "nested"));
    EXPECT_EQ(Group().GetSelectedId(), Id("black"));
    EXPECT_TRUE(IsOn("nested"));
}

TEST_F(GroupPaneTest, SelectIdIsSilentAndTakesTheTargetFromAButtonThatGoesOff)
{
    Click("black");
    TakeMessages();
    Group().SelectId(Id("white"));
    EXPECT_EQ(Group().GetSelectedId(), Id("white"));
    EXPECT_FALSE(Find("black").IsTarget());
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(GroupPaneTest, TabStopsAtTheChoiceAndArrowsGoRoundTheButtons)
{
    Group().SelectId(Id("white"));
    // Tab passes over "black" to the button that is on. The arrows skip the disabled button and
    // the inner group, include the check box, and wrap at both ends.
    const std::pair<int, const char*> moves[] = {
        {VK_TAB, "white"},  {VK_DOWN, "box"}, {VK_RIGHT, "black"},
        {VK_DOWN, "white"}, {VK_UP, "black"}, {VK_LEFT, "box"},
    };
    for (const auto& [key, name] : moves) {
        Press(key);
        // Each move starts where the last one ended, so after a miss the rest would mean nothing.
        ASSERT_TRUE(Find(name).IsTarget()) << name;
    }
}

} // namespace
