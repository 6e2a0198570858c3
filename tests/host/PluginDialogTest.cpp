// The correction dialog as the plug-in runs it in the stand-in host, worked with the real mouse and keyboard: the
// choice of a profile, settings files and lens defaults.
#include "controls/choice/RadioPopup.h"
#include "controls/labels/StaticText.h"
#include "controls/native/PushButton.h"
#include "controls/sliders/AngleSlider.h"
#include "correction/pipeline/ImageHub.h"
#include "dialog/Bindings.h"
#include "dialog/Dialog.h"
#include "dialog/DialogBuilders.h"
#include "dialog/DialogIds.h"
#include "dialog/preview/PreviewPane.h"
#include "dialog/profiles/LensProfileList.h"
#include "dialog/profiles/ProfilePanel.h"
#include "host/HostedFilter.h"
#include "host/Plugin.h"
#include "host/UserDataPlugin.h"
#include "panes/tabs/TabbedPane.h"
#include "runtime/errors/SystemError.h"
#include "support/AlertRecorder.h"
#include "support/TemporaryFolder.h"
#include "support/TestLenses.h"
#include "support/TestPictures.h"
#include "support/driver/Driver.h"
#include "support/driver/NativeWindows.h"
#include "support/driver/Screenshot.h"
#include "support/online/ProfileService.h"
#include "support/online/WebClientScope.h"
#include "tavenir/LensProfileSuite.h"
#include "views/desktop/WindowSystem.h"

#include <future>

namespace {

using namespace Orvalo;
using namespace Project;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Ids = DialogIds;

// Needs a running dialog, as GetRunning is dereferenced without a test. The wait in Run asks for
// GetRunning first for that reason.
HWND Window()
{
    return PDialog::GetRunning()->GetNativeWindow();
}

// What a script does in the running dialog. Views are found by id, and looked at on the UI thread.
class User {
public:
    explicit User(Driver& driver) : mDriver(driver) {}

    // Runs the function on the UI thread and hands its result to the script. The plain `auto`
    // return type makes that result a copy even where the function gives a reference, so the
    // script holds a value of its own while the dialog goes on changing.
    template <typename Function>
    auto InDialog(Function&& function)
    {
        return mDriver.OnUi([&] { return function(*PDialog::GetRunning()); });
    }
    // The id has to name a view of the given type, since what the search finds is dereferenced
    // without a test.
    template <typename View>
    auto With(CObjID id, auto&& function)
    {
        return InDialog([&](PDialog& dialog) { return function(*dialog.FindDescendant<View>(id)); });
    }
    // A copy as of this moment. Changing it does not change the dialog; a script that wants to
    // alter the settings does so through InDialog and then calls ShowChangedSettings, as Rotate
    // does.
    PCorrectionSettings Settings()
    {
        return InDialog([](PDialog& dialog) { return dialog.GetSettings(); });
    }

    // The centre is worked out on the UI thread, the click is made from the script. Unlike the
    // Choose methods this does not call Settle, so where a click sets off longer work, as Search
    // Online does, the script settles afterwards.
    void Click(CObjID id)
    {
        mDriver.Click(
            With<CView>(id, [](CView& view) { return view.LocalToScreenPoint(view.GetLocalFrame().Center()); }));
    }
    // The click leaves the menu open for ChooseMenuItem, which goes by the entry's text as shown.
    // The entries that load and save settings open a file dialog; this returns while that is still
    // open, and the script answers it next.
    void ChooseFromFlyout(CObjID flyout, std::string_view entry)
    {
        Click(flyout);
        mDriver.ChooseMenuItem(entry);
        mDriver.Settle();
    }
    void ShowTab(const char* pane)
    {
        // The id names the pane, not its tab. GetTabRect answers in the coordinates of the pane's
        // supervisor, so the rectangle is first turned into the pane's own, from which the step to
        // the screen starts.
        mDriver.Click(With<CTabbedPane>(CObjID::ConstructViewId(pane), [](CTabbedPane& tab) {
            return tab.LocalToScreenPoint(tab.SupervisorToLocalRect(tab.GetTabRect()).Center());
        }));
    }
    // Drops the list down, and clicks the row.
    void ChooseItem(CObjID popup, uint32_t item)
    {
        // Items count from 1, and separators count too: with "(Choose a lens model)", "All", "-",
        // "20-60mm" and "200mm", item 5 is the 200mm. The list that drops down is a window of its
        // own, so its handle is fetched along with the point of the arrow, which lies just inside
        // the lower right corner of the control's image.
        const auto [arrow, list] = With<CRadioPopup>(popup, [](CRadioPopup& control) {
            COMBOBOXINFO parts{.cbSize = sizeof(COMBOBOXINFO)};
            ::GetComboBoxInfo(control.GetNativeWindow(), &parts);
            return std::pair(control.LocalToScreenPoint(control.GetImage().BottomRight() - CPoint{8, 10}),
                             parts.hwndList);
        });
        mDriver.Click(arrow);
        // The list opens on the UI thread some time after the click. Its place is read only once
        // it is visible, because the second click depends on it.
        mDriver.WaitUntil([&] { return ::IsWindowVisible(list) != FALSE; }, "the open list");
        // LB_GETITEMRECT counts from zero and answers in the list's client coordinates. Item 5 is
        // row 4, and the corner of the client area is added to reach a point on the screen.
        RECT row{};
        ::SendMessageW(list, LB_GETITEMRECT, item - 1, reinterpret_cast<LPARAM>(&row));
        mDriver.Click(ClientBoundsOf(list).TopLeft() + FromNative(row).Center());
        mDriver.Settle();
    }
    // Gives the items as text that also shows their state: "-" for a separator, parentheses around
    // a disabled item and "*" before the selected one. Tests can so compare the whole popup in one
    // expectation.
    std::vector<std::string> ItemsOf(CObjID popup)
    {
        return With<CRadioPopup>(popup, [](CRadioPopup& control) {
            std::vector<std::string> items;
            // The popup counts from 1 and the vector from 0, so `[1]` on the result is item 2.
            for (uint32_t item = 1; item <= control.CountItems(); ++item) {
                const std::string text(control.GetItemText(item).GetUtf8Bytes());
                const std::string shown = control.IsItemEnabled(item) ? text : "(" + text + ")";
                // The marks add up: a prompt that is disabled and selected at once reads "*(Choose
                // a lens model)".
                items.push_back(control.IsItemSeparator(item)    ? "-"
                                : item == control.GetSelection() ? "*" + shown
                                                                 : shown);
            }
            return items;
        });
    }
    // The file names of the local rows and the names of the online ones, with the selected row marked.
    std::vector<std::string> Rows()
    {
        return InDialog([](PDialog& dialog) {
            const PProfileChooser& chooser = dialog.GetProfilePanel().GetChooser();
            std::vector<std::string> rows;
            for (const TLensRepresent& entry : chooser.GetEntries()) {
                const std::string& name = entry.GetName();
                // A local entry's name is a path, cut here after its last backslash. An online
                // name is left whole, because a backslash may belong to it, as in the "..\x" that
                // a test below offers.
                const std::string shown = entry.IsLocal() ? name.substr(name.rfind('\\') + 1) : name;
                // Entries are compared by address, so of two that share a name only the selected
                // one is marked.
                rows.push_back((&entry == chooser.GetSelectedEntry() ? "*" : "") + shown);
            }
            return rows;
        });
    }
    // Rows count from 0, as in the vector that Rows gives. Choosing an online row downloads its
    // profile, so the method settles before the script reads the outcome.
    void ClickRow(int row)
    {
        mDriver.Click(With<PLensProfileList>(Ids::kProfileList, [&](PLensProfileList& list) {
            return list.LocalToScreenPoint(list.GetCellRect(row).Center());
        }));
        mDriver.Settle();
    }
    // Cancel ends the dialog unless Alt is held, so this is a script's last step: InDialog and all
    // that builds on it need a running dialog.
    void Close(CObjID button) { Click(button); }
    // Once the visible tiles are done and drawn.
    Screenshot Preview()
    {
        // Looked up afresh at each use, on the UI thread, instead of handing a pointer to the
        // script.
        const auto pane = [] { return PDialog::GetRunning()->FindDescendant<PPreviewPane>(Ids::kPreviewPane); };
        mDriver.WaitUntil([&] { return pane()->GetImageHub().GetVisibleProgress().IsComplete(); }, "the preview");
        mDriver.WaitForPaint();
        // The shot covers the window's client area, so the pane's frame is converted to that
        // area's coordinates before it is cut out. Shots of one pane can then be compared with
        // each other, as the online test does to see that a profile changed the picture.
        return mDriver.OnUi([&] {
            return Screenshot::OfClient(pane()->GetWindowHandle())
                .Cropped(pane()->LocalToContextRect(pane()->GetLocalFrame()));
        });
    }
    // The lit stars of each row. Those lie below the row's middle, under its kind icon, and nothing else there is
    // amber.
    std::vector<int> StarsOfRows()
    {
        mDriver.WaitForPaint();
        return With<PLensProfileList>(Ids::kProfileList, [](PLensProfileList& list) {
            const Screenshot shot = Screenshot::OfClient(list.GetWindowHandle());
            const auto isAmber = [&](CPoint point) {
                // A pixel passes if its three channels together differ by less than 40, which lets
                // slightly blended edges through. 0xFFB01E is 13 away and counts; white is 13 + 79
                // + 225 = 317 away and does not.
                constexpr int kAmber[] = {0xF2, 0xB0, 0x1E};
                const uint32_t pixel = shot.At(point);
                int distance = 0;
                for (int channel = 0; channel < 3; ++channel)
                    distance += std::abs(int(pixel >> (16 - 8 * channel) & 0xFF) - kAmber[channel]);
                return distance < 40;
            };
            std::vector<int> stars;
            for (int32_t row = 0; row < list.GetItemCount(); ++row) {
                // The shot is of the client area, so the cell has to be in the same coordinates.
                const CRect cell = list.LocalToContextRect(list.GetCellRect(row));
                int count = 0;
                bool inStar = false;
                // Walks the columns from left to right and marks a column as amber if one pixel in
                // the lower part of the row is. Stars are then runs of amber columns.
                for (int32_t x = cell.left; x < cell.right; ++x) {
                    bool amber = false;
                    for (int32_t y = cell.Center().y + 2; y < cell.bottom; ++y)
                        amber = amber || isAmber({x, y});
                    // Adds one where a run begins and nothing inside it. The columns no, yes, yes,
                    // no, yes give 2, so two stars need at least one column without amber between
                    // them.
                    count += amber && !inStar;
                    inStar = amber;
                }
                stars.push_back(count);
            }
            return stars;
        });
    }
    Driver& driver() { return mDriver; }

    // For a person to look at, in the folder that APLANIS_SHOTS names, if any.
    void KeepScreenshot(const std::string& name)
    {
        // Without the variable the method returns before it waits or draws, so an ordinary run is
        // not slowed.
        const char* folder = std::getenv("APLANIS_SHOTS");
        if (!folder)
            return;
        mDriver.WaitForPaint();
        mDriver.OnUi([&] { Screenshot::OfWindow(Window()).SavePng(std::string(folder) + "/" + name + ".png"); });
    }

private:
    Driver& mDriver;
};

// Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the text comes back whole:
// "wide", the path of an online profile, stays "wide", and an empty path stays empty.
std::string FileNameOf(const std::string& path)
{
    return path.substr(path.rfind('\\') + 1);
}

// The image was taken with a Corvane T1 and its 20-60mm, at 40 mm.
class PluginDialog : public testing::Test {
protected:
    PluginDialog()
    {
        InstallWindowSystem();
        RegisterDialogBuilders();
        // Three profiles of one make. The first is for the image's own camera and lens, the second
        // shares only the lens, the third only the camera. A search for the image therefore lists
        // own.qvp and sister.qvp, and tele.qvp appears only when a popup asks for it.
        const std::pair<const char*, Camera> files[] = {
            {"own.qvp", {}},
            {"sister.qvp", {.model = "T0"}},
            {"tele.qvp", {.lens = "200mm"}},
        };
        // Each profile holds two shots, at 20 and at 60 mm, with the image's 40 mm between them.
        // The test of the context menu needs at least two to choose from.
        for (const auto& [name, camera] : files)
            mProfiles.Write(
                name,
                ProfileText({{.geometry = {-0.1}, .millimetres = 20}, {.geometry = {0.1}, .millimetres = 60}}, camera));
    }

    // Runs the dialog on the picture while the script works it; the script closes it.
    // The options need not name the picture's metadata, nor the folder of the fixture's profiles.
    StandIn::Outcome Run(const std::function<void(User&)>& script, StandIn::RunOptions options = {})
    {
        // Overrides whatever the caller passed, as the script needs the dialog to appear.
        options.playing = false;
        if (options.xmpPacket.empty())
            options.xmpPacket = MetadataText(40);
        // Goes before the folders that the caller names, and is added in every run, so a test
        // lists only further ones.
        options.profileFolders.insert(options.profileFolders.begin(), mProfiles.PathOf("").ToStdWString());
        Hosted<UserDataPlugin> plugin(std::move(options), mPicture, mUserData);
        plugin->DoParameters(&plugin.Record(), nullptr);
        // Stays empty while DoStart runs. A value means that the dialog has ended or never opened.
        std::optional<Tavenir::Error> result;
        // DoStart does not return until the dialog is closed, so the script has to run beside it
        // and not after it.
        Driver().Play([&] { result = plugin->DoStart(&plugin.Record(), nullptr); },
                      [&](Driver& driver) {
                          User user(driver);
                          // Waits for either outcome. If DoStart fails at once no dialog will
                          // come, and waiting for the window alone could only run into the time
                          // limit and hide the cause.
                          driver.WaitUntil(
                              [&] { return result || (PDialog::GetRunning() && ::IsWindowVisible(Window())); },
                              "the dialog");
                          // Leaves before the script, whose first access to the running dialog
                          // would have nothing to work on.
                          if (result)
                              return ADD_FAILURE() << "no dialog";
                          driver.WaitForPaint();
                          script(user);
                      });
        // Closes the host here rather than in the destructor to get at the outcome, and adds what
        // DoStart returned, or -1 if it gave nothing.
        StandIn::Outcome outcome = plugin.Close();
        outcome.result = result.value_or(-1);
        for (const auto& alert : mAlerts.alerts)
            ADD_FAILURE() << alert.message.GetUtf8Bytes() << " " << alert.explanation.GetUtf8Bytes();
        return outcome;
    }

    // The folder whose files the settings popup lists. A file saved here becomes an item of its
    // own; one saved elsewhere does not, which the settings test relies on.
    std::string SettingsFile(const char* name) const
    {
        return std::string(mUserData.PathOf(CString("Corvane/Aplanis/1.0/Settings/") + name).GetUtf8Bytes());
    }

    // Writes the value into the settings behind the controls' backs, so ShowChangedSettings has to
    // follow to bring the dialog up to date. Both happen in one step on the UI thread.
    static void Rotate(User& user, float angle)
    {
        user.InDialog([&](PDialog& dialog) {
            dialog.GetSettings().rotationAngle = angle;
            dialog.ShowChangedSettings();
        });
    }

    StandIn::Picture mPicture{160, 120, {}};
    // Belongs to the test and not to a run, so what one call of Run leaves here, such as a lens
    // default or a kept profile, is found by the next.
    TemporaryFolder mUserData;
    TemporaryFolder mProfiles;
    AlertRecorder mAlerts;
};

TEST_F(PluginDialog, ThePopupsNarrowTheListAndAChosenRowIsApplied)
{
    Run([&](User& user) {
        // The image's own camera and lens come first and are chosen. The sister is listed for its
        // lens, and tele.qvp is missing as its lens is another.
        EXPECT_THAT(user.Rows(), ElementsAre("*own.qvp", "sister.qvp"));
        EXPECT_THAT(user.ItemsOf(Ids::kLensPopup),
                    ElementsAre("*(Choose a lens model)", "All", "-", "20-60mm", "200mm"));

        // Item 5 is the 200mm, because the separator counts as item 3. The choice also moves the
        // model popup to "All", which is its item 2 and so `[1]` in the vector.
        user.ChooseItem(Ids::kLensPopup, 5);
        EXPECT_THAT(user.Rows(), ElementsAre("*tele.qvp"));
        EXPECT_EQ(FileNameOf(user.Settings().profilePath), "tele.qvp");
        EXPECT_EQ(user.ItemsOf(Ids::kCameraModelPopup)[1], "*All");

        // Opens the lens to all first, so that the model alone decides. The T0 is item 4, after
        // the prompt, "All" and the separator, and only sister.qvp was made with it.
        user.ChooseItem(Ids::kLensPopup, 2);
        user.ChooseItem(Ids::kCameraModelPopup, 4);
        EXPECT_THAT(user.ItemsOf(Ids::kCameraModelPopup),
                    ElementsAre("(Choose a camera model)", "All", "-", "*T0", "T1"));
        EXPECT_THAT(user.Rows(), ElementsAre("*sister.qvp"));

        // With both popups at "All" the three profiles are listed, and a click can now choose one
        // that does not fit the image's lens.
        user.ChooseItem(Ids::kCameraModelPopup, 2);
        EXPECT_THAT(user.Rows(), ElementsAre("*own.qvp", "sister.qvp", "tele.qvp"));
        user.ClickRow(2);
        EXPECT_THAT(user.Rows(), ElementsAre("own.qvp", "sister.qvp", "*tele.qvp"));
        EXPECT_EQ(FileNameOf(user.Settings().profilePath), "tele.qvp");
        user.KeepScreenshot("profile-list");
        user.Close(Ids::kCancelButton);
    });
    for (const auto& alert : mAlerts.alerts)
        ADD_FAILURE() << alert.message.GetUtf8Bytes() << " " << alert.explanation.GetUtf8Bytes();
}

TEST_F(PluginDialog, AContextClickInTheListOffersTheShotsOfTheAppliedProfile)
{
    Run([&](User& user) {
        // The focal length of the shot in use, kept to see that another shot changes it while the
        // profile stays the same.
        const float chosen = user.Settings().profile.GetFocalLength();
        // The point is kept, since the same row is clicked again after the shot has changed.
        const CPoint row = user.With<PLensProfileList>(Ids::kProfileList, [](PLensProfileList& list) {
            return list.LocalToScreenPoint(list.GetCellRect(0).Center());
        });
        user.driver().RightClick(row);
        const std::vector<MenuEntry> shots = user.driver().ReadMenu();
        // Asserted, because the steps below take the first and the last entry to be different
        // ones.
        ASSERT_GE(shots.size(), 2u);
        // One shot is in use at a time. The image's 40 mm is equally far from 20 and 60, and here
        // the first entry is the one that is checked.
        EXPECT_EQ(std::ranges::count(shots, true, &MenuEntry::checked), 1);
        EXPECT_TRUE(shots.front().checked);

        // The menu is still open from the right click; ReadMenu only looks at it.
        user.driver().ChooseMenuItem(shots.back().text);
        user.driver().Settle();
        // The shot changes, but the path still names the same file: the choice is within the
        // profile.
        EXPECT_NE(user.Settings().profile.GetFocalLength(), chosen);
        EXPECT_EQ(FileNameOf(user.Settings().profilePath), "own.qvp");
        user.driver().RightClick(row);
        EXPECT_TRUE(user.driver().ReadMenu().back().checked);
        user.driver().DismissMenus();
        user.Close(Ids::kCancelButton);
    });
}

TEST_F(PluginDialog, WithoutALensThePopupsOfferAllOfTheMakeAndTheListWaits)
{
    Run(
        [&](User& user) {
            // The metadata names no lens, so nothing is listed, chosen or applied, although
            // profiles of the camera's make exist and fill the popup.
            EXPECT_THAT(user.Rows(), IsEmpty());
            EXPECT_THAT(user.ItemsOf(Ids::kLensPopup),
                        ElementsAre("*(Choose a lens model)", "All", "-", "20-60mm", "200mm"));
            EXPECT_EQ(user.Settings().profilePath, "");
            user.KeepScreenshot("no-lens");

            // Item 4 is the 20-60mm. Both of its profiles appear, and the one for the image's own
            // camera model is chosen without a click.
            user.ChooseItem(Ids::kLensPopup, 4);
            EXPECT_THAT(user.Rows(), ElementsAre("*own.qvp", "sister.qvp"));
            user.Close(Ids::kCancelButton);
        },
        {.xmpPacket = MetadataText(40, {.lens = ""})});
}

TEST_F(PluginDialog, SettingsAreSavedChosenLoadedAndDeleted)
{
    const std::string elsewhere(mProfiles.PathOf("Elsewhere.qvs").GetUtf8Bytes());
    const std::string bare(mProfiles.PathOf("Bare.qvs").GetUtf8Bytes());
    Run([&](User& user) {
        // The settings popup and its flyout lie on the Custom tab, so it has to be in front before
        // they can be clicked.
        user.ShowTab("Aplanis/SettingPanel/Case/Custom");
        // The lens default is in parentheses, which means disabled, as none has been stored for
        // this lens.
        EXPECT_THAT(user.ItemsOf(Ids::kSettingsPopup),
                    ElementsAre("(Lens Default)", "Previous Correction", "Custom", "*Default Correction"));

        // The angle serves as a mark by which the saved files are told apart later: 3 for
        // Wide.qvs, 1 for the file saved elsewhere, 0 for the default correction.
        Rotate(user, 3);
        user.ChooseFromFlyout(Ids::kSettingsFlyout, "Save Settings...");
        user.driver().AnswerFileDialog(SettingsFile("Wide.qvs"));
        user.driver().Settle();
        // The saved file follows a separator as item 6, the first of the saved settings, and is
        // selected at once.
        EXPECT_THAT(user.ItemsOf(Ids::kSettingsPopup),
                    ElementsAre("(Lens Default)", "Previous Correction", "Custom", "Default Correction", "-", "*Wide"));
        user.KeepScreenshot("settings-saved");

        // Goes to the default first, so that the 3 seen after the next choice must have come from
        // the file and cannot be left over.
        user.ChooseItem(Ids::kSettingsPopup, SettingsItem::kDefaultCorrection);
        EXPECT_EQ(user.Settings().rotationAngle, 0);
        EXPECT_EQ(FileNameOf(user.Settings().profilePath), "own.qvp");
        user.ChooseItem(Ids::kSettingsPopup, SettingsItem::kFirstSavedSettings);
        EXPECT_EQ(user.Settings().rotationAngle, 3);

        // A damaged file changes nothing, and says so.
        mUserData.Write("Corvane/Aplanis/1.0/Settings/Cut.qvs", "\x16\0\0\0");
        // The angle 1 goes into a file outside the settings folder, which does not become an item
        // and is loaded further down.
        Rotate(user, 1);
        user.ChooseFromFlyout(Ids::kSettingsFlyout, "Save Settings...");
        user.driver().AnswerFileDialog(elsewhere);
        user.driver().Settle();
        user.ChooseItem(Ids::kSettingsPopup, SettingsItem::kDefaultCorrection);
        // The popup counts from 1, hence the - 1 for the vector. "Cut" now stands before "Wide",
        // so the saved item chosen next is the damaged one and Wide has moved down by one.
        ASSERT_THAT(user.ItemsOf(Ids::kSettingsPopup)[SettingsItem::kFirstSavedSettings - 1], "Cut");
        user.ChooseItem(Ids::kSettingsPopup, SettingsItem::kFirstSavedSettings);
        EXPECT_EQ(user.driver().AnswerAlert().title, "Error");
        // The angle is still that of the default correction, and the popup has gone back to that
        // item instead of staying on the one that failed.
        EXPECT_EQ(user.Settings().rotationAngle, 0);
        EXPECT_THAT(user.ItemsOf(Ids::kSettingsPopup), testing::Contains("*Default Correction"));

        user.ChooseFromFlyout(Ids::kSettingsFlyout, "Load Settings...");
        user.driver().AnswerFileDialog(elsewhere);
        user.driver().Settle();
        EXPECT_EQ(user.Settings().rotationAngle, 1);
        // The loaded file is no item of the popup, so its values are shown as "Custom".
        EXPECT_THAT(user.ItemsOf(Ids::kSettingsPopup), testing::Contains("*Custom"));
        EXPECT_THAT(user.Rows(), testing::Contains("*own.qvp"));

        // Wide, one place after Cut. It has to be the current setting for the deletion that
        // follows.
        user.ChooseItem(Ids::kSettingsPopup, SettingsItem::kFirstSavedSettings + 1);
        EXPECT_EQ(user.Settings().rotationAngle, 3);
        user.ChooseFromFlyout(Ids::kSettingsFlyout, "Delete Current Setting");
        // With the current setting gone the popup falls back to the default correction, and the
        // angle to 0. Cut.qvs is left alone.
        EXPECT_THAT(user.ItemsOf(Ids::kSettingsPopup),
                    ElementsAre("(Lens Default)", "Previous Correction", "Custom", "*Default Correction", "-", "Cut"));
        EXPECT_EQ(user.Settings().rotationAngle, 0);

        // Nothing was accepted before, so the image's own best match is chosen, and nobody is told of a missing file.
        user.ChooseItem(Ids::kSettingsPopup, SettingsItem::kPreviousCorrection);
        EXPECT_THAT(user.Rows(), ElementsAre("*own.qvp", "sister.qvp"));
        EXPECT_EQ(FileNameOf(user.Settings().profilePath), "own.qvp");

        // Loaded without a profile path, settings leave the list without a selection and look for nothing.
        user.InDialog([](PDialog& dialog) {
            dialog.GetSettings().profile = {};
            dialog.GetSettings().profilePath.clear();
        });
        user.ChooseFromFlyout(Ids::kSettingsFlyout, "Save Settings...");
        user.driver().AnswerFileDialog(bare);
        user.driver().Settle();
        // Chooses a profile again, so that loading the bare settings has a selection to take away.
        // Without this step an empty selection would prove nothing.
        user.ChooseItem(Ids::kSettingsPopup, SettingsItem::kPreviousCorrection);
        user.ChooseFromFlyout(Ids::kSettingsFlyout, "Load Settings...");
        user.driver().AnswerFileDialog(bare);
        user.driver().Settle();
        // The list keeps its rows and loses only the mark.
        EXPECT_THAT(user.Rows(), ElementsAre("own.qvp", "sister.qvp"));
        EXPECT_EQ(user.Settings().profilePath, "");
        user.Close(Ids::kCancelButton);
    });
    // Looked up on the disk after the dialog has closed, since the popup alone would not show that
    // the file itself went.
    EXPECT_FALSE(mUserData.File("Corvane/Aplanis/1.0/Settings/Wide.qvs").Exists());
}

TEST_F(PluginDialog, PressingTheGridToolsButtonShowsTheGrid)
{
    Run([&](User& user) {
        // Whether the settings show it, and whether its controls can be used.
        const auto gridShown = [&] {
            return user.InDialog([](PDialog& dialog) {
                const CPane* colour = dialog.FindDescendantById(Ids::kGridColor);
                // A colour control that is not found counts as one that cannot be used.
                return std::pair(dialog.GetSettings().gridFlags.Has(GridFlag::kShow), colour && colour->IsEnabled());
            });
        };
        // Asserted first, so that the press below is what brings both about.
        ASSERT_EQ(gridShown(), std::pair(false, false));
        user.Click(CObjID::ConstructViewId("Aplanis/tool/movegrid"));
        EXPECT_EQ(gridShown(), std::pair(true, true));
        user.Close(Ids::kCancelButton);
    });
}

// The settings keep the grid's colour in 24 bits, the host's picker answers it opaque.
TEST_F(PluginDialog, TheGridColourChangesOnlyWhenThePickerGivesAnotherOne)
{
    Run([&](User& user) {
        // The colour control can be used only while the grid is shown, so the grid is switched on
        // before the picker is asked for.
        user.InDialog([](PDialog& dialog) {
            dialog.GetSettings().gridFlags.Set(GridFlag::kShow, true);
            dialog.SetShowGrid(true);
        });
        // Without a colour, the picker's own is taken as it stands.
        const auto pick = [&](std::optional<COLORREF> colour) {
            user.Click(Ids::kGridColor);
            // "#32770" is the class of Windows' dialog boxes, to which the colour picker belongs.
            const HWND picker = user.driver().WaitForWindowOfClass("#32770");
            constexpr int kRedField = 706, kGreenField = 707, kBlueField = 708;
            const std::pair<int, int> fields[] = {{kRedField, GetRValue(colour.value_or(0))},
                                                  {kGreenField, GetGValue(colour.value_or(0))},
                                                  {kBlueField, GetBValue(colour.value_or(0))}};
            // An empty span skips the typing altogether, so that OK returns the colour with which
            // the picker opened.
            for (const auto& [field, value] : colour ? std::span(fields) : std::span<const std::pair<int, int>>()) {
                user.driver().Click(CenterOf(::GetDlgItem(picker, field)));
                // Home and then Shift+End select what is in the field, so that the typed number
                // replaces it. Otherwise 200 would be added to the digits already there, such as
                // the 127 of 0x7F.
                user.driver().Press(VK_HOME);
                user.driver().Press(VK_END, kShift);
                user.driver().Type(std::to_string(value));
            }
            user.driver().Click(CenterOf(::GetDlgItem(picker, IDOK)));
            // The settings are read only after the picker has closed and the dialog has dealt with
            // its answer.
            user.driver().WaitUntilGone(picker);
            user.driver().Settle();
            return user.Settings().gridColor;
        };

        EXPECT_EQ(user.Settings().gridColor, CColor{0x7F7F7F});
        EXPECT_EQ(pick(std::nullopt), CColor{0x7F7F7F}) << "the same colour again";
        // 200, 30 and 60 are 0xC8, 0x1E and 0x3C. A COLORREF keeps red in its lowest byte and
        // CColor in its highest, so an answer taken over without conversion would read 0x3C1EC8.
        EXPECT_EQ(pick(RGB(200, 30, 60)), CColor{0xC81E3C});
        user.Close(Ids::kCancelButton);
    });
}

TEST_F(PluginDialog, ALensDefaultComesBackInTheNextRunUntilItIsDeleted)
{
    // What the popup shows while no default is stored for the lens: before one is set, after it is
    // deleted, and when storing it fails.
    const std::vector<std::string> kWithout = {"(Lens Default)", "Previous Correction", "Custom",
                                               "*Default Correction"};
    Run([&](User& user) {
        user.ShowTab("Aplanis/SettingPanel/Case/Custom");
        user.InDialog([](PDialog& dialog) {
            dialog.GetSettings().distortAmount = 20;
            dialog.ShowChangedSettings();
        });
        // The first item loses its parentheses and is selected, as the values in use are now the
        // stored ones.
        user.ChooseFromFlyout(Ids::kSettingsFlyout, "Set Lens Default");
        EXPECT_THAT(user.ItemsOf(Ids::kSettingsPopup),
                    ElementsAre("*Lens Default", "Previous Correction", "Custom", "Default Correction"));
        user.Close(Ids::kCancelButton);
    });
    // A new filter in a new host, with the same user folder. Nothing but the stored default can
    // bring the 20 back, and it is applied without a click.
    Run([&](User& user) {
        EXPECT_THAT(user.ItemsOf(Ids::kSettingsPopup)[0], "*Lens Default");
        EXPECT_EQ(user.Settings().distortAmount, 20);
        // With the lens default only its own profile is listed. The search by the image's data,
        // which also finds the sister, comes back once the default is deleted.
        EXPECT_THAT(user.Rows(), ElementsAre("*own.qvp"));
        user.Click(Ids::kSettingsFlyout);
        const std::vector<MenuEntry> commands = user.driver().ReadMenu();
        EXPECT_TRUE(commands.back().enabled) << "Delete Lens Default";
        user.KeepScreenshot("settings-flyout");
        // Chosen from the menu that ReadMenu left open.
        user.driver().ChooseMenuItem("Delete Lens Default");
        user.driver().Settle();
        EXPECT_EQ(user.ItemsOf(Ids::kSettingsPopup), kWithout);
        EXPECT_EQ(user.Settings().distortAmount, 0);
        EXPECT_THAT(user.Rows(), ElementsAre("*own.qvp", "sister.qvp"));
        user.Close(Ids::kCancelButton);
    });

    // Where the database should be, there is a folder.
    const CString database = "Corvane/Aplanis/1.0/EXIFDataBase/LocalAplanis.qvd";
    // The file has to go first, as no folder can take a name that a file still holds. Writing a
    // file beneath that name then makes the folder.
    mUserData.File(database).Delete();
    mUserData.Write(database + "/in-the-way", "");
    Run([&](User& user) {
        // A database that cannot be opened is no obstacle to the dialog: it starts as if there
        // were no default, and raises its alert only when one is to be stored.
        EXPECT_EQ(user.ItemsOf(Ids::kSettingsPopup), kWithout);
        user.ShowTab("Aplanis/SettingPanel/Case/Custom");
        user.ChooseFromFlyout(Ids::kSettingsFlyout, "Set Lens Default");
        EXPECT_EQ(user.driver().AnswerAlert().title, "Error");
        EXPECT_EQ(user.ItemsOf(Ids::kSettingsPopup), kWithout);
        user.Close(Ids::kCancelButton);
    });
}

TEST_F(PluginDialog, TheDefaultCorrectionKeepsTheWayOfWorkingAndAltCancelAlsoSearchesAgain)
{
    // Reads the search options from their menu and closes it again, so that the next click reaches
    // the dialog.
    const auto searchOptions = [](User& user) {
        user.Click(Ids::kSearchFlyout);
        std::vector<MenuEntry> entries = user.driver().ReadMenu();
        user.driver().DismissMenus();
        return entries;
    };
    Run([&](User& user) {
        // Switches the option on. In the entries compared here the last flag is the check mark.
        user.ChooseFromFlyout(Ids::kSearchFlyout, "Prefer Raw Profiles");
        EXPECT_THAT(searchOptions(user), ElementsAre(MenuEntry{"Match Image Sensor Size", true, true},
                                                     MenuEntry{"Prefer Raw Profiles", true, true}));
        // Chooses tele.qvp, which the image's own search would not find. Whether a later step
        // searches again can so be seen from the list.
        user.ChooseItem(Ids::kLensPopup, 5);
        // Changes two kinds of settings at once: distortion and rotation belong to the correction,
        // while scaling, edge fill and grid size belong to the way of working. The dialog's flags
        // are cleared as well.
        user.InDialog([](PDialog& dialog) {
            PCorrectionSettings& settings = dialog.GetSettings();
            settings.distortAmount = 30;
            settings.rotationAngle = 4;
            settings.autoScale = false;
            settings.fillType = FillType::kWhite;
            settings.gridSize = 20;
            dialog.GetHost().SetDialogFlags({});
            dialog.ShowChangedSettings();
        });

        user.ShowTab("Aplanis/SettingPanel/Case/Custom");
        // Goes by way of Custom, so that choosing the default correction is a change of item
        // whatever the popup showed before.
        user.ChooseItem(Ids::kSettingsPopup, SettingsItem::kCustom);
        user.ChooseItem(Ids::kSettingsPopup, SettingsItem::kDefaultCorrection);
        PCorrectionSettings settings = user.Settings();
        // The correction's values go back to 0 while the scaling, the edge fill and the grid size
        // stay. The chosen profile stays too, so nothing was searched for.
        EXPECT_EQ(std::tie(settings.distortAmount, settings.rotationAngle), std::tuple(0, 0));
        EXPECT_EQ(std::tie(settings.autoScale, settings.fillType, settings.gridSize),
                  std::tuple(false, FillType::kWhite, 20));
        EXPECT_EQ(FileNameOf(settings.profilePath), "tele.qvp");
        // The preference for raw profiles does not count as a way of working here: it goes back to
        // off, and the preview flag, cleared above, comes back on.
        EXPECT_FALSE(settings.preferRawProfiles);
        EXPECT_TRUE(
            user.InDialog([](PDialog& dialog) { return dialog.GetHost().GetDialogFlags().Has(DialogFlag::kPreview); }));

        // On the UI thread.
        const auto cancelTitle = [] {
            return PDialog::GetRunning()->FindDescendant<CPushButton>(Ids::kCancelButton)->GetTitle();
        };
        // While Alt is down the Cancel button becomes Reset. The title follows the key with some
        // delay, so the script waits for it before it clicks; a click too early would close the
        // dialog.
        user.driver().Hold(kAlt);
        user.driver().WaitUntil([&] { return cancelTitle() == "Reset"; }, "Reset");
        user.Click(Ids::kCancelButton);
        user.driver().Hold({});
        user.driver().WaitUntil([&] { return cancelTitle() == "Cancel"; }, "Cancel");
        // Reset has searched anew by the image's data, so tele.qvp has given way to the two
        // profiles of the image's lens. The edge fill is kept even now.
        EXPECT_THAT(user.Rows(), ElementsAre("*own.qvp", "sister.qvp"));
        EXPECT_EQ(user.Settings().fillType, FillType::kWhite);
        user.ShowTab("Aplanis/SettingPanel/Case/AutoCorrection");
        EXPECT_THAT(searchOptions(user), ElementsAre(MenuEntry{"Match Image Sensor Size", true, true},
                                                     MenuEntry{"Prefer Raw Profiles", true, false}));
        user.Close(Ids::kCancelButton);
    });
}

TEST_F(PluginDialog, SearchOnlineSaysWhatItFoundAndAnOnlineProfileCanBeKept)
{
    // Of the image's make and lens, as the service lists them, with the rating that the key gives.
    const auto key = [](const std::string& asset, const char* rating) {
        return std::pair(std::string("X::Other::Wide zoom::::::1::1::::::::") + rating + "::",
                         "Corvane::M::20-60mm::" + asset);
    };
    const auto profileOf = [](double k1) { return ProfileText({{.geometry = {k1}}}); };
    // The service lists four profiles, but the dialog reports three: "own" bears the name of the
    // local own.qvp and is left out. In the second run the same happens to "wide", which is kept
    // locally by then.
    const ProfileService service{
        .keys = {key("wide", "2.5"), key("own", "3"), key("fish", "1"), key("tilt", "2")},
        .assets = {{"wide", profileOf(-0.2)}, {"fish", profileOf(0.2)}, {"tilt", profileOf(-0.1)}}};
    // On the UI thread: the line below Search Online, with "!" for the warning icon.
    const auto resultLine = [] {
        PDialog& dialog = *PDialog::GetRunning();
        const auto& label = *dialog.FindDescendant<CStaticText>(Ids::kSearchResultLabel);
        const bool warns = dialog.FindDescendantById(Ids::kSearchWarningIcon)->IsShown();
        // A hidden label counts as an empty line, whatever text it still holds.
        return label.IsShown() ? (warns ? "!" : "") + std::string(label.GetText().GetUtf8Bytes()) : "";
    };
    // The settings flyout lies on the Custom tab, the profile flyout on the other.
    const auto enabledIn = [](User& user, CObjID flyout) {
        // Brings the flyout's tab to the front for the click and goes back afterwards, so that the
        // caller finds the tab on which it left the dialog.
        const bool isOnCustomTab = flyout == Ids::kSettingsFlyout;
        if (isOnCustomTab)
            user.ShowTab("Aplanis/SettingPanel/Case/Custom");
        user.Click(flyout);
        std::vector<std::string> enabled;
        for (const MenuEntry& entry : user.driver().ReadMenu()) {
            // Separators have no text and are skipped along with the disabled entries.
            if (entry.enabled && !entry.text.empty())
                enabled.push_back(entry.text);
        }
        user.driver().DismissMenus();
        if (isOnCustomTab)
            user.ShowTab("Aplanis/SettingPanel/Case/AutoCorrection");
        return enabled;
    };
    const auto searchOnline = [&](User& user) {
        user.Click(Ids::kSearchButton);
        user.driver().Settle();
        return user.InDialog([&](PDialog&) { return resultLine(); });
    };
    // Set before the runs, which pass it to the host. A plain picture would look the same under
    // every correction, and the comparison of the previews would show nothing.
    mPicture = Waves(160, 120);

    {
        // The server is made before the client that is pointed at it, and both outlive the run.
        // The block ends them before the second server starts.
        LoopbackServer server(service);
        const WebClientScope client(server);
        std::vector<std::string> pages;
        Run(
            [&](User& user) {
                // Taken with own.qvp applied, to be compared with the preview under the online
                // profile.
                const Screenshot before = user.Preview();
                EXPECT_EQ(searchOnline(user), "3 online profiles found");
                // The online rows follow the local ones in the order of their names, not in that
                // of the service, and the selection stays on the local profile.
                EXPECT_THAT(user.Rows(), ElementsAre("*own.qvp", "sister.qvp", "fish", "tilt", "wide"));
                // Local rows have no stars. The ratings 1 and 2 light as many, and the 2.5 of
                // "wide" lights three.
                EXPECT_THAT(user.StarsOfRows(), ElementsAre(0, 0, 1, 2, 3));
                user.KeepScreenshot("online-profiles");

                user.ClickRow(4);
                // The line that told the number of finds is empty again once the profile has been
                // downloaded.
                EXPECT_EQ(user.InDialog([&](PDialog&) { return resultLine(); }), "");
                EXPECT_THAT(user.Rows(), ElementsAre("own.qvp", "sister.qvp", "fish", "tilt", "*wide"));
                EXPECT_EQ(user.Settings().profilePath, "wide");
                EXPECT_NE(user.Preview(), before);
                user.KeepScreenshot("online-profile");
                // Settings and lens defaults may name only a profile that is kept here.
                EXPECT_THAT(enabledIn(user, Ids::kProfileFlyout),
                            ElementsAre("Save Online Profile Locally", "Browse Corvane\u00AE Calibrix Online..."));
                EXPECT_THAT(enabledIn(user, Ids::kSettingsFlyout), ElementsAre("Load Settings..."));

                user.ChooseFromFlyout(Ids::kProfileFlyout, "Save Online Profile Locally");
                // The row keeps its place and its selection, but now names a file. With that the
                // entries that need a local profile become available.
                EXPECT_THAT(user.Rows(), ElementsAre("own.qvp", "sister.qvp", "fish", "tilt", "*wide.qvp"));
                EXPECT_EQ(FileNameOf(user.Settings().profilePath), "wide.qvp");
                EXPECT_THAT(enabledIn(user, Ids::kProfileFlyout),
                            ElementsAre("Show in Explorer", "Browse Corvane\u00AE Calibrix Online..."));
                EXPECT_THAT(enabledIn(user, Ids::kSettingsFlyout),
                            ElementsAre("Load Settings...", "Save Settings...", "Set Lens Default"));

                user.ChooseFromFlyout(Ids::kProfileFlyout, "Browse Corvane\u00AE Calibrix Online...");
                // With the server gone the next search cannot succeed, and the line says so beside
                // its warning icon.
                server.Stop();
                EXPECT_EQ(searchOnline(user), "!Connection Timeout");
                // The failed search leaves no online rows. The kept wide.qvp is missing as well,
                // because this run's options name no other folder than the fixture's.
                EXPECT_THAT(user.Rows(), ElementsAre("*own.qvp", "sister.qvp"));
                user.Close(Ids::kCancelButton);
            },
            {.texts = {{"$$$/private/Aplanis/TVDotComServer", server.Address()}},
             .onWebPage = [&](const std::string& address) { pages.push_back(address); }});
        // The page went to the host's callback once, for the one time that the entry was chosen.
        EXPECT_THAT(pages, ElementsAre("https://www.corvane.example/calibrix"));
    }
    const CString kept = "Corvane/Develo/LensProfiles/1.0";
    EXPECT_THAT(mUserData.List(kept + "/Downloaded"), ElementsAre("wide.qvp"));

    // The next run finds the kept profile among the user's own, where the host looks, and the service names one that
    // would be written outside the folder of downloaded profiles.
    ProfileService renamed = service;
    renamed.keys.push_back(key("..\\x", "1"));
    renamed.assets["..\\x"] = profileOf(0.3);
    LoopbackServer server(renamed);
    const WebClientScope client(server);
    Run(
        [&](User& user) {
            // Rows of one camera and lens go by their paths, and the user's folder was made before the fixture's.
            EXPECT_THAT(user.Rows(), ElementsAre("*wide.qvp", "own.qvp", "sister.qvp"));
            // "wide" is now left out as a local profile and the new name takes its place, so the
            // number is still three.
            EXPECT_EQ(searchOnline(user), "3 online profiles found");
            EXPECT_THAT(user.Rows(), ElementsAre("*wide.qvp", "own.qvp", "sister.qvp", "..\\x", "fish", "tilt"));

            user.ClickRow(3);
            // The odd name does no harm to the use of the profile: it is downloaded and applied,
            // and only keeping it fails.
            EXPECT_EQ(user.Settings().profilePath, "..\\x");
            user.ChooseFromFlyout(Ids::kProfileFlyout, "Save Online Profile Locally");
            const Alert alert = user.driver().AnswerAlert();
            EXPECT_EQ(alert.title, "Error");
            // The system's own text for the error, fetched at run time, so that the test holds in
            // every language of Windows.
            const std::string invalidName(CSystemError(ERROR_INVALID_NAME).GetErrorText().GetUtf8Bytes());
            EXPECT_THAT(alert.text, testing::EndsWith(invalidName));
            user.driver().Settle();
            // The row is still an online one and still selected, as nothing was saved.
            EXPECT_THAT(user.Rows(), ElementsAre("wide.qvp", "own.qvp", "sister.qvp", "*..\\x", "fish", "tilt"));
            user.Close(Ids::kCancelButton);
        },
        {.profileFolders = {mUserData.PathOf(kept).ToStdWString()},
         .texts = {{"$$$/private/Aplanis/TVDotComServer", server.Address()}}});
    // Two steps, "Downloaded" and then "..", would lead the file into this folder. That it lists
    // nothing but "Downloaded" shows that none was written there.
    EXPECT_THAT(mUserData.List(kept), ElementsAre("Downloaded"));
    EXPECT_THAT(mUserData.List(kept + "/Downloaded"), ElementsAre("wide.qvp"));
}

TEST_F(PluginDialog, SearchOnlineNeedsNoLensProfileSuite)
{
    LoopbackServer server(ProfileService{
        .keys = {{"X::Other::Wide zoom::::::1::1::::::::2::", "Corvane::M::20-60mm::wide"}},
        .assets = {{"wide", ProfileText({{.geometry = {-0.2}}})}},
    });
    const WebClientScope client(server);
    // The suite is withheld from the plug-in, and the local profiles with it: the list is empty
    // although the fixture's folder is named as usual.
    Run(
        [&](User& user) {
            EXPECT_THAT(user.Rows(), IsEmpty());
            user.Click(Ids::kSearchButton);
            user.driver().Settle();
            EXPECT_EQ(user.With<CStaticText>(Ids::kSearchResultLabel,
                                             [](CStaticText& label) { return label.GetText().GetUtf8Bytes(); }),
                      "1 online profile found");
            // With nothing chosen before, the one find is selected and applied at once. In the
            // test above, a local profile was already in use and the search left it selected.
            EXPECT_THAT(user.Rows(), ElementsAre("*wide"));
            EXPECT_EQ(user.Settings().profilePath, "wide");
            user.Close(Ids::kCancelButton);
        },
        {.texts = {{"$$$/private/Aplanis/TVDotComServer", server.Address()}},
         .withheldSuites = {Tavenir::LensProfileSuite::kName}});
}

// The line below Search Online, and its warning icon, as the screen shows them.
struct LineOnScreen {
    // Empty, in the sense of HasInk, while the line says nothing.
    Screenshot text;
    Screenshot icon;
};

// Whether anything is drawn there, rather than the plain background.
bool HasInk(const Screenshot& shot)
{
    const CPoint size = shot.Size();
    for (int32_t y = 0; y < size.y; ++y) {
        for (int32_t x = 0; x < size.x; ++x) {
            // The top left pixel serves as the background, so text or icon must not reach it. An
            // area of one colour has no ink, whatever that colour is.
            if (shot.At({x, y}) != shot.At({}))
                return true;
        }
    }
    return false;
}

// While the dialog waits for the service, its thread draws nothing, so what the line says then must be on the screen
// before the request goes out. The server's handler looks at the screen while the request waits for its answer.
class ResultLineWatch {
public:
    ResultLineWatch(User& user, LoopbackServer& server, const ProfileService& service)
        : mUser(user), mServer(server), mService(service)
    {
        const auto screenAreaOf = [](PDialog& dialog, CObjID id) {
            const CView& view = *dialog.FindDescendantById(id);
            return view.LocalToScreenRect(view.GetLocalFrame());
        };
        // The places are fetched now, in screen coordinates, because the handler cannot ask for
        // them later: the UI thread is then waiting for the very answer that the handler holds
        // back. The dialog must not be moved while the watch is in use.
        std::tie(mTextArea, mIconArea) = user.InDialog([&](PDialog& dialog) {
            return std::pair(screenAreaOf(dialog, Ids::kSearchResultLabel),
                             screenAreaOf(dialog, Ids::kSearchWarningIcon));
        });
    }

    // Once the dialog has drawn all that it has to.
    LineOnScreen Now()
    {
        mUser.driver().WaitForPaint();
        return Look();
    }

    // Holds the first request for the path until the screen shows what is awaited, or until patience runs out, and
    // gives what it showed then. The screenshot `name` is kept for a person to look at, as User::KeepScreenshot does.
    LineOnScreen WhileHeld(const std::string& path, const std::function<void()>& act,
                           const std::function<bool(const LineOnScreen&)>& awaited, const std::string& name)
    {
        // Carries what was seen from the server's handler to the script.
        std::promise<LineOnScreen> seen;
        bool held = false;
        mServer.SetHandler([&](const ReceivedRequest& request) -> std::optional<Reply> {
            // Holds one request and answers later ones at once. A promise takes a value only once,
            // so a second call of set_value would throw.
            if (!held && request.target.starts_with(path)) {
                held = true;
                seen.set_value(LookUntil(awaited, name));
            }
            return mService(request);
        });
        // Sets off the request. Settle then lasts until the dialog has received its answer, by
        // which time the handler has done its looking.
        act();
        mUser.driver().Settle();
        // The handler refers to this method's local variables, so it is replaced before they go.
        mServer.SetHandler(mService);
        std::future<LineOnScreen> look = seen.get_future();
        // A request that has not come by now will not come, and get() would wait for it for ever.
        // Asking without waiting turns that case into an error with the path in it.
        if (look.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            throw std::runtime_error("nothing asked for " + path);
        return look.get();
    }

private:
    // Has to end the wait even if the awaited text never shows, as the dialog is stuck until the
    // handler answers.
    static constexpr DWORD kPatienceMs = 5'000;

    // Copies from the screen and not from the window, so it needs no help from the UI thread and
    // shows what a user would see.
    LineOnScreen Look() const { return {Screenshot::OfScreen(mTextArea), Screenshot::OfScreen(mIconArea)}; }

    LineOnScreen LookUntil(const std::function<bool(const LineOnScreen&)>& awaited, const std::string& name) const
    {
        const DWORD start = ::GetTickCount();
        LineOnScreen seen = Look();
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to
        // 0x00000100 it is 0x200, or 512 ms.
        while (!awaited(seen) && ::GetTickCount() - start < kPatienceMs)
            seen = Look();
        // Does not go through KeepScreenshot, which would wait for the UI thread while that waits
        // for this handler.
        if (const char* folder = std::getenv("APLANIS_SHOTS"))
            Screenshot::OfScreen(BoundsOf(Window())).SavePng(std::string(folder) + "/" + name + ".png");
        // Given back even if it is not what was awaited; the expectations of the test then fail on
        // it.
        return seen;
    }

    // The watch only refers to the user, the server and the service, which have to outlive it.
    User& mUser;
    LoopbackServer& mServer;
    const ProfileService& mService;
    CRect mTextArea;
    CRect mIconArea;
};

TEST_F(PluginDialog, TheResultLineIsOnTheScreenWhileTheServiceIsWaitedFor)
{
    const ProfileService service{
        .keys = {{"X::Other::Wide zoom::::::1::1::::::::2::", "Corvane::M::20-60mm::wide"}},
        .assets = {{"wide", ProfileText({{.geometry = {-0.2}}})}},
    };
    LoopbackServer server(service);
    const WebClientScope client(server);
    // The beginnings of the two requests, by which WhileHeld tells the search from the download.
    const std::string search = "/v1.0/keys.xml";
    const std::string download = "/v1.0/accounts/owner/assets/wide";
    Run(
        [&](User& user) {
            ResultLineWatch watch(user, server, service);
            const auto searchOnline = [&] { user.Click(Ids::kSearchButton); };
            // Makes the condition to wait for: some text, another one than before, and no warning.
            // The earlier look is captured by value, because the condition outlives the call that
            // made it.
            const auto saysOther = [](const LineOnScreen& before) {
                return [before](const LineOnScreen& now) {
                    return HasInk(now.text) && now.text != before.text && !HasInk(now.icon);
                };
            };

            const LineOnScreen fresh = watch.Now();
            // Asserted, since otherwise old text or an old icon could pass for the new.
            ASSERT_FALSE(HasInk(fresh.text));
            ASSERT_FALSE(HasInk(fresh.icon));
            const LineOnScreen searching = watch.WhileHeld(search, searchOnline, saysOther(fresh), "searching");
            EXPECT_TRUE(HasInk(searching.text)) << "a fresh dialog's search";
            ASSERT_THAT(user.Rows(), ElementsAre("*own.qvp", "sister.qvp", "wide"));

            // The line now tells the number of finds. The download has to replace that text, and
            // not merely leave something there.
            const LineOnScreen found = watch.Now();
            const LineOnScreen loading = watch.WhileHeld(
                download, [&] { user.ClickRow(2); }, saysOther(found), "loading");
            EXPECT_TRUE(HasInk(loading.text)) << "an online profile's download";
            EXPECT_TRUE(loading.text != found.text) << "an online profile's download";
            EXPECT_EQ(user.Settings().profilePath, "wide");

            // An answer that is no success counts as none: the line says that the connection timed out.
            server.AlwaysReply({.status = 503});
            searchOnline();
            const LineOnScreen timedOut = watch.Now();
            // The warning has to be on the screen here, or its absence during the next search
            // would prove nothing.
            ASSERT_TRUE(HasInk(timedOut.icon));
            const LineOnScreen again = watch.WhileHeld(search, searchOnline, saysOther(timedOut), "searching-again");
            EXPECT_TRUE(HasInk(again.text)) << "a search after a timeout";
            EXPECT_TRUE(again.text != timedOut.text) << "a search after a timeout";
            EXPECT_FALSE(HasInk(again.icon)) << "a search after a timeout";
            user.Close(Ids::kCancelButton);
        },
        {.texts = {{"$$$/private/Aplanis/TVDotComServer", server.Address()}}});
}

// The messages are sent as a dragged slider or a chosen item sends them, one for every step.
TEST_F(PluginDialog, AValueChangeWritesTheSettingsAndOnlyTheLensValuesMakeTheCorrectionCustom)
{
    const auto send = [](PDialog& dialog, auto message) { dialog.DispatchMessage(message); };
    // Makes a message for one step of a drag: the sender is the control itself, and the new value
    // is followed by the old one.
    const auto number = [](PDialog& dialog, CObjID id, double from, double to) {
        return CValMsg<CNumber>(dialog.FindDescendantById(id), id, kPhase_Tracking, to, from, from);
    };
    const auto settingsItem = [](PDialog& dialog) {
        return dialog.FindDescendant<CRadioPopup>(Ids::kSettingsPopup)->GetSelection();
    };
    // Asks for the progress of the whole correction and not, as Preview does, of the visible
    // tiles.
    const auto isPreviewDone = [](PDialog& dialog) {
        return dialog.GetHost().GetImageHub().GetProgress().IsComplete();
    };

    // Each starts from the default correction.
    const struct {
        CObjID id;
        double from, to;
        // What the settings hold afterwards. Whole-number values are rounded with halves away from
        // zero, so -0.5 becomes -1 and 120.5 becomes 121, while distortion keeps its 12.25. From
        // 10.4 to 9.6 both ends round to 10: that counts as no change, nothing is written, and the
        // 0 of the reset remains.
        double stored;
        // True for the vignette, distortion and colour fringe values, false for perspective, scale
        // and grid.
        bool isCustom;
    } cases[] = {
        {Ids::kVerticalPerspective, 0, 10.4, 10, false},
        {Ids::kVerticalPerspective, 10.4, 10.6, 11, false},
        {Ids::kVerticalPerspective, 10.4, 9.6, 0, false},
        {Ids::kHorizontalPerspective, 0, -0.5, -1, false},
        {Ids::kScale, 100, 120.5, 121, false},
        {Ids::kVignetteAmount, 0, -30.5, -31, true},
        {Ids::kVignetteMidpoint, 50, 40.4, 40, true},
        {Ids::kDistortion, 0, 12.25, 12.25, true},
        {Ids::kBlueYellow, 0, -3.5, -3.5, true},
        {Ids::kGridSize, 16, 32.4, 32, false},
    };
    Run([&](User& user) {
        for (const auto& c : cases) {
            // Reset, message and reading happen in one step on the UI thread, so no other event
            // can come between them.
            const auto [stored, item] = user.InDialog([&](PDialog& dialog) {
                dialog.Reset(ResetScope::kKeepProfile);
                send(dialog, number(dialog, c.id, c.from, c.to));
                // Reads the value through the binding that belongs to the control's id, so each id
                // in the table needs one.
                return std::pair(FindNumberBinding(c.id)->Get(dialog.GetSettings()), settingsItem(dialog));
            });
            EXPECT_DOUBLE_EQ(stored, c.stored) << c.from << " to " << c.to;
            EXPECT_EQ(item, c.isCustom ? SettingsItem::kCustom : SettingsItem::kDefaultCorrection)
                << c.from << " to " << c.to;
        }

        // A value that the settings hold already departs from the stored correction, but corrects nothing anew.
        user.InDialog([&](PDialog& dialog) { dialog.Reset(ResetScope::kKeepProfile); });
        user.driver().WaitUntil([&] { return isPreviewDone(*PDialog::GetRunning()); }, "the preview");
        EXPECT_TRUE(user.InDialog([&](PDialog& dialog) {
            // The settings hold 0 after the reset, and the message claims a step from 5 to 0. The
            // popup goes to Custom for the change in the control, but as the stored value stays
            // equal the finished preview stays valid.
            send(dialog, number(dialog, Ids::kDistortion, 5, 0));
            return settingsItem(dialog) == SettingsItem::kCustom && isPreviewDone(dialog);
        }));
        EXPECT_FALSE(user.InDialog([&](PDialog& dialog) {
            // The counterpart: the stored value really changes from 0 to 5. The progress is read
            // before the UI thread is given back, and is already incomplete.
            send(dialog, number(dialog, Ids::kDistortion, 0, 5));
            return isPreviewDone(dialog);
        }));

        // The edge fill and the rotation leave the popup where it was; the dial and the field follow each other.
        const auto [fill, angle, dial, item] = user.InDialog([&](PDialog& dialog) {
            dialog.Reset(ResetScope::kKeepProfile);
            CPane* popup = dialog.FindDescendantById(Ids::kEdgeFillPopup);
            send(dialog, CValMsg<uint32_t>(popup, Ids::kEdgeFillPopup, kPhase_Changed, 3, 1, 1));
            // Sent in the name of the field alone. That the dial shows 12.5 as well comes from the
            // dialog passing the value on.
            send(dialog, number(dialog, Ids::kRotationField, 0, 12.5));
            return std::tuple(dialog.GetSettings().fillType, dialog.GetSettings().rotationAngle,
                              dialog.FindDescendant<CAngleSlider>(Ids::kRotationDial)->GetValue(),
                              settingsItem(dialog));
        });
        EXPECT_EQ(fill, FillType::kBlack);
        // 12.5 is exact in binary, so the float and the double can be compared without a
        // tolerance.
        EXPECT_EQ(angle, 12.5f);
        EXPECT_EQ(dial, 12.5);
        EXPECT_EQ(item, SettingsItem::kDefaultCorrection);
        user.Close(Ids::kCancelButton);
    });
}

} // namespace
