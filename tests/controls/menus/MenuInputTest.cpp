/*
 * Opens native menus from popups, wells and menu bars and checks what they show, where they hang
 * and which commands they send. The process answers for the items, so a menu opened here shows
 * "save" disabled and "grid" checked without the test setting either. A script in Play clicks and
 * picks while the menu is open; the message log then tells which command arrived. Several tests
 * end a menu or a press the hard way, by an exception, a deletion or an abort, and check that no
 * pressed look or stale target is left.
 */
#include "controls/ControlTest.h"
#include "controls/menus/MenuBarPane.h"
#include "controls/menus/MenuFixtures.h"
#include "controls/menus/WellPopup.h"
#include "runtime/errors/Exception.h"

namespace Testing {
namespace {

using namespace Orvalo;
using testing::ElementsAre;
using testing::IsEmpty;

// The window class that Windows gives to its own popup menus.
constexpr const char* kMenuClass = "#32768";

// The plug-in's arrangement: the process answers for the items, and has a bar that no window shows.
class MenuProcess : public CProcess {
public:
    // The cast holds because CreateMenuBar below makes exactly this type.
    CMenuBar& Bar() { return static_cast<CMenuBar&>(*GetMenuBar()); }

protected:
    std::unique_ptr<CProcessMenuBar> CreateMenuBar() override { return std::make_unique<CMenuBar>(); }

    // Touches just two items; "open" and "about" get no answer and rely on their default of being
    // enabled.
    bool DoMenu(const CMenuMessage& message) override
    {
        if (message.GetCode() == Command("grid"))
            message.SetItemChecked(true);
        if (message.GetCode() == Command("save"))
            message.SetItemEnabled(false);
        return true;
    }
};

class MenuInputTest : public BasicUiTest<MenuProcess> {
protected:
    MenuInputTest()
    {
        // Has to run before a test opens a window, since the descriptions name the controls by
        // class. The menu already exists here, as members are initialized before this body.
        RegisterControlBuilders();
        Fill(*menu);
    }

    static void Fill(CMenu& menu)
    {
        AddCommand(menu, "open", kMenu_DefaultEnabled, {kKey_O, KeyModifiers::kCommand});
        AddCommand(menu, "save", kMenu_DefaultEnabled, {kKey_S, KeyModifiers::kCommand});
        menu.AddItem<CSeparatorItem>();
        AddCommand(menu, "grid");
    }

    static CMenuBar& FilledBar()
    {
        // The bar belongs to the process and each call adds both menus to it, so call this once in
        // a test.
        CMenuBar& bar = static_cast<MenuProcess*>(CProcess::GetCurrent())->Bar();
        Fill(bar.AddMenu("File", CObjID::ConstructMenuId("test/menu/file"), kMenu_DefaultEnabled));
        AddCommand(bar.AddMenu("Help", CObjID::ConstructMenuId("test/menu/help"), kMenu_DefaultEnabled), "about");
        return bar;
    }

    // Unlike a lone attribute, the extra ones bring their own leading comma, as in ", width: 60,
    // height: 22". The popup gets a bare pointer; the menu stays with the fixture.
    CMenuPopup& OpenPopup(const std::string& className, const std::string& attributes = "")
    {
        Open(className + "(view_id: 'popup'" + attributes + ");", "view_target: true");
        auto& popup = Find<CMenuPopup>("popup");
        popup.SetMenu(menu.get());
        return popup;
    }

    void Choose(CPoint screenPoint, const char* item, Button button = Button::kLeft)
    {
        // A native menu runs its own message loop until it closes, so the click and the choice
        // must come from one script.
        Play([&](Driver& user) {
            user.Click(screenPoint, {}, button);
            user.ChooseMenuItem(item);
        });
    }

    CRect BoundsOfMenuAt(CPoint screenPoint)
    {
        CRect bounds;
        Play([&](Driver& user) {
            user.Click(screenPoint);
            bounds = BoundsOf(user.WaitForWindowOfClass(kMenuClass));
            // Closes the menu without choosing, so measuring sends no command.
            user.DismissMenus();
        });
        return bounds;
    }

    std::unique_ptr<CMenu> menu = std::make_unique<CMenu>(CObjID::ConstructMenuId("test/menu/flyout"));
};

TEST_F(MenuInputTest, FlyoutShowsItsTargetsStatesAndKeysAndSendsTheChoice)
{
    CMenuPopup& flyout = OpenPopup("CFlyoutPopup");
    EXPECT_EQ(flyout.GetImage().Size(), (CPoint{18, 13}));

    Play([&](Driver& user) {
        user.Click(Middle(flyout));
        EXPECT_THAT(user.ReadMenu(), ElementsAre(MenuEntry{"open", true}, MenuEntry{"save", false}, testing::_,
                                                 MenuEntry{"grid", true, true}));
        // The native text carries the key behind a tab. It is read on the UI thread while the menu
        // is still open.
        EXPECT_THAT(user.OnUi([&] { return EntriesOf(menu->GetNativeMenu()); }),
                    ElementsAre("open\tCtrl+O", "(save\tCtrl+S)", "-", "*grid"));
        EXPECT_TRUE(user.OnUi([&] { return flyout.IsPressed(); }));
        user.ChooseMenuItem("grid");
    });
    EXPECT_FALSE(flyout.IsPressed());

    Choose(Middle(flyout), "open", Button::kRight);
    EXPECT_THAT(TakeMessages(), ElementsAre("grid", "open"));
}

TEST_F(MenuInputTest, MenuHangsWhereThePositionsSay)
{
    CMenuPopup& popup = OpenPopup("CMenuPopup", ", width: 200, height: 20, popup_pos_x: '1', menu_pos_x: '1'");
    const CRect rightAligned = BoundsOfMenuAt(Middle(popup));
    // Position 1 stands for the right edge of both the popup and its menu, so the two line up at x
    // = 200, give or take a pixel.
    EXPECT_NEAR(rightAligned.right, At(popup, {200, 0}).x, 1);

    popup.SetPopupPositions({});
    // By default the menu starts at 19 in a popup 20 high, overlapping its last row.
    EXPECT_EQ(BoundsOfMenuAt(Middle(popup)).TopLeft(), At(popup, {0, 19}));
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(MenuInputTest, TheClickThatClosesAMenuDoesNotOpenItAgain)
{
    CMenuPopup& flyout = OpenPopup("CFlyoutPopup");
    Play([&](Driver& user) {
        user.Click(Middle(flyout));
        HWND open = user.WaitForWindowOfClass(kMenuClass);
        // This click falls on the flyout as well as outside the menu. It may only close the menu;
        // opening it anew would leave the flyout pressed.
        user.Click(Middle(flyout));
        user.WaitUntilGone(open);
        EXPECT_FALSE(user.OnUi([&] { return flyout.IsPressed(); }));
    });
}

TEST_F(MenuInputTest, ACommandThatThrowsLeavesNeitherTargetNorPressedLook)
{
    CMenuPopup& flyout = OpenPopup("CFlyoutPopup");
    MenuTarget ownTarget;
    menu->SetTarget(&ownTarget);
    Log().onMessage = [](const CMessage&) { throw CError("Cannot open."); };

    Choose(Middle(flyout), "open");
    Log().onMessage = nullptr;
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_FALSE(flyout.IsPressed());
    // The target that the menu had before must be in place again, even though the command ended in
    // an exception.
    EXPECT_EQ(menu->GetTarget(), &ownTarget);
}

TEST_F(MenuInputTest, ACommandMayDeleteItsMenuAndThePopup)
{
    CMenuPopup& flyout = OpenPopup("CFlyoutPopup");
    Log().onMessage = [&](const CMessage& message) {
        if (message.GetCode() == Command("open")) {
            // Both go while the flyout is still handling the choice, so nothing after the command
            // may touch either of them.
            menu.reset();
            flyout.GetSupervisor()->DeleteChild(flyout);
        }
    };
    Choose(Middle(flyout), "open");
    EXPECT_THAT(TakeMessages(), ElementsAre("open"));
    // A write into the freed objects may go unnoticed at first; checking the whole heap can reveal
    // the damage.
    EXPECT_TRUE(::HeapValidate(::GetProcessHeap(), 0, nullptr));
}

TEST_F(MenuInputTest, FlyoutIsDimmedAndDeafWithoutAMenu)
{
    CMenuPopup& flyout = OpenPopup("CFlyoutPopup");
    const Screenshot withMenu = Look(flyout);
    menu.reset();
    flyout.Refresh();
    Click(flyout);
    const Screenshot withoutMenu = Look(flyout);
    EXPECT_NE(withoutMenu, withMenu);
    flyout.Disable();
    Settle();
    // Disabling adds nothing to the look that the flyout already has without a menu.
    EXPECT_EQ(Look(flyout), withoutMenu);
}

TEST_F(MenuInputTest, AHiddenBarTurnsKeysIntoCommandsOfEnabledItems)
{
    FilledBar();
    Open("CPane(width: 100, height: 40);");
    // Ctrl+S belongs to an item that the process disables, and a bare O is no shortcut; only
    // Ctrl+O becomes a command.
    Press('S', kCtrl);
    Press('O');
    Press('O', kCtrl);
    EXPECT_THAT(TakeMessages(), ElementsAre("open"));
}

TEST_F(MenuInputTest, AWindowShowsTheBarAndRoutesItsChoices)
{
    CWindow& window = Open("CPane(width: 200, height: 80);");
    window.SetMenuBar(&FilledBar());
    Settle();
    TakeMessages();
    Play([&](Driver& user) {
        user.OpenMenu(window.GetNativeWindow(), "File");
        EXPECT_THAT(user.ReadMenu(), testing::Contains(MenuEntry{"grid", true, true}));
        user.ChooseMenuItem("grid");
    });
    EXPECT_THAT(TakeMessages(), ElementsAre("grid"));
}

TEST_F(MenuInputTest, TheDrawnBarRaisesATitleAndOpensItsMenuBelowIt)
{
    Open("CMenuBarPane(view_id: 'bar', width: 200);");
    auto& pane = Find<CMenuBarPane>("bar");
    // The pane has no bar yet, and a click must do no harm.
    Click(pane);
    pane.SetMenuBar(&FilledBar());
    const CRect help = pane.GetTitleHitRect(1);
    EXPECT_EQ(help.left, pane.GetTitleHitRect(0).right);

    // Far to the right of the titles, so nothing is raised in the picture that serves as the
    // reference.
    HoverAt(pane, {195, 10});
    const Screenshot flat = Look(pane);
    HoverAt(pane, help.Center());
    EXPECT_EQ(pane.GetTrackState().hot, 1u);
    EXPECT_NE(Look(pane).Cropped(help), flat.Cropped(help));
    HoverAt(pane, {195, 10});
    EXPECT_EQ(Look(pane), flat);

    EXPECT_EQ(BoundsOfMenuAt(At(pane, help.Center())).TopLeft(), At(pane, {help.left, help.bottom}));
    Choose(At(pane, help.Center()), "about");
    EXPECT_THAT(TakeMessages(), ElementsAre("about"));
    EXPECT_EQ(pane.GetTrackState().open, std::nullopt);
}

TEST_F(MenuInputTest, TheWellIsAButtonAndItsArrowOpensTheMenu)
{
    auto& well = static_cast<CWellPopup&>(OpenPopup("CWellPopup", ", width: 60, height: 22"));
    // The edge pixel isn't part of the button. The drag starts inside but ends below the well,
    // which is 22 high, so it is no click either.
    ClickAt(well, {0, 10});
    Drag(well, {10, 10}, {10, 40});
    EXPECT_THAT(TakeMessages(), IsEmpty());

    Play([&](Driver& user) {
        user.MoveTo(At(well, {10, 10}));
        user.ButtonDown();
        user.MoveBy({0, 30});
        // Leaving with the button down lifts the well, and coming back presses it again, so this
        // release does count as a click.
        user.WaitUntil([&] { return !well.IsPressed(); });
        user.MoveBy({0, -30});
        user.WaitUntil([&] { return well.IsPressed(); });
        user.ButtonUp();
    });
    Choose(At(well, well.GetArrowRect().Center()), "open");
    EXPECT_TRUE(well.PerformClick());
    well.Disable();
    EXPECT_FALSE(well.PerformClick());
    // The click that came back, the choice from the arrow's menu, and PerformClick while enabled;
    // the disabled call adds nothing.
    EXPECT_THAT(TakeMessages(), ElementsAre("popup", "open", "popup"));

    // Without a menu the arrow is deaf, and the well still a button.
    well.Enable();
    well.SetMenu(nullptr);
    ClickAt(well, well.GetArrowRect().Center());
    EXPECT_FALSE(well.IsPressed());
    ClickAt(well, {10, 10});
    EXPECT_THAT(TakeMessages(), ElementsAre("popup"));
}

TEST_F(MenuInputTest, AnAbortedPressInTheWellDoesNothing)
{
    CMenuPopup& well = OpenPopup("CWellPopup", ", width: 60, height: 22");
    Play([&](Driver& user) {
        user.MoveTo(At(well, {10, 10}));
        user.ButtonDown();
        // Tracking must have begun before it can be ended in the next step. The release then comes
        // too late to be a click.
        user.WaitUntil([&] { return well.IsPressed(); });
        user.OnUi([] { CTracker::GetCurrent()->FinishTracking(); });
        user.ButtonUp();
    });
    EXPECT_FALSE(well.IsPressed());
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

} // namespace
} // namespace Testing
