#include "host/Plugin.h"

#include "dialog/DialogWindow.h"
#include "host/HostedFilter.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"
#include "support/AlertRecorder.h"
#include "support/ErrorMatchers.h"
#include "support/TemporaryFolder.h"
#include "support/driver/Driver.h"
#include "support/driver/NativeWindows.h"
#include "views/building/ViewBuilders.h"
#include "views/desktop/WindowSystem.h"

namespace {

using namespace Orvalo;
using namespace Project;
using namespace Testing;
using Tavenir::Code;

// What the user does in the dialog, and whether that ends with OK.
using Visit = std::function<bool(PPlugin&)>;

// An empty window that notes how it is zoomed.
class BareDialog : public PDialogWindow {
public:
    BareDialog(PPlugin& plugin, Visit visit)
        : PDialogWindow(&plugin, kWin_CanClose | kWin_CanTarget | kWin_CanBullseye, {}), mPlugin(plugin), mVisit(visit)
    {
    }

    // The title matters: the zoom test finds this window by waiting for "Empty".
    void Build() override { OpenFromLayoutText("CDialog(width: 200, height: 100, window_title: 'Empty');"); }
    // The visit runs synchronously here, while the dialog exists. An empty Visit would throw
    // std::bad_function_call, so a plugin hosted without one must not get this far.
    void RunModal() override { mIsAccepted = mVisit(mPlugin); }
    bool IsAccepted() const override { return mIsAccepted; }
    CMessenger* FindPreviewTarget() override { return nullptr; }
    bool CanZoom(ZoomCommand command) override { return command != ZoomCommand::kZoomIn || !isAtGreatestZoom; }
    void Zoom(ZoomCommand command) override { zooms.push_back(command); }

    // Makes CanZoom refuse kZoomIn alone; the other commands stay available.
    bool isAtGreatestZoom = false;
    std::vector<ZoomCommand> zooms;

private:
    PPlugin& mPlugin;
    Visit mVisit;
    bool mIsAccepted = false;
};

// Redirects the preferences to a test's own folder and supplies the bare dialog. It keeps only a
// reference to the folder, which must therefore outlive the plugin.
class TestPlugin : public PPlugin {
public:
    explicit TestPlugin(const TemporaryFolder& userData, Visit visit = {}) : mUserData(userData), mVisit(visit) {}

private:
    CDirectory GetUserDataFolder() const override { return mUserData.Folder(); }
    std::unique_ptr<PDialogWindow> CreateDialog() override { return std::make_unique<BareDialog>(*this, mVisit); }

    const TemporaryFolder& mUserData;
    Visit mVisit;
};

class Plugin : public testing::Test {
protected:
    static constexpr char kPreferencesFile[] = "Corvane/Plugins/Corvane Aplanis KX5/Tavenir/Corvane Aplanis KX5 Prefs";

    // GoogleTest builds a new fixture for each test, so both calls are repeated within a process
    // and must tolerate that.
    Plugin()
    {
        InstallWindowSystem();
        RegisterViewBuilders();
    }

    Hosted<TestPlugin> Host(StandIn::RunOptions options = {}, Visit visit = {})
    {
        return Hosted<TestPlugin>(std::move(options), {8, 8, {}}, mUserData, visit);
    }

    // Runs DoParameters and DoStart with a dialog and returns what the host saw. Options passed by
    // a caller replace the default argument entirely, so playing = false then no longer applies
    // unless the caller sets it again.
    StandIn::Outcome RunWithDialog(Visit visit, StandIn::RunOptions options = {.playing = false})
    {
        const AlertRecorder user;
        // An exception from the visit becomes a test failure and counts as Cancel, instead of
        // unwinding through the dialog's code.
        Hosted plugin = Host(std::move(options), [&](PPlugin& running) {
            bool accepted = false;
            EXPECT_NO_THROW(accepted = visit(running));
            return accepted;
        });
        plugin->DoParameters(&plugin.Record(), nullptr);
        const Tavenir::Error result = plugin->DoStart(&plugin.Record(), nullptr);
        EXPECT_TRUE(user.alerts.empty());
        EXPECT_FALSE(plugin->GetDialog() || plugin->IsOpen());
        StandIn::Outcome outcome = plugin.Close();
        // Callers get the result of DoStart itself, which is how a cancelled dialog shows up as
        // kFailed.
        outcome.result = result;
        return outcome;
    }

    // The settings are changed even when accept is false, so a test can tell that Cancel discards
    // them. The cast drops any fraction: 5.7 would give a grid size of 5.
    static Visit Rotating(float angle, bool accept)
    {
        return [=](PPlugin& plugin) {
            plugin.GetSettings().rotationAngle = angle;
            plugin.GetSettings().gridSize = static_cast<int32_t>(angle);
            return accept;
        };
    }

    // Asks a newly hosted plugin, so the answer comes from what was stored and not from the plugin
    // that ran before. It is 0 if no angle was remembered, and it throws if the preferences are
    // damaged.
    float RememberedAngle() { return Host()->GetPreferences().rememberedSettings.rotationAngle; }

    TemporaryFolder mUserData;
};

TEST_F(Plugin, TakesFourFifthsOfTheOfferedMemoryForBuffers)
{
    const struct {
        int32_t offered, buffers;
    } cases[] = {{10'000'000, 8'000'000}, {2'000'000, 1'475'712}, {600'000, 300'000}, {0, 0}};
    for (const auto& c : cases) {
        Hosted plugin = Host({.adjustRecord = [&](Tavenir::FilterRecord& record) { record.maxSpace = c.offered; }});
        EXPECT_EQ(plugin->GetBufferSpace(), static_cast<uint32_t>(c.buffers));
        EXPECT_EQ(plugin->GetOtherSpace(), static_cast<uint32_t>(c.offered - c.buffers));
    }
}

TEST_F(Plugin, RemembersWhatTheUserAcceptedButCarriesOverOnlyTheWayOfWorking)
{
    const StandIn::Outcome outcome = RunWithDialog(Rotating(5, true));
    EXPECT_TRUE(outcome.IsAccepted());
    EXPECT_EQ(std::get<double>(*outcome.descriptor->Find(Code("LnRa"))), 5);

    Hosted next = Host();
    EXPECT_EQ(next->GetSettings().gridSize, 5);
    EXPECT_EQ(next->GetSettings().rotationAngle, 0);
    next->RestorePreviousSettings();
    EXPECT_EQ(next->GetSettings().rotationAngle, 5);
}

TEST_F(Plugin, ACancelledDialogRecordsNothingButKeepsItsPlaceAndItsFlags)
{
    CRect bounds;
    const StandIn::Outcome outcome = RunWithDialog([&](PPlugin& plugin) {
        plugin.SetDialogFlags({});
        // The bounds must be read during the visit, since the dialog is gone once DoStart returns.
        bounds = ClientBoundsOf(plugin.GetWindowHandle());
        return Rotating(5, false)(plugin);
    });
    EXPECT_EQ(outcome.result, Tavenir::kFailed);
    EXPECT_EQ(outcome.descriptor, StandIn::Descriptor());
    EXPECT_EQ(RememberedAngle(), 0);

    Hosted next = Host();
    EXPECT_TRUE(next->GetDialogFlags().IsEmpty());
    EXPECT_EQ(next->GetPreferences().dialogPlacement.lastBounds, bounds);
}

TEST_F(Plugin, APlayedBackDialogStartsFromTheActionAndIsNotRemembered)
{
    // Doubling shows where the dialog started: 3 from the action gives 6, whereas the usual 0
    // would stay 0.
    const auto doubling = [](PPlugin& plugin) {
        return Rotating(2 * plugin.GetSettings().rotationAngle, true)(plugin);
    };
    const StandIn::Outcome outcome = RunWithDialog(doubling, {.descriptor = {{.entries = {{Code("LnRa"), 3.0}}}}});
    EXPECT_EQ(std::get<double>(*outcome.descriptor->Find(Code("LnRa"))), 6);
    EXPECT_TRUE(mUserData.File(kPreferencesFile).Exists());
    EXPECT_EQ(RememberedAngle(), 0);
}

TEST_F(Plugin, ASilentRunSavesNoPreferences)
{
    Hosted plugin = Host();
    EXPECT_EQ(plugin->DoStart(&plugin.Record(), nullptr), Tavenir::kNoError);
    EXPECT_FALSE(plugin.Record().autoMask);
    EXPECT_EQ(plugin.Close().writtenTiles.size(), 1u);
    EXPECT_FALSE(mUserData.File(kPreferencesFile).Exists());
}

TEST_F(Plugin, HoldingCtrlAltAndShiftGetsPastDamagedPreferences)
{
    RunWithDialog(Rotating(5, true));
    mUserData.Write(kPreferencesFile, mUserData.Read(kPreferencesFile).substr(0, 30));
    // Without the dialog, nothing would store other preferences in their place.
    EXPECT_THAT([&] { RememberedAngle(); },
                testing::ThrowsMessage<CError>(
                    testing::AllOf(testing::HasSubstr(mUserData.File(kPreferencesFile).GetPath().GetUtf8Bytes()),
                                   testing::HasSubstr("is cut short. Delete it, or hold Ctrl, Alt and Shift"))));

    // The file is still damaged here, and the keys are pressed only later. The test thus relies on
    // preferences being read at first use, not when the plugin is created.
    Hosted plugin = Host();
    Driver().Play([] {},
                  [&](Driver& user) {
                      user.Hold(kCtrl | kAlt | kShift);
                      user.WaitUntil([] {
                          // The high bit of each state means the key is down. Combining all three
                          // leaves it set only when they are held together, so the settings are
                          // not read too early.
                          return ::GetAsyncKeyState(VK_CONTROL) & ::GetAsyncKeyState(VK_MENU) &
                                 ::GetAsyncKeyState(VK_SHIFT) & 0x8000;
                      });
                      // The earlier run stored 5, so 64 shows that the damaged file was passed
                      // over.
                      EXPECT_EQ(user.OnUi([&] { return plugin->GetSettings().gridSize; }), 64);
                  });
}

TEST_F(Plugin, ZoomsTheDialogByCommandAndByShortcut)
{
    RunWithDialog([](PPlugin& plugin) {
        auto& dialog = dynamic_cast<BareDialog&>(*plugin.GetDialog());
        EXPECT_TRUE(dialog.DispatchMessage(CCommandMessage(CObjID::ConstructCommandId("Aplanis/Command/FitInView"))));
        // The qualified call reaches the real modal loop. A virtual call would land in the
        // override and start this visit again without end.
        Driver().Play([&] { dialog.CDialog::RunModal(); },
                      [&](Driver& user) {
                          user.Click(CenterOf(user.WaitForWindow("Empty")));
                          for (const int key : {int{VK_OEM_PLUS}, int{VK_OEM_1}, int{VK_SUBTRACT}, int{'1'}, int{'2'}})
                              user.Press(key, kCtrl);
                          user.Press('1');
                          // Only the menu bar knows these two.
                          user.Press('0', kCtrl);
                          user.Press('0', kCtrl | kShift);
                          // Ends the modal loop, without which Play would not get its first
                          // function back.
                          user.OnUi([&] { dialog.SetCloseRequested(true); });
                      });
        using enum ZoomCommand;
        // The first entry comes from the dispatched command. The eight key presses account for the
        // other six, so some of them must not zoom.
        EXPECT_THAT(dialog.zooms, testing::ElementsAre(kFitInView, kZoomIn, kZoomIn, kZoomOut, kActualPixels,
                                                       kFitOnScreen, kFitInView));
        return false;
    });
}

TEST_F(Plugin, EnablesTheViewMenuOnlyForARunningDialogThatCanZoom)
{
    struct Item : CUpdatableMenuItem {
        void SetEnabled(bool on, CMenu*, uint32_t) override { enabled = on; }
        void SetChecked(bool, CMenu*, uint32_t) override {}
        void SetText(const CString&, CMenu*, uint32_t) override {}
        // Starts out false, so a message that nobody handles reads as a disabled item.
        bool enabled = false;
    };
    const auto isEnabled = [](PPlugin& plugin, CObjID id) {
        Item item;
        plugin.DispatchMessage(CMenuMessage(id, &item));
        return item.enabled;
    };
    EXPECT_FALSE(isEnabled(*Host(), Ids::kViewMenu));

    RunWithDialog([&](PPlugin& plugin) {
        dynamic_cast<BareDialog&>(*plugin.GetDialog()).isAtGreatestZoom = true;
        EXPECT_TRUE(isEnabled(plugin, Ids::kViewMenu));
        EXPECT_TRUE(isEnabled(plugin, GetCommandId(ZoomCommand::kZoomOut)));
        EXPECT_FALSE(isEnabled(plugin, GetCommandId(ZoomCommand::kZoomIn)));
        return false;
    });
}

TEST_F(Plugin, SavesAndLoadsSettingsThroughTheFileDialogs)
{
    Hosted plugin = Host();
    PCorrectionSettings& settings = plugin->GetSettings();
    // Runs a command while the user answers its file dialog. An exception from the command has to
    // pass through Play to the caller, as the test with the cut file expects.
    const auto answering = [&](const CString& path, bool (PPlugin::*command)()) {
        bool done = false;
        Driver().Play([&] { done = (*plugin.*command)(); },
                      [&](Driver& user) { user.AnswerFileDialog(path.GetUtf8Bytes()); });
        return done;
    };

    settings.rotationAngle = 5;
    EXPECT_TRUE(answering("", &PPlugin::SaveSettingsDialog));
    EXPECT_EQ(settings.name, "AplanisSettings-Generic");
    // The saved bytes serve twice below: short of one byte as a damaged file, and whole under
    // another name.
    const std::string saved = mUserData.Read("Corvane/Aplanis/1.0/Settings/AplanisSettings-Generic.qvs");

    settings.rotationAngle = 1;
    settings.profilePath = "kept.qvp";
    Driver().Play([&] { EXPECT_FALSE(plugin->LoadSettingsDialog()); }, &Driver::CancelFileDialog);
    const CFile cut = mUserData.Write("Cut.qvs", saved.substr(0, saved.size() - 1));
    EXPECT_THAT([&] { answering(cut.GetPath(), &PPlugin::LoadSettingsDialog); },
                testing::ThrowsMessage<CError>(testing::HasSubstr("Cut.qvs is cut short, and was not loaded.")));
    // Neither the cancelled nor the failed load may touch the settings, not even in part.
    EXPECT_EQ(std::tie(settings.rotationAngle, settings.profilePath), std::tuple(1, "kept.qvp"));

    EXPECT_TRUE(answering(mUserData.Write("Wide.qvs", saved).GetPath(), &PPlugin::LoadSettingsDialog));
    // The bytes were saved under a different name, so "Wide" must come from the name of the chosen
    // file.
    EXPECT_EQ(std::tie(settings.rotationAngle, settings.profilePath, settings.name), std::tuple(5, "", "Wide"));
}

} // namespace
