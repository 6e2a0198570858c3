/*
 * Drives the dialog's menu bar with key presses, clicks and a popped-up menu, and reads back which
 * commands came out. A test process supplies the bar and enables just the commands that a test
 * puts in its set, so a test can compare the same key with its command off and on. The fixture
 * gives the command ids names, by which the recorded messages are compared as text. The last test
 * leaves that set empty and has a focused text field answer the edit keys.
 */
#include "dialog/menubar/MenuBar.h"

#include "controls/ControlBuilders.h"
#include "controls/fields/EditString.h"
#include "dialog/ZoomCommand.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"
#include "support/ui/UiTest.h"

namespace {

using namespace Orvalo;
using namespace Project;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands for the plug-in at the end of the chain: it enables what the test lets it, and so takes those commands.
class ZoomingProcess : public CProcess {
public:
    // Empty when a test begins, so each zoom command stays disabled until the test adds its id.
    std::set<CObjID> enabled;

protected:
    std::unique_ptr<CProcessMenuBar> CreateMenuBar() override { return std::make_unique<PMenuBar>(); }

    bool DoMenu(const CMenuMessage& message) override
    {
        if (!enabled.contains(message.GetCode()))
            return CProcess::DoMenu(message);
        message.SetItemEnabled(true);
        return true;
    }
};

class MenuBar : public BasicUiTest<ZoomingProcess> {
protected:
    MenuBar()
    {
        RegisterControlBuilders();
        for (const auto& [command, name] : kZoomNames)
            NameId(GetCommandId(command), name);
    }

    // The constructor and the first test both walk this table. The names must match the strings
    // that the tests expect, letter for letter.
    static constexpr std::pair<ZoomCommand, const char*> kZoomNames[] = {
        {ZoomCommand::kZoomIn, "ZoomIn"},
        {ZoomCommand::kZoomOut, "ZoomOut"},
        {ZoomCommand::kFitOnScreen, "FitOnScreen"},
        {ZoomCommand::kFitInView, "FitInView"},
        {ZoomCommand::kActualPixels, "ActualPixels"},
    };
};

TEST_F(MenuBar, TurnsTheViewKeysIntoCommandsForTheTargetThatEnablesThem)
{
    Open("CStaticText(view_id: 'label', width: 100, static_text: 'Preview');");
    // Ctrl+0 stands here with and without Shift, so a match that overlooked Shift would give one
    // of the two the wrong command.
    const struct {
        int key;
        HeldKeys held;
        const char* command;
    } cases[] = {
        {VK_OEM_PLUS, kCtrl, "ZoomIn"},     {VK_OEM_MINUS, kCtrl, "ZoomOut"}, {'0', kCtrl, "FitOnScreen"},
        {'0', kCtrl | kShift, "FitInView"}, {'1', kCtrl, "ActualPixels"},
    };

    for (const auto& c : cases) {
        Press(c.key, c.held);
        EXPECT_THAT(TakeMessages(), IsEmpty()) << "disabled " << c.command;
    }
    // The set is read anew for each message, so filling it now changes the answer without
    // reopening the view.
    for (const auto& [command, name] : kZoomNames)
        Process().enabled.insert(GetCommandId(command));
    for (const auto& c : cases) {
        Press(c.key, c.held);
        EXPECT_THAT(TakeMessages(), ElementsAre(c.command));
    }
    // With all five commands enabled, silence can only mean that these keys match none of them:
    // the first lacks Ctrl, and the second is another digit.
    Press('0', kShift);
    Press('2', kCtrl);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(MenuBar, ShowsTheTargetsStatesInItsMenusAndSendsTheChoice)
{
    Open("CStaticText(view_id: 'label', width: 100, static_text: 'Preview');");
    auto& bar = dynamic_cast<PMenuBar&>(*Process().GetMenuBar());
    std::vector<std::string> titles;
    for (size_t index = 0; index < bar.CountMenus(); ++index)
        titles.push_back(bar.GetMenuAt(index)->GetText().GetUtf8Bytes().data());
    EXPECT_THAT(titles, ElementsAre("File", "Edit", "Image", "Layer", "Select", "Filter", "Analysis", "View", "Window",
                                    "Help"));

    Process().enabled = {GetCommandId(ZoomCommand::kZoomOut), GetCommandId(ZoomCommand::kFitInView)};
    CMenu& view = *bar.FindMenuById(Ids::kViewMenu);
    const CPoint corner = Window().GetGlobalOrigin();
    Play([&] { view.PopUp(nullptr, {{.point = corner}}); },
         [&](Driver& user) {
             // True marks the two entries whose ids are in the set. The wildcard lets anything
             // stand third.
             EXPECT_THAT(user.ReadMenu(), ElementsAre(MenuEntry{"Zoom In"}, MenuEntry{"Zoom Out", true}, testing::_,
                                                      MenuEntry{"Fit on Screen"}, MenuEntry{"Fit in View", true},
                                                      MenuEntry{"Actual Pixels"}));
             user.ChooseMenuItem("Fit in View");
         });
    // Exactly one message: asking for the entries' states while the menu was open must not count
    // as choosing them.
    EXPECT_THAT(TakeMessages(), ElementsAre("FitInView"));
}

TEST_F(MenuBar, LetsTheFocusedFieldAnswerTheEditKeysOnceEach)
{
    Open("CEditString(view_id: 'field', width: 160);");
    auto& field = Find<CEditString>("field");
    Click(field);
    Type("lens");
    Press(VK_BACK);
    EXPECT_EQ(field.GetText(), "len") << "without a selection, Backspace is no Clear";

    Press('A', kCtrl);
    Press('C', kCtrl);
    // End drops the selection, so the paste appends: "len" becomes "lenlen". Without it the paste
    // would replace the selected text and leave "len"; a paste handled twice would give
    // "lenlenlen".
    Press(VK_END);
    Press('V', kCtrl);
    EXPECT_EQ(field.GetText(), "lenlen");

    Press('A', kCtrl);
    Press('X', kCtrl);
    EXPECT_EQ(field.GetText(), "");
    // Brings the cut text back, so that the last Backspace meets a selection of all six characters
    // and removes them in one press.
    Press('V', kCtrl);
    Press('A', kCtrl);
    Press(VK_BACK);
    EXPECT_EQ(field.GetText(), "");
}

} // namespace
