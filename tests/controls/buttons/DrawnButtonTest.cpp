#include "controls/ControlTest.h"
#include "controls/buttons/IconButtonDropDown.h"
#include "views/tracking/Tracker.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DrawnButtonTest : public ControlTest {
protected:
    CIconButton& OpenButton(const std::string& attributes = "button_kind: kPushButton")
    {
        Open("CIconButton(view_id: 'button', icon: 'Trash.png', " + attributes + "); CPane(width: 150, height: 60);");
        return Find<CIconButton>("button");
    }
};

TEST_F(DrawnButtonTest, LooksPressedOnlyUnderTheMouseAndClicksOnlyWhenReleasedThere)
{
    CIconButton& button = OpenButton();
    const auto pressAndVisit = [&](std::initializer_list<CPoint> points) {
        Play([&](Driver& user) {
            user.MoveTo(Middle(button));
            user.ButtonDown();
            for (const CPoint point : points) {
                user.MoveTo(At(button, point));
                user.WaitUntil([&] { return button.IsPressed() == button.GetImage().Contains(point); });
            }
            user.ButtonUp();
        });
    };
    pressAndVisit({{5, 5}, {80, 5}});
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_EQ(button.GetVisualState(), SkinState::kNormal);

    pressAndVisit({{80, 5}, {5, 5}});
    EXPECT_THAT(TakeMessages(), ElementsAre("button"));
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(DrawnButtonTest, AClickCarriesTheModifiersAndTimeOfTheRelease)
{
    CIconButton& button = OpenButton();
    double pressedBy = 0;
    Play([&](Driver& user) {
        user.MoveTo(Middle(button));
        user.ButtonDown();
        user.WaitUntil([&] { return button.IsPressed(); });
        pressedBy = user.OnUi([] { return GetTickSeconds(); });
        user.WaitUntil([&] { return GetTickSeconds() > pressedBy; });
        user.Hold(kShift);
        user.ButtonUp();
        user.Hold({});
    });
    ASSERT_EQ(Log().Messages().size(), 1u);
    const CMessage& click = *Log().Messages().front();
    EXPECT_TRUE(click.GetModifiers().HasShift());
    EXPECT_GT(click.GetTime(), pressedBy);
}

TEST_F(DrawnButtonTest, AnAbortedPressRestoresTheLookAndSendsNothing)
{
    CIconButton& button = OpenButton("button_kind: kCheckButton");
    Play([&](Driver& user) {
        user.MoveTo(Middle(button));
        user.ButtonDown();
        user.WaitUntil([&] { return button.IsPressed(); });
        user.OnUi([] { CTracker::GetCurrent()->FinishTracking(); });
        user.ButtonUp();
    });
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_FALSE(button.GetFlags().HasAny(ButtonFlag::kPressed | ButtonFlag::kTracking));
    EXPECT_FALSE(button.IsOn());
}

TEST_F(DrawnButtonTest, ACheckButtonTogglesForEitherMouseButtonAndFromCode)
{
    CIconButton& button = OpenButton("button_kind: kCheckButton, button_value: kNeutral");
    Click(button);
    RightClick(button);
    EXPECT_TRUE(button.PerformClick());
    EXPECT_THAT(TakeMessages(), ElementsAre("button Changed 1", "button Changed 0", "button Changed 1"));

    button.Disable();
    Click(button);
    EXPECT_FALSE(button.PerformClick());
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(DrawnButtonTest, EachStateShowsOnTheScreenAndGoesAgain)
{
    CIconButton& button = OpenButton();
    const Screenshot normal = Look(button);
    Hover(button);
    EXPECT_NE(Look(button), normal);
    HoverAt(button, {80, 50});
    EXPECT_EQ(Look(button), normal);

    button.TurnOn();
    EXPECT_NE(Look(button), normal);
    button.TurnOff();
    button.Disable();
    EXPECT_NE(Look(button), normal);
    button.Enable();
    EXPECT_EQ(Look(button), normal);
}

TEST_F(DrawnButtonTest, AClickMayDeleteItsButton)
{
    CIconButton& button = OpenButton();
    Log().onMessage = [&](const CMessage& message) {
        if (message.GetCode() == Id("button"))
            Window().DeleteChild(button);
    };
    Click(button);
    EXPECT_THAT(TakeMessages(), ElementsAre("button"));
}

TEST_F(DrawnButtonTest, TheFaceSetsTheSize)
{
    Open(R"(CCustomButton(view_id: 'blank');
            CButton(view_id: 'plain');
            CButton(view_id: 'roomy', button_style: kButtonStyle_Bevel, interior_width: 40);
            CIconButton(view_id: 'faceless', icon: 'Trash.png', button_style: kButtonStyle_None);
            CIconButton(view_id: 'unknown', icon: 'Trash.png', button_style: kButtonStyle_Bevel,
                        button_style_class: 'CNoSuchGraphic');)");
    EXPECT_EQ(Find("blank").GetFrame().Size(), (CPoint{16, 16}));
    EXPECT_EQ(Find("plain").GetFrame().Size(), (CPoint{26, 23}));
    EXPECT_EQ(Find("roomy").GetFrame().Size(), (CPoint{44, 23}));
    EXPECT_EQ(Find("faceless").GetMinimumSize(), (CPoint{20, 20}));
    EXPECT_EQ(Find("unknown").GetMinimumSize(), (CPoint{16, 16}));
}

TEST_F(DrawnButtonTest, ADropDownOpensItsMenuBelowAndSendsOnlyTheChoice)
{
    Open("CIconButtonDropDown(view_id: 'button', icon: 'Trash.png', interior_width: 32);");
    auto& button = Find<CIconButtonDropDown>("button");
    Click(button);
    EXPECT_THAT(TakeMessages(), IsEmpty());

    const CObjID empty = CObjID::ConstructCommandId("test/empty");
    NameId(empty, "empty");
    CMenu menu(CObjID::ConstructMenuId("test/trash"));
    menu.AddItem<CCommandItem>("Empty", KeyCommand{}, empty, kMenu_Enabled | kMenu_NoUpdate);
    button.SetMenu(&menu);
    Play([&](Driver& user) {
        user.Click(Middle(button));
        RECT popup;
        ::GetWindowRect(user.WaitForWindowOfClass("#32768"), &popup);
        EXPECT_EQ(FromNative(popup).TopLeft(), At(button, {0, button.GetFrameHeight() - 1}));
        EXPECT_TRUE(user.OnUi([&] { return button.IsPressed(); }));
        user.ChooseMenuItem("Empty");
    });
    EXPECT_THAT(TakeMessages(), ElementsAre("empty"));
    EXPECT_FALSE(button.IsPressed());
}

} // namespace
