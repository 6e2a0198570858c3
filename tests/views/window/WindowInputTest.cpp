// How the mouse, the keyboard, menus and native controls reach what is inside a window.
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "support/ui/UiTest.h"
#include "views/tracking/Tracker.h"
#include "views/window/WindowClass.h"

#include <utility>

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

std::string ToText(CPoint point)
{
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

struct Listener : CPane {
    Listener(CView& supervisor, const CRect& frame, Lines& heard, std::string name = {})
        : CPane(supervisor, PaneSetup{.frame = frame, .options = kView_TabStop}), heard(heard), name(std::move(name))
    {
    }

    void MouseDown(const MouseEvent& event) override { NoteButton("down", event); }
    void MouseUp(const MouseEvent& event) override { NoteButton("up", event); }

    void NoteButton(const std::string& what, const MouseEvent& event)
    {
        const auto number = event.button.Value() - Ids::kPrimaryButton.Value();
        heard.push_back(what + " " + std::to_string(number) + " at " + ToText(event.point) +
                        (event.modifiers.HasShift() ? " shift" : ""));
    }

    bool DoWheel(const InputEvent& event, CAxis axis, int32_t steps) override
    {
        heard.push_back(ToText(axis.Point(steps, 0)) + " at " + ToText(event.point) +
                        (event.modifiers.HasPageScroll() ? " page" : ""));
        return true;
    }

    // Takes the A key as it goes down, and listens to all characters.
    bool DoKey(const CKeyboardMessage& key) override
    {
        if (key.GetCode() == Ids::kKeyChar && key.GetKey().IsPrintable())
            heard.push_back(std::string(1, static_cast<char>(key.GetKey().character)) +
                            (key.IsAutoRepeat() ? " again" : ""));
        return key.IsKeyDown(kKey_A) || CPane::DoKey(key);
    }

    bool DoKeyCommand() override
    {
        heard.push_back(name + " command");
        return true;
    }

    Lines& heard;
    std::string name;
};

struct PushButton : Listener, CWindowButton {
    using Listener::Listener;
    ~PushButton() override { GetViewWindow(*this)->RemovePushButton(*this); }

    CView& GetButtonView() override { return *this; }
    bool IsDefault() const override { return isDefault; }
    bool IsCancel() const override { return isCancel; }
    void SetDefaultFlag(bool on) override { isDefault = on; }
    void SetCancelFlag(bool on) override { isCancel = on; }
    void SetDefaultLook(bool on) override { hasDefaultLook = on; }
    bool PerformClick() override
    {
        heard.push_back(name);
        return true;
    }

    bool isDefault = false, isCancel = false, hasDefaultLook = false;
};

class WindowInput : public UiTest {
protected:
    template <typename Pane = Listener>
    Pane& Add(int32_t left, const char* name = "")
    {
        return mWindow.AddChild<Pane>(CRect::At({left, 20}, {40, 40}), mHeard, name);
    }

    PushButton& AddButton(int32_t left, const char* name)
    {
        auto& button = Add<PushButton>(left, name);
        mWindow.AddPushButton(button);
        return button;
    }

    Lines Heard() { return std::exchange(mHeard, {}); }

    Lines mHeard;
    CWindow& mWindow = Open("", "width: 300, height: 100");
};

TEST_F(WindowInput, EachButtonArrivesInTheViewsCoordinates)
{
    auto& view = Add(100);
    for (Button button : {Button::kLeft, Button::kRight, Button::kMiddle, Button::kBack, Button::kForward}) {
        const int number = static_cast<int>(button);
        ClickAt(view, {number * 6, 7}, kShift, button);
        const std::string where = std::to_string(number) + " at " + ToText({number * 6, 7}) + " shift";
        EXPECT_THAT(Heard(), ElementsAre("down " + where, "up " + where));
    }
}

TEST_F(WindowInput, TheWheelTurnsTheViewUnderTheMouse)
{
    auto& view = Add(100);
    Add(0).BecomeTarget();
    Wheel(view, 1);
    Wheel(view, -2, kShift);
    Wheel(view, 1, kCtrl);
    EXPECT_THAT(Heard(), ElementsAre("0,-3 at 20,20", "6,0 at 20,20", "0,-1 at 20,20 page"));
}

TEST_F(WindowInput, ATrackerKeepsOtherButtonsAndKeysFromTheViews)
{
    struct Dragger : Listener {
        using Listener::Listener;
        void MouseDown(const MouseEvent& event) override
        {
            struct : CTracker {
                using CTracker::CTracker;
                bool TrackKeepGoingB(const MouseEvent&) override { return ++presses; }
                int presses = 0;
            } tracker(*this, kTrack_OtherButtons);
            tracker.Track(event);
            heard.push_back(std::to_string(tracker.presses) + " other press");
        }
    };
    auto& view = Add<Dragger>(100);
    view.BecomeTarget();
    Play([&](Driver& user) {
        user.MoveTo(Middle(view));
        user.ButtonDown();
        user.RightClick(Middle(view));
        user.Type("b");
        EXPECT_TRUE(user.OnUi([] { return CTracker::GetCurrent() != nullptr; }));
        user.ButtonUp();
    });
    EXPECT_THAT(Heard(), ElementsAre("1 other press", "up 0 at 20,20"));
}

TEST_F(WindowInput, TheCharacterOfAHandledKeyIsSwallowed)
{
    Add(0).BecomeTarget();
    Type("abb");
    Play([](Driver& user) {
        user.KeyDown('C');
        user.Press('C');
    });
    EXPECT_THAT(Heard(), ElementsAre("b", "b", "c", "c again"));
}

TEST_F(WindowInput, AKeyCommandGoesToTheFirstViewThatCanTakeIt)
{
    auto& first = Add(0, "first");
    first.SetKeyCommand('s');
    Add(50, "second").SetKeyCommand('S');
    Press('S', kAlt);
    first.Disable();
    Press('S', kAlt);
    Press('S', kCtrl);
    EXPECT_THAT(Heard(), ElementsAre("first command", "second command"));
}

TEST_F(WindowInput, EnterAndEscapePressTheirButtons)
{
    auto& ok = AddButton(0, "ok");
    auto& cancel = AddButton(50, "cancel");
    auto& help = AddButton(100, "help");
    mWindow.SetDefaultButton(&ok);
    mWindow.SetCancelButton(&cancel);

    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_THAT(Heard(), ElementsAre("ok", "cancel"));

    help.BecomeTarget();
    EXPECT_TRUE(help.hasDefaultLook && !ok.hasDefaultLook);
    Press(VK_RETURN);
    cancel.BecomeTarget();
    EXPECT_TRUE(ok.hasDefaultLook && !help.hasDefaultLook);
    Press(VK_RETURN);
    EXPECT_THAT(Heard(), ElementsAre("help", "ok"));

    ok.Disable();
    cancel.Hide();
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_THAT(Heard(), IsEmpty());

    mWindow.SwapDefaultAndCancelButtons();
    EXPECT_EQ(ok.GetFrame().left, 50);
    EXPECT_EQ(cancel.GetFrame().left, 0);
}

TEST_F(WindowInput, AWindowWithoutAnOwnerClosesOnAltF4Only)
{
    ASSERT_EQ(mWindow.GetOwnerHandle(), nullptr);
    Press(VK_F4, kCtrl);
    EXPECT_TRUE(mWindow.IsOpen());
    Press(VK_F4, kAlt);
    EXPECT_TRUE(mWindow.IsClosed());
}

TEST_F(WindowInput, TheMenuBarIsBroughtUpToDateAndGetsItsCommands)
{
    struct Bar : CWindowMenuBar {
        Bar()
        {
            HMENU file = ::CreatePopupMenu();
            ::AppendMenuW(file, MF_GRAYED, kSave, L"Save");
            ::AppendMenuW(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"File");
        }
        HMENU GetNativeMenu() const override { return menu.get(); }
        bool HandleKey(const CKeyboardMessage&) override { return false; }
        void UpdateFromTarget(bool, bool titlesOnly) override
        {
            if (!titlesOnly)
                ::EnableMenuItem(menu.get(), kSave, MF_ENABLED);
        }
        bool ChooseItem(CObjID id, KeyModifiers, double) override { return bool(chosen = id); }

        enum { kSave = 40000 };
        UniqueHandle<HMENU, ::DestroyMenu> menu{::CreateMenu()};
        CObjID chosen;
    };
    auto bar = std::make_unique<Bar>();
    const int32_t captionHeight = mWindow.GetFrameInsets().top;
    mWindow.SetMenuBar(bar.get());
    EXPECT_GT(mWindow.GetFrameInsets().top, captionHeight);

    Play([&](Driver& user) {
        user.OpenMenu(mWindow.GetNativeWindow(), "File");
        user.ChooseMenuItem("Save");
    });
    EXPECT_EQ(bar->chosen, CObjID(Bar::kSave));

    mWindow.Close();
    EXPECT_TRUE(::IsMenu(bar->GetNativeMenu()));
    bar.reset();
    EXPECT_EQ(mWindow.GetMenuBar(), nullptr);
}

TEST_F(WindowInput, ANativeControlHearsItsNotifications)
{
    struct Control : CNativeControl {
        Control(HWND parent, uint32_t id, int32_t left)
        {
            Attach(::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE, left, 0, 40, 20, parent,
                                     reinterpret_cast<HMENU>(uintptr_t{id}), nullptr, nullptr));
        }
        bool HandleCommandNotification(uint16_t code) override { return clicks += code == BN_CLICKED; }
        int clicks = 0;
    };
    Control ours(mWindow.GetNativeWindow(), GetWindowKindCode(WindowCategory::kControl), 0);
    Control foreign(mWindow.GetNativeWindow(), 7, 50);
    ClickAt(mWindow, {10, 10});
    ClickAt(mWindow, {60, 10});
    EXPECT_EQ(ours.clicks, 1);
    EXPECT_EQ(foreign.clicks, 0);
}

} // namespace
