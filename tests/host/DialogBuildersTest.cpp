// The plug-in's own classes that a layout text may name, built in a run of the filter as its dialog builds them.
#include "dialog/DialogBuilders.h"
#include "dialog/Dialog.h"
#include "host/HostedFilter.h"
#include "host/Plugin.h"
#include "host/UserDataPlugin.h"
#include "layout/BuildViews.h"
#include "layout/ViewBuilderBase.h"
#include "panes/FrameworkBuildables.h"
#include "runtime/process/Process.h"
#include "support/AlertRecorder.h"
#include "support/TemporaryFolder.h"
#include "views/building/ViewBuilders.h"
#include "views/desktop/WindowSystem.h"
#include "views/tree/Pane.h"
#include "views/window/Window.h"

#include <cstring>
#include <set>
#include <typeinfo>

namespace {

using namespace Orvalo;
using namespace Project;
using namespace Testing;

struct DialogBuildable {
    const char* name;
    const char* attributes; // none: the dialog's own layout
};

constexpr DialogBuildable kDialogBuildables[] = {
    {"PColorPane", "width: 36, height: 24"},
    {"PDialog", nullptr},
    {"PLensProfileList", "width: 200, height: 80"},
    {"PPreviewPane", "width: 120, height: 90"},
    {"PPreviewScroller", "width: 120, height: 90, scroller_attributes: kScroller_XBar + kScroller_YBar"},
};

class DialogBuilders : public testing::Test {
protected:
    DialogBuilders()
    {
        InstallWindowSystem();
        RegisterViewBuilders();
        RegisterDialogBuilders();
    }

    // A fast timer on a slow machine never lets the queue run dry.
    static void Settle()
    {
        // Bounds the loop below: the test goes on after 500 turns even if events are still
        // pending.
        constexpr int kMostTurns = 500;
        CProcess& process = *CProcess::GetCurrent();
        int turns = 0;
        // The first turn is taken even with an empty queue, so that Step runs at least once. What
        // Step reports in `closing` is dropped, since the test destroys the window itself.
        do {
            process.ProcessEvent(EventOption::kNoWaiting);
            bool closing = false;
            process.Step(closing);
        } while (process.IsEventPending() && ++turns < kMostTurns);
    }

    TemporaryFolder mUserData;
    AlertRecorder mAlerts;
};

TEST_F(DialogBuilders, AreRegisteredBesideTheFrameworksAndBuildDrawAndDestroyEachClass)
{
    std::set<std::string> expected;
    for (const Buildable& buildable : kFrameworkBuildables)
        expected.emplace(buildable.name);
    for (const DialogBuildable& buildable : kDialogBuildables)
        expected.emplace(buildable.name);
    const CObjID subjectId = CObjID::ConstructViewId("subject");
    std::set<std::string> registered;
    ForEachViewBuilder(GetViewBuilderRegistry(), [&](std::string_view name, const CViewBuilderBase&) {
        registered.emplace(name);
        // True asks for the next builder, so that the set ends up with all the names.
        return true;
    });
    EXPECT_EQ(registered, expected);
    // Stands apart from the tables: a name that is added to a table and to the registry alike
    // passes the comparison above, but not this count.
    EXPECT_EQ(registered.size(), 74u);

    Hosted<UserDataPlugin> plugin(StandIn::RunOptions{.playing = false}, {160, 120, {}}, mUserData);
    // The preview's tool buttons look for the set, as in the dialog's run.
    plugin->GetToolSet();
    for (const auto& [name, attributes] : kDialogBuildables) {
        SCOPED_TRACE(name);
        std::unique_ptr<CWindow> window;
        // PDialog brings its own layout and is built directly. The other classes need a window
        // around them, which the layout text supplies.
        if (!attributes) {
            auto dialog = std::make_unique<PDialog>(*plugin);
            dialog->Build();
            window = std::move(dialog);
        } else {
            UlaLayoutRecord record;
            record.parentWindow = &*plugin;
            // For the first entry the text ends in "{PColorPane(view_id: 'subject', width: 36,
            // height: 24); }", so the view is found again by its id.
            const std::string layout = "CDialog(window_title: 'Subject', window_position_x: 100, "
                                       "window_position_y: 100) {" +
                                       std::string(name) + "(view_id: 'subject', " + attributes + "); }";
            // The cast gives null if nothing was built or if the root is no window, and the
            // assertion then ends the test before the window is used.
            window.reset(dynamic_cast<CWindow*>(BuildViewsFromText(record, layout.c_str())));
            ASSERT_NE(window, nullptr);
            window->ApplyPlacement();
            window->Open();
        }
        CView* const subject = attributes ? dynamic_cast<CView*>(window->FindDescendantById(subjectId))
                                          : static_cast<CView*>(window.get());
        ASSERT_NE(subject, nullptr);
        // Under the Itanium C++ ABI the name of a class in a namespace ends in its length, its
        // name and "E", here "10PColorPaneE". As typeid looks at the object itself, a builder that
        // made a mere base class would fail.
        EXPECT_TRUE(std::string(typeid(*subject).name()).ends_with(std::to_string(std::strlen(name)) + name + "E"));
        subject->DrawVisibleNow(true);
        Settle();
        // The reference does not keep the view alive. It turns false when the view is destroyed,
        // which shows that the window took the view with it.
        const ViewRef<CView> survivor(subject);
        window.reset();
        EXPECT_FALSE(survivor);
    }
    // Alerts are gathered while the classes are built and drawn; one alone fails the test, with
    // its text.
    for (const auto& alert : mAlerts.alerts)
        ADD_FAILURE() << alert.message.GetUtf8Bytes() << " " << alert.explanation.GetUtf8Bytes();
}

} // namespace
