// Settings files and lens defaults in the dialog, worked with real input through the built DLL.
#include "end_to_end/fixture/DialogWindow.h"
#include "end_to_end/fixture/FilterTest.h"
#include "support/driver/NativeWindows.h"

#include <fstream>
#include <shlobj.h>

namespace Testing {
namespace {

// The text of the chosen item.
std::string ChosenOf(HWND popup)
{
    // CB_GETCURSEL answers a negative number when no item is chosen. The test for that comes
    // before the cast to size_t, which would otherwise make it a huge index and let at() throw;
    // the answer is then an empty text.
    const auto chosen = ::SendMessageW(popup, CB_GETCURSEL, 0, 0);
    return chosen < 0 ? "" : ItemsOf(popup).at(static_cast<size_t>(chosen));
}

// Where the filter keeps its settings files and its lens defaults.
std::filesystem::path StorageFolder()
{
    PWSTR roaming = nullptr;
    // The shell allocates the text and leaves it to the caller to free. A failure throws here,
    // before a path could be built from a null pointer.
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming) != S_OK)
        throw std::runtime_error("no roaming folder");
    // The path takes its own copy of the characters, so it has to be built before the text is
    // freed below.
    const std::filesystem::path folder = std::filesystem::path(roaming) / "Corvane/Aplanis/1.0";
    ::CoTaskMemFree(roaming);
    return folder;
}

// The file name of the profile that the run wrote into its descriptor, without the folder, which
// depends on where the test ran. It is empty when the run left no descriptor or the descriptor has
// no such key.
std::string RecordedProfileOf(const Outcome& outcome)
{
    // Find answers a pointer that may be null. Going through c_str() below ends the text at its
    // first null character, so that a stored terminator does not become part of the file name and
    // spoil the comparison with "own.qvp".
    const auto* path = outcome.descriptor ? outcome.descriptor->Find(Tavenir::Code("LnPp")) : nullptr;
    return path ? std::filesystem::path(std::get<std::string>(*path).c_str()).filename().string() : "";
}

// The tests share the user's real roaming folder, which outlives a test. Whatever one of them
// stores there it has to delete again, through the dialog or by hand at its end, because others
// count the items of the popup or expect "Default Correction".
class StoredCorrections : public FilterTest {
protected:
    StoredCorrections()
    {
        // The metadata and the profile belong together: a test that empties the packet or removes
        // the profiles folder gets a dialog that finds no profile for the picture.
        mOptions.xmpPacket = MetadataText(24);
        InstallOwnProfile();
    }

    // Apart from the constructor, since one test removes the profiles and needs the same one back
    // between two runs.
    void InstallOwnProfile() { Install({{.geometry = {.k1 = -0.1}}}, {}, "own.qvp"); }
};

TEST_F(StoredCorrections, SettingsAreSavedChosenLoadedAndDeleted)
{
    // A path outside the filter's own settings folder, so that the file saved there does not join
    // the popup.
    const std::string elsewhere = PathOf("Elsewhere.qvs").string();
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        const HWND settings = SettingsPopupOf(window);
        const HWND distortion = CustomFieldsOf(window).at(kDistortion);
        // The count without saved files. One saved file makes it 6, with its name last, and
        // deleting that file brings it back to 4.
        EXPECT_EQ(ItemsOf(settings).size(), 4u);

        TypeInto(user, distortion, "20");
        EXPECT_EQ(ChosenOf(settings), "Custom");
        ChooseFromSettingsFlyout(user, window, "Save Settings...");
        user.AnswerFileDialog("Wide.qvs");
        user.WaitUntil([&] { return ChosenOf(settings) == "Wide"; }, "the saved settings");
        EXPECT_EQ(ItemsOf(settings).size(), 6u);

        // ChooseItem counts from 1, unlike the vector of ItemsOf. Item 4 sets the amount back to
        // 0.00, so the +20.00 after item 6 can only come from the saved file.
        ChooseItem(user, settings, 4);
        EXPECT_EQ(TextOf(distortion), "0.00");
        ChooseItem(user, settings, 6);
        EXPECT_EQ(TextOf(distortion), "+20.00");

        TypeInto(user, distortion, "-30");
        ChooseFromSettingsFlyout(user, window, "Save Settings...");
        user.AnswerFileDialog(elsewhere);
        user.WaitUntil([&] { return ChosenOf(settings) == "Custom"; }, "settings saved elsewhere");
        // Moves the amount away from -30 before the file is loaded, or the wait below would be
        // over at once and prove nothing. That item 6 still gives +20.00 also shows that the
        // second save left the first alone.
        ChooseItem(user, settings, 6);
        EXPECT_EQ(TextOf(distortion), "+20.00");
        ChooseFromSettingsFlyout(user, window, "Load Settings...");
        user.AnswerFileDialog(elsewhere);
        user.WaitUntil([&] { return TextOf(distortion) == "-30.00"; }, "the loaded settings");

        // The command deletes the item that is chosen, and loading the other file has moved the
        // choice away from "Wide".
        ChooseItem(user, settings, 6);
        ChooseFromSettingsFlyout(user, window, "Delete Current Setting");
        EXPECT_EQ(ItemsOf(settings).size(), 4u);
        EXPECT_EQ(ChosenOf(settings), "Default Correction");
        EXPECT_EQ(TextOf(distortion), "0.00");
        user.Click(CenterOf(ButtonOf(window, "Cancel")));
        user.WaitUntilGone(window);
    });
}

TEST_F(StoredCorrections, ADamagedSettingsFileChangesNothingAndSaysSo)
{
    const std::filesystem::path settingsFolder = StorageFolder() / "Settings";
    // No settings may have been saved yet, in which case the stream below could not create its
    // file. A folder that is already there is no error.
    std::filesystem::create_directories(settingsFolder);
    // The version of a whole body, and then nothing.
    std::ofstream(settingsFolder / "Cut.qvs", std::ios::binary).write("\x16\0\0\0", 4);

    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        const HWND settings = SettingsPopupOf(window);
        const HWND distortion = CustomFieldsOf(window).at(kDistortion);
        // Index 5 here is item 6 for ChooseItem below. The damaged file is listed by its name like
        // a good one; the damage shows only when it is chosen.
        EXPECT_EQ(ItemsOf(settings).at(5), "Cut");
        // An edit that is in no file, to show that the failed load neither resets the amount nor
        // changes the choice.
        TypeInto(user, distortion, "20");

        ChooseItem(user, settings, 6);
        const Alert alert = user.AnswerAlert();
        EXPECT_EQ(alert.title, "Error");
        EXPECT_THAT(alert.text, testing::HasSubstr("Cut.qvs is cut short"));
        EXPECT_EQ(ChosenOf(settings), "Custom");
        EXPECT_EQ(TextOf(distortion), "+20.00");
        user.Click(CenterOf(ButtonOf(window, "Cancel")));
        user.WaitUntilGone(window);
    });
    // Takes the damaged file away along with the folder; left behind, it would add to the items
    // that the other tests count.
    std::filesystem::remove_all(settingsFolder);
}

TEST_F(StoredCorrections, ALensDefaultComesBackInTheNextRunUntilItIsDeleted)
{
    const Picture picture = Waves(240, 160);
    FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        TypeInto(user, CustomFieldsOf(window).at(kDistortion), "25");
        ChooseFromSettingsFlyout(user, window, "Set Lens Default");
        EXPECT_EQ(ChosenOf(SettingsPopupOf(window)), "Lens Default");
        // The dialog is cancelled on purpose: the default is stored by the command itself and does
        // not wait for OK. The same holds for deleting it in the second run.
        user.Click(CenterOf(ButtonOf(window, "Cancel")));
        user.WaitUntilGone(window);
    });
    FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        // It opens on the Custom tab.
        const HWND settings = SettingsPopupOf(window);
        EXPECT_EQ(ChosenOf(settings), "Lens Default");
        EXPECT_EQ(TextOf(CustomFieldsOf(window).at(kDistortion)), "+25.00");
        ChooseFromSettingsFlyout(user, window, "Delete Lens Default");
        EXPECT_EQ(ChosenOf(settings), "Default Correction");
        EXPECT_EQ(TextOf(CustomFieldsOf(window).at(kDistortion)), "0.00");
        user.Click(CenterOf(ButtonOf(window, "Cancel")));
        user.WaitUntilGone(window);
    });
    FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        EXPECT_EQ(ChosenOf(SettingsPopupOf(window)), "Default Correction");
        user.Click(CenterOf(ButtonOf(window, "Cancel")));
        user.WaitUntilGone(window);
    });
}

TEST_F(StoredCorrections, ALensDefaultThatHoldsNoNumberOpensTheDialogAsWithoutOne)
{
    const Picture picture = Waves(240, 160);
    // The result of a run without the dialog and before a lens default exists, to compare with the
    // last run.
    const Picture fresh = Filter(picture).picture;
    FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        TypeInto(user, CustomFieldsOf(window).at(kDistortion), "25");
        ChooseFromSettingsFlyout(user, window, "Set Lens Default");
        user.Click(CenterOf(ButtonOf(window, "Cancel")));
        user.WaitUntilGone(window);
    });

    // The stored amount becomes what a damaged file may hold in its place.
    const std::filesystem::path file = StorageFolder() / "EXIFDataBase/LocalAplanis.qvd";
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    // The four bytes of a float as they lie in memory. For 25 the bits are 0x41C80000, so on a
    // little-endian machine the bytes are 00 00 C8 41.
    const auto bitsOf = [](float real) { return std::string(reinterpret_cast<const char*>(&real), sizeof real); };
    const size_t amount = bytes.find(bitsOf(25));
    // The bytes have to occur exactly once. Otherwise the replacement could hit another value, and
    // the test would no longer be about the amount.
    ASSERT_NE(amount, std::string::npos);
    ASSERT_EQ(bytes.find(bitsOf(25), amount + 1), std::string::npos);
    // Four bytes replace four, so the size and the place of everything else stay the same. The
    // stream is a temporary that closes at the end of this statement, before the dialog opens and
    // reads the file.
    std::ofstream(file, std::ios::binary).write(bytes.replace(amount, 4, bitsOf(NAN)).data(), std::ssize(bytes));

    const Outcome opened = FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        EXPECT_EQ(ChosenOf(SettingsPopupOf(window)), "Default Correction");
        EXPECT_EQ(TextOf(CustomFieldsOf(window).at(kDistortion)), "0.00");
        user.Click(CenterOf(ButtonOf(window, "OK")));
        user.WaitUntilGone(window);
    });
    // OK was pressed without an edit, so the picture has to be the one from before the default was
    // set, with no trace of the NaN.
    EXPECT_EQ(opened.picture, fresh);
    std::filesystem::remove(file);
}

TEST_F(StoredCorrections, SettingsSavedWithoutAProfileFindTheOneThatFitsThePicture)
{
    const Picture picture = Waves(240, 160);
    const Picture fresh = Filter(picture).picture;
    // If the profile changed nothing, the comparison at the end would also hold for a run that
    // found no profile.
    ASSERT_NE(fresh, picture);

    // Without metadata no profile fits the picture, so the settings are saved without one. The
    // packet has to be back before the second run, where the profile is to be found.
    mOptions.xmpPacket.clear();
    FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        ChooseFromSettingsFlyout(user, window, "Save Settings...");
        user.AnswerFileDialog("Plain.qvs");
        user.WaitUntil([&] { return ChosenOf(SettingsPopupOf(window)) == "Plain"; }, "the saved settings");
        user.Click(CenterOf(ButtonOf(window, "Cancel")));
        user.WaitUntilGone(window);
    });

    mOptions.xmpPacket = MetadataText(24);
    const Outcome chosen = FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        ChooseItem(user, SettingsPopupOf(window), 6);
        user.WaitUntil([&] { return ChosenOf(SettingsPopupOf(window)) == "Plain"; }, "the chosen settings");
        user.Click(CenterOf(ButtonOf(window, "OK")));
        user.WaitUntilGone(window);
    });
    // The name shows which profile was used, and the picture below that it was also applied as in
    // a run without stored settings.
    EXPECT_EQ(RecordedProfileOf(chosen), "own.qvp");
    EXPECT_EQ(chosen.picture, fresh);
    std::filesystem::remove(StorageFolder() / "Settings/Plain.qvs");
}

TEST_F(StoredCorrections, ALensDefaultSetWithoutAProfileFindsOneThatIsThereLater)
{
    const Picture picture = Waves(240, 160);
    const Picture fresh = Filter(picture).picture;
    ASSERT_NE(fresh, picture);

    // Here the metadata stays and the profiles go, so the default is stored for the same lens that
    // the second run asks about.
    std::filesystem::remove_all(PathOf("profiles"));
    FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        ChooseFromSettingsFlyout(user, window, "Set Lens Default");
        EXPECT_EQ(ChosenOf(SettingsPopupOf(window)), "Lens Default");
        user.Click(CenterOf(ButtonOf(window, "Cancel")));
        user.WaitUntilGone(window);
    });

    // Has to happen between the two runs: the default must already be stored when the profile
    // appears.
    InstallOwnProfile();
    const Outcome opened = FilterInDialog(picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        EXPECT_EQ(ChosenOf(SettingsPopupOf(window)), "Lens Default");
        user.Click(CenterOf(ButtonOf(window, "OK")));
        user.WaitUntilGone(window);
    });
    EXPECT_EQ(RecordedProfileOf(opened), "own.qvp");
    EXPECT_EQ(opened.picture, fresh);
    std::filesystem::remove(StorageFolder() / "EXIFDataBase/LocalAplanis.qvd");
}

} // namespace
} // namespace Testing
