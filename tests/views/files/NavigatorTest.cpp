/*
 * Covers the file type filters and the open and save dialogs built on them. The filter tests need
 * no window: they compare matches and the filter string. The dialog tests run the real system
 * dialogs against a temporary folder, with a driver script that types names, answers questions or
 * cancels while the call blocks.
 */
#include "views/files/Navigator.h"

#include "support/TemporaryFolder.h"
#include "support/ui/UiTest.h"

using namespace Orvalo;
using namespace Testing;
using namespace std::string_literals;

namespace {

FileTypeFilter SettingsFilter()
{
    // Extensions are packed into four characters, so a shorter one is filled up with spaces.
    return {"$$$/Test/Settings=Settings", FourCC("APST"), 0, FourCC("qvs ")};
}

TEST(FileTypeFilter, MatchesExtensionsInAnyCaseAndTypesByWildcard)
{
    EXPECT_TRUE(SettingsFilter().MatchesExtension(FourCC("QVS ")));
    EXPECT_FALSE(SettingsFilter().MatchesExtension(FourCC("qvp ")));
    // A filter for one particular type does not accept an unknown one; kAnyType is the wildcard.
    EXPECT_FALSE(SettingsFilter().MatchesType(FileTypeFilter::kUnknownType));
    EXPECT_TRUE(FileTypeFilter("Any", FileTypeFilter::kAnyType, 0, 0).MatchesType(FourCC("APST")));
    // Longer strings are cut after four characters, and shorter ones are padded at the end.
    EXPECT_EQ(StringToFourCharCode("abcdef"), FourCC("abcd"));
    EXPECT_EQ(StringToFourCharCode("c"), FourCC("c   "));
}

TEST(Navigator, ListsTheFiltersThatHaveANameAndAnExtension)
{
    COpenFile navigator(nullptr, {}, 0);
    navigator.AddFileTypeFilter({"", 0, 0, FourCC("txt ")});
    navigator.AddFileTypeFilter({"No extension", FourCC("TEXT"), 0, 0});
    // The first filter lacks a name and the second an extension, so neither is listed and the two
    // terminators remain. The s suffix matters: without it the literal would end at its first
    // null.
    EXPECT_EQ(navigator.BuildFilterStringWide(), L"\0\0"s);

    FileTypeFilter settings = SettingsFilter();
    settings.AddExtension(FourCC("conf"));
    navigator.AddFileTypeFilter(settings);
    navigator.AddFileTypeFilter({"All Files", 0, 0, FourCC("*   ")});
    // Names and patterns alternate, separated by nulls, with one more null to end the list.
    // Several extensions share a pattern through a semicolon, the padding spaces are gone, and a
    // lone asterisk becomes *.*.
    EXPECT_EQ(navigator.BuildFilterStringWide(), L"Settings\0*.qvs;*.conf\0All Files\0*.*\0\0"s);
}

class NavigatorTest : public UiTest {
protected:
    // Runs one save dialog from start to end and returns its answer, which is empty when the user
    // cancels.
    std::optional<FolderAndName> Save(const CString& defaultName, const Driver::Script& script,
                                      NavigatorOptions options = {})
    {
        CSaveFile navigator(&mOwner, options, FourCC("AP01"));
        navigator.SetTitle("$$$/Test/Save=Save settings");
        navigator.SetStartFolder(mFolder.Folder());
        std::optional<FolderAndName> chosen;
        Play([&] { chosen = navigator.Run(SettingsFilter(), defaultName); }, script);
        return chosen;
    }

    CWindow& mOwner = Open("", "width: 100, height: 100");
    TemporaryFolder mFolder;
};

TEST_F(NavigatorTest, TheSaveDialogAnswersAFolderAndANameWithItsExtension)
{
    const auto chosen = Save("Untitled", [&](Driver& user) {
        // GW_OWNER confirms that the dialog belongs to the window passed in and does not float on
        // its own.
        EXPECT_EQ(::GetWindow(user.WaitForWindow("Save settings"), GW_OWNER), mOwner.GetNativeWindow());
        user.AnswerFileDialog("Größe");
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->folder.GetPath(), mFolder.Folder().GetPath());
    // The name was typed without an extension; the filter adds .qvs, and the letters outside ASCII
    // survive.
    EXPECT_EQ(chosen->name, L"Größe.qvs");
}

TEST_F(NavigatorTest, TheSaveDialogAsksBeforeOverwritingUnlessToldNotTo)
{
    mFolder.Write("Old.qvs", "");
    // Answering No leads back to the file dialog, so it has to be cancelled as well before Run can
    // return.
    EXPECT_FALSE(Save("Old.qvs", [](Driver& user) {
        user.AnswerFileDialog("");
        user.AnswerAlert(IDNO);
        user.CancelFileDialog();
    }));
    // The script answers no alert here, so a question that came up anyway would leave the dialog
    // waiting.
    EXPECT_TRUE(Save(
        "Old.qvs", [](Driver& user) { user.AnswerFileDialog(""); }, kNavigator_NoOverwriteQuestion));
}

TEST_F(NavigatorTest, AnEndlessDefaultNameStaysInItsBuffer)
{
    // A default name of 10000 characters is far longer than a usual path buffer, and must be
    // shortened when it is copied.
    const auto chosen = Save(CString(U'x', 10000), [](Driver& user) { user.AnswerFileDialog("Short.qvs"); });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, "Short.qvs");
    // Passing no block checks the entire process heap, so damage next to the buffer shows up even
    // if the dialog itself worked.
    EXPECT_TRUE(::HeapValidate(::GetProcessHeap(), 0, nullptr));
}

TEST_F(NavigatorTest, TheOpenDialogAnswersAFileThatExists)
{
    const CFile file = mFolder.Write("Lenses/Wide.qvs", "");
    COpenFile navigator(&mOwner, {}, FourCC("AP00"));
    // Starting in the file's own folder lets the script type the bare name.
    navigator.SetStartFolder(file.GetParent());
    navigator.AddFileTypeFilter(SettingsFilter());

    std::optional<CFile> chosen;
    Play([&] { chosen = navigator.ChooseFile(); }, [](Driver& user) { user.AnswerFileDialog("Wide.qvs"); });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GetPath(), file.GetPath());

    // The variable still holds the file from the first run, so this also shows that cancelling
    // replaces the old answer with an empty one.
    Play([&] { chosen = navigator.ChooseFile(); }, [](Driver& user) { user.CancelFileDialog(); });
    EXPECT_FALSE(chosen);
}

} // namespace
