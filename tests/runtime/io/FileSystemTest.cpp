/*
 * Checks files, folders and volumes against the real file system, mostly inside a scratch folder
 * that each fixture test gets anew. Entries are found or created by the code under test, while the
 * scratch folder's own Write, Read and List prepare and verify what is on disk. The Construct
 * functions raise an error on failure, whereas the Resolve functions return an empty result. Two
 * helpers reach through Wine to Unix programs, because the link test needs a link that Wine cannot
 * make itself.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "runtime/io/FilePort.h"
#include "runtime/io/Volume.h"
#include "support/ErrorMatchers.h"
#include "support/TemporaryFolder.h"

using namespace Orvalo;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RaisesSystemError;

namespace {

class FileSystem : public testing::Test {
protected:
    Testing::TemporaryFolder mScratch;
    const CDirectory& mRoot = mScratch.Folder();
};

std::wstring QuotedUnixPath(const CString& path)
{
    using Translate = char*(CDECL*)(const wchar_t*);
    // Wine exports this from its kernel32 but Windows does not, so it has to be looked up by name.
    void* function =
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name"));
    char* translated = reinterpret_cast<Translate>(function)(path.ToStdWString().c_str());
    // Copied before the buffer is freed; Wine allocates it on the process heap and leaves the
    // freeing to the caller.
    const std::wstring unixPath = CString::FromUtf8(translated).ToStdWString();
    ::HeapFree(::GetProcessHeap(), 0, translated);
    // The quotes keep a path with spaces together as one argument.
    return L"\"" + unixPath + L"\"";
}

// Wine gives no handle for a Unix program, so the only way to wait for one is to watch for its effect.
bool RunUnixTool(const std::wstring& tool, const std::wstring& arguments, const std::function<bool()>& isDone)
{
    // Wine maps this prefix to the root of the Unix file system.
    const std::wstring program = LR"(\\?\unix\bin\)" + tool;
    // Kept in a string of its own because CreateProcessW may write to the command line it is
    // given.
    std::wstring command = tool + L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return false;

    const ULONGLONG deadline = ::GetTickCount64() + 30'000;
    while (!isDone() && ::GetTickCount64() < deadline)
        ::Sleep(5);
    // Asked once more, so an effect that appears just at the deadline still counts.
    return isDone();
}

} // namespace

TEST_F(FileSystem, FindsOrCreatesChildrenOfTheRightKind)
{
    // The part after the equals sign becomes the folder's name.
    const CDirectory folder = CDirectory::ConstructChild(mRoot, "$$$/Test/Folder=Settings", IfMissing::kCreate);
    EXPECT_EQ(folder.GetPath(), mScratch.PathOf("Settings/"));
    EXPECT_TRUE(folder.Exists());
    EXPECT_EQ(CFile::ConstructChild(folder, "new", IfMissing::kCreate), mScratch.File("Settings/new"));
    EXPECT_EQ(mScratch.Read("Settings/new"), "");

    mScratch.Write("file", "kept");
    CFile::ConstructChild(mRoot, "file", IfMissing::kCreate);
    // kCreate must not empty a file that already exists.
    EXPECT_EQ(mScratch.Read("file"), "kept");

    // An entry of the wrong kind gives the same error as a missing one, even under kCreate, so a
    // file is never replaced by a folder or the other way round.
    const auto notAFolder = RaisesSystemError(ERROR_DIRECTORY);
    const auto notAFile = RaisesSystemError(ERROR_FILE_NOT_FOUND);
    EXPECT_THAT([&] { CDirectory::ConstructChild(mRoot, "file", IfMissing::kCreate); }, notAFolder);
    EXPECT_THAT([&] { CDirectory::ConstructChild(mRoot, "none", IfMissing::kFail); }, notAFolder);
    EXPECT_THAT([&] { CFile::ConstructChild(mRoot, "Settings", IfMissing::kCreate); }, notAFile);
    EXPECT_THAT([&] { CFile::ConstructChild(mRoot, "none", IfMissing::kFail); }, notAFile);
    EXPECT_THAT([&] { CFile::ConstructFromPath(folder.GetPath()); }, notAFile);
    EXPECT_THAT([&] { CVolEntry::ConstructFromPath(mScratch.PathOf("none")); }, notAFile);
    // One call creates a single level, and the folder two does not exist.
    EXPECT_THAT([&] { CDirectory::ConstructChild(mRoot, "two\\levels", IfMissing::kCreate); },
                RaisesSystemError(ERROR_PATH_NOT_FOUND));
}

TEST_F(FileSystem, ResolvesAPathMakingItsFoldersOnlyWhenAsked)
{
    const CString path = mScratch.PathOf("A/B/c.txt");
    EXPECT_FALSE(ResolveFilePath(path));
    EXPECT_FALSE(CFile::ConstructResolved(path).HasPath());
    // Resolving without kCreate must leave no trace, not even the folders A and B.
    EXPECT_THAT(mScratch.List(), IsEmpty());

    EXPECT_EQ(ResolveFilePath(path, IfMissing::kCreate), mScratch.File("A/B/c.txt"));
    EXPECT_THAT(mScratch.List("A/B"), ElementsAre("c.txt"));
    // The path now names a file, so it cannot be resolved as a folder. The next two fail likewise:
    // A/B is a folder, and nothing can lie below a file.
    EXPECT_FALSE(ResolveFolderPath(path, IfMissing::kCreate));
    EXPECT_FALSE(ResolveFilePath(mScratch.PathOf("A/B"), IfMissing::kCreate));
    EXPECT_FALSE(ResolveFilePath(path + "\\below", IfMissing::kCreate));

    EXPECT_TRUE(ResolveFolderPath(mRoot.GetPath() + "A/with/slashes/", IfMissing::kCreate));
    EXPECT_THAT(mScratch.List("A/with"), ElementsAre("slashes"));
    EXPECT_FALSE(ResolveFolderPath("", IfMissing::kCreate));
    // Nothing follows the root in this path, so the root itself is the folder.
    EXPECT_EQ(ResolvePathFolders("C:\\", '\\', IfMissing::kFail).value().folder.GetPath(), "C:\\");
}

TEST_F(FileSystem, TakesNamesFromOutsideLetterForLetter)
{
    // Text that starts with $$$ can be a key with a default text, as in the test of Settings
    // above. Literal switches that reading off, so a name found on disk or typed by a user stays
    // as it is.
    const CDirectory dollars = CDirectory::ConstructChild(mRoot, EntryName::Literal("$$$a"), IfMissing::kCreate);
    EXPECT_TRUE(ResolveFileInFolder(dollars, EntryName::Literal("$$$k=..^Lout"), IfMissing::kCreate));
    EXPECT_TRUE(ResolveFilePath(mScratch.PathOf("$$$b/$$$c"), IfMissing::kCreate));
    EXPECT_THAT(mScratch.List(), ElementsAre("$$$a", "$$$b"));
    EXPECT_THAT(mScratch.List("$$$a"), ElementsAre("$$$k=..^Lout"));
    EXPECT_THAT(mScratch.List("$$$b"), ElementsAre("$$$c"));

    // These would name the folder itself, its parent, something further away or a stream of a
    // file. Windows also drops trailing dots and spaces, which makes the third as bad as the
    // second.
    for (const char* text : {"", "..", ". .", "..\\out", "../out", "file:stream"}) {
        const EntryName name = EntryName::Literal(text);
        EXPECT_FALSE(ResolveFolderInFolder(dollars, name, IfMissing::kCreate)) << text;
        EXPECT_THAT([&] { CFile(dollars, name); }, RaisesSystemError(ERROR_INVALID_NAME)) << text;
    }
}

TEST_F(FileSystem, ListsAndDeletesATree)
{
    mScratch.Write("tree/a/b/deep", "x");
    mScratch.Write("tree/file", "x");
    const CVolEntry tree = CVolEntry::ConstructFromPath(mScratch.PathOf("tree"));
    // The listing covers one level: a is a folder, file is not, and the nested b does not appear.
    for (const CVolEntry& entry : CDirectory::ConstructFromEntry(tree).ListEntries())
        EXPECT_EQ(entry.IsDirectory(), entry.GetName() == "a") << entry.GetPath();
    EXPECT_THAT(mScratch.List("tree"), ElementsAre("a", "file"));

    {
        // Opened for reading, the port does not let others delete the file until the block ends.
        const CFilePort inUse(mScratch.File("tree/file"), FileMode::kRead);
        EXPECT_THAT([&] { tree.Delete(); }, RaisesSystemError(ERROR_SHARING_VIOLATION));
    }
    tree.Delete();
    EXPECT_THAT(mScratch.List(), IsEmpty());
    EXPECT_THAT(mScratch.List("tree"), IsEmpty());
}

// Wine has no junctions, but it presents a Unix link to a folder as one. It may refuse to remove such a link.
TEST_F(FileSystem, DeletingDoesNotFollowALinkIntoItsTarget)
{
    // The folder that the link will point to; its file must survive.
    const CDirectory photos = mScratch.Write("photos/precious", "x").GetParent();
    const CDirectory doomed = CDirectory::ConstructChild(mRoot, "doomed", IfMissing::kCreate);
    const CVolEntry link(doomed.GetNativePath() + L"link");
    const std::wstring unixLink = QuotedUnixPath(link.GetPath());
    ASSERT_TRUE(
        RunUnixTool(L"ln", L"-s " + QuotedUnixPath(photos.GetPath()) + L" " + unixLink, [&] { return link.Exists(); }));
    // The file shows through the link, so a deletion that followed it would destroy precious.
    ASSERT_THAT(mScratch.List("doomed/link"), ElementsAre("precious"));

    try {
        doomed.Delete();
    } catch (const CSystemError&) {
        // If Wine refused, rm takes away the link itself from the Unix side and leaves its target
        // alone.
        EXPECT_TRUE(RunUnixTool(L"rm", unixLink, [&] { return !link.Exists(); }));
    }
    EXPECT_THAT(mScratch.List("photos"), ElementsAre("precious"));
}

TEST_F(FileSystem, TellsWhenAFileWasWritten)
{
    const CFile file = mScratch.Write("file", "x");
    const HANDLE handle =
        ::CreateFileW(file.GetNativePath().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // FILETIME holds the low half first, in steps of 100 ns since 1601; the expected number below
    // puts the high half in front.
    const FILETIME written{0x256D4000, 0x01BF53EB}; // The start of the year 2000.
    ::SetFileTime(handle, nullptr, nullptr, &written);
    ::CloseHandle(handle);

    EXPECT_EQ(file.GetModificationTime(), 0x01BF53EB'256D4000u);
    // A missing file answers 0 instead of raising an error.
    EXPECT_EQ(mScratch.File("none").GetModificationTime(), 0u);
}

TEST(SpecialFolder, EachExistsAndEndsInASeparator)
{
    // Relies on the kinds being numbered from 0 without gaps; one placed after
    // kCommonProgramFiles32 would go untested.
    for (int kind = 0; kind <= static_cast<int>(SpecialFolder::kCommonProgramFiles32); ++kind) {
        const CDirectory folder = CDirectory::ConstructSpecialFolder(static_cast<SpecialFolder>(kind));
        EXPECT_TRUE(folder.Exists() && folder.GetNativePath().ends_with('\\')) << kind << ": " << folder.GetPath();
    }
    EXPECT_EQ(CDirectory::ConstructSpecialFolder(SpecialFolder::kRoamingAppData).GetPath(),
              CString(::_wgetenv(L"APPDATA")) + "\\");
}

TEST(Volume, IsFoundByIndexAndKnowsItsRoom)
{
    const CVolume system = CVolume::ConstructByKind(VolumeKind::kSystem);
    EXPECT_TRUE(system.Exists() && system.IsFixed());
    EXPECT_FALSE(system.IsRemovable() || system.IsRemote() || system.IsFloppy());
    // Allows a difference of 1 MiB between the two ways of asking.
    EXPECT_NEAR(system.GetCapacity(), std::filesystem::space(system.GetRootFolder().GetNativePath()).capacity, 1 << 20);
    EXPECT_GT(system.GetFreeSpace(), 0u);
    EXPECT_LT(system.GetFreeSpace(), system.GetCapacity());

    std::vector<CVolume> drives;
    for (uint32_t index = 0; index < CountLogicalDrives(); ++index)
        drives.push_back(CVolume::ConstructByKind(VolumeKind::kLogicalDrive, index));
    EXPECT_EQ(std::ranges::count(drives, system), 1);
    // Indices start at 0, so the count itself is the first one out of range.
    EXPECT_THAT([] { CVolume::ConstructByKind(VolumeKind::kLogicalDrive, CountLogicalDrives()); },
                RaisesSystemError(ERROR_INVALID_DRIVE));
}

TEST(Volume, ThatIsMissingAnswersQuietlyAndLeavesTheErrorMode)
{
    // Sets a mode that the test can recognize and keeps the previous one for the end.
    const UINT errorMode = ::SetErrorMode(SEM_NOOPENFILEERRORBOX);
    // Relies on the machine having no drive B.
    const CVolume missing = CVolume::ConstructForEntry(CVolEntry(L"B:\\file"));
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(missing.GetCapacity(), 0u);
    EXPECT_EQ(missing.GetLabel(), "");
    // SetErrorMode returns the mode it replaces, so one call both restores the old mode and shows
    // that the queries left the test's own mode in place.
    EXPECT_EQ(::SetErrorMode(errorMode), UINT{SEM_NOOPENFILEERRORBOX});
}

TEST(Volume, KeepsTemporaryFilesInTheTemporaryFolderOrElseInItsRoot)
{
    const CDirectory temporary = CDirectory::ConstructSpecialFolder(SpecialFolder::kTemporary);
    const auto folderOnVolumeOf = [](const CVolEntry& entry) {
        return CDirectory::ConstructSpecialFolderOnVolume(CVolume::ConstructForEntry(entry), SpecialFolder::kTemporary);
    };
    EXPECT_EQ(folderOnVolumeOf(temporary), temporary);
    // The temporary folder is on another volume, so the answer is the root of B, although that
    // drive does not exist.
    EXPECT_EQ(folderOnVolumeOf(CVolEntry(L"B:\\a\\b")).GetPath(), "B:\\");
}
