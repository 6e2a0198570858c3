// The fixture for tests that work real windows with the real mouse and keyboard.
//
//     TEST_F(SliderTest, FollowsTheThumb)
//     {
//         Open("CCorvaneSlider(view_id: 'amount', width: 100);");
//         Drag("amount", {5, 8}, {55, 8});
//         EXPECT_EQ(Find<CCorvaneSlider>("amount").GetValue(), 50);
//         EXPECT_THAT(TakeMessages(), Contains("amount Changed 50"));
//     }
//
// The test's body runs on the UI thread. Each action turns the event loop until it is over and all that it caused has
// been done and drawn. To look at things halfway through a drag, or to answer a menu or an alert, use Play.
//
// A layer's own fixture derives from this one, and registers that layer's builders in its constructor. An error that
// the framework reports fails the test, unless TakeErrors has collected it. The layout language reads a text of exactly
// four characters as a code, so give views ids of any other length.
#pragma once

#include "support/AlertRecorder.h"
#include "support/FrameworkScope.h"
#include "support/driver/Driver.h"
#include "support/driver/Screenshot.h"
#include "support/ui/MessageLog.h"
#include "views/tree/Pane.h"
#include "views/window/Window.h"

#include <gmock/gmock.h>

namespace Testing {

class UiSession {
public:
    // Where an action takes a view, it also takes the name of the view's id.
    class Target {
    public:
        Target(const Orvalo::CView& view) : mView(&view) {}
        Target(const char* name) : mName(name) {}

    private:
        friend class UiSession;
        const Orvalo::CView* mView = nullptr;
        const char* mName = nullptr;
    };

    UiSession();
    ~UiSession();

    // Windows. They belong to the session, and the log starts empty once one is open.

    // A dialog around these views, in a column, with any further attributes of its own.
    Orvalo::CWindow& Open(std::string_view views, std::string_view windowAttributes = {});
    // From a text whose root is a window.
    Orvalo::CWindow& OpenLayout(const std::string& layout, Orvalo::CExecutable* parent = nullptr);
    // The one opened last.
    Orvalo::CWindow& Window() const;
    // The parent for a window that the test makes itself.
    MessageLog& Log() { return mLog; }

    // Looks in all the windows under the log, and throws when there is no such view of that class.
    template <typename View = Orvalo::CPane>
    View& Find(std::string_view name)
    {
        return dynamic_cast<View&>(FindView(name));
    }

    // Screen points, for scripts. Points given with a view are in that view's local coordinates.
    CPoint At(Target view, CPoint point);
    CPoint Middle(Target view);

    // The user's actions

    void Hover(Target view) { Do(&Driver::MoveTo, Middle(view)); }
    void HoverAt(Target view, CPoint point) { Do(&Driver::MoveTo, At(view, point)); }
    void Click(Target view, HeldKeys keys = {}) { Do(&Driver::Click, Middle(view), keys, Button::kLeft); }
    void ClickAt(Target view, CPoint point, HeldKeys keys = {}, Button button = Button::kLeft);
    void RightClick(Target view) { Do(&Driver::RightClick, Middle(view), HeldKeys()); }
    void DoubleClick(Target view) { Do(&Driver::DoubleClick, Middle(view), HeldKeys()); }
    void DoubleClickAt(Target view, CPoint point) { Do(&Driver::DoubleClick, At(view, point), HeldKeys()); }
    void Drag(Target view, CPoint from, CPoint to, HeldKeys keys = {});
    // From the view's middle.
    void DragBy(Target view, CPoint offset, HeldKeys keys = {});
    void Wheel(Target view, int notches, HeldKeys keys = {}) { Do(&Driver::Wheel, Middle(view), notches, keys); }
    void Press(int virtualKey, HeldKeys keys = {}) { Do(&Driver::Press, virtualKey, keys); }
    void Type(std::string_view text) { Do(&Driver::Type, text); }

    // Plays a script on a second thread, which must reach views only through OnUi, WaitUntil, At and Middle. Buttons
    // and keys stay down from one script to the next, but a tracker or a menu must end within the script that started
    // it.
    void Play(const Driver::Script& script);
    // The same while this thread is in a call that blocks, such as a modal dialog's Run.
    void Play(const std::function<void()>& blockingCall, const Driver::Script& script);
    // Turns the event loop until nothing is left to do, or until the condition holds.
    void Settle();
    void WaitUntil(const std::function<bool()>& condition);

    // What came of it

    std::vector<std::string> TakeMessages() { return mLog.Take(); }
    // The explanations, or else the messages, of the errors reported since the last call.
    std::vector<std::string> TakeErrors();
    int CountBeeps() const { return mAlerts.beeps; }
    // What the screen shows of the view's frame, whose top left corner is then (0, 0).
    Screenshot Look(Target view);

private:
    struct Installation {
        Installation();
    };

    template <typename Action, typename... Arguments>
    void Do(Action action, Arguments... arguments)
    {
        Play([&](Driver& user) { (user.*action)(arguments...); });
    }

    Orvalo::CView& FindView(std::string_view name);
    const Orvalo::CView& Resolve(Target target);

    Installation mInstallation;
    AlertRecorder mAlerts;
    Driver mDriver;
    MessageLog mLog;
    std::vector<Orvalo::ViewRef<Orvalo::CWindow>> mWindows;
};

template <typename ProcessClass>
class BasicUiTest : public testing::Test, public BasicFrameworkScope<ProcessClass>, public UiSession {
};

using UiTest = BasicUiTest<Orvalo::CProcess>;

} // namespace Testing
