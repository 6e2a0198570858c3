/*
 * Checks the file port's positions, sharing and errors against real files, then the replacement of
 * a whole file. Reads and writes move one shared position, which the offset calls shift first.
 * ReplaceFileContents must either finish or leave the old file as it was, with no stray file
 * beside it.
 */
#include "runtime/io/FilePort.h"

#include <gtest/gtest.h>

#include "runtime/Win32.h"
#include "runtime/io/WholeFile.h"
#include "support/ErrorMatchers.h"
#include "support/TemporaryFolder.h"

using namespace Orvalo;
using testing::ElementsAre;
using Testing::RaisesSystemError;
using Testing::TemporaryFolder;

TEST(FilePort, AllowsAShortReadButNotAnEmptyOne)
{
    const TemporaryFolder folder;
    CFilePort port(folder.Write("data", "abcd"), FileMode::kReadWrite);
    port.WriteAt("X", 1, 2);
    // The write at 2 left the position at 3, so -2 puts the Y at 1 and the file reads aYXd.
    port.WriteAtOffset("Y", 1, -2);

    char bytes[8] = {};
    // The position is 2 after the Y; one step back leaves 3 bytes of the 8 asked for, which is no
    // error.
    EXPECT_EQ(port.ReadAtOffset(bytes, sizeof bytes, -1), 3u);
    EXPECT_STREQ(bytes, "YXd");
    EXPECT_EQ(port.Read(bytes, 0), 0u);
    EXPECT_THAT([&] { port.Read(bytes, 1); }, RaisesSystemError(ERROR_HANDLE_EOF));
}

TEST(FilePort, ReachesPositionsWhoseLowWordIsAllOnes)
{
    const TemporaryFolder folder;
    CFilePort port(folder.Write("data", ""), FileMode::kReadWrite);
    for (const uint64_t position : {0xFFFF'FFFFull, 0x1'FFFF'FFFFull}) {
        ::SetLastError(ERROR_ACCESS_DENIED);
        port.SetReadPosition(position);
        EXPECT_EQ(port.GetPosition(), position);
    }
    // Seeking past the end is allowed, but not to before the start.
    EXPECT_THAT([&] { port.SkipRead(INT64_MIN / 2); }, RaisesSystemError(ERROR_NEGATIVE_SEEK));
}

TEST(FilePort, SharesTheFileAsItsModeSays)
{
    const TemporaryFolder folder;
    const CFile file = folder.Write("data", "abcd");
    CFilePort writer(file, FileMode::kReadWrite);
    EXPECT_THAT([&] { CFilePort(file, FileMode::kReadWrite); }, RaisesSystemError(ERROR_SHARING_VIOLATION));
    EXPECT_THAT([&] { CFilePort(file, FileMode::kRead); }, RaisesSystemError(ERROR_SHARING_VIOLATION));

    // Opens although the writer is active, because this mode accepts other writers.
    CFilePort reader(file, FileMode::kSharedRead);
    EXPECT_THAT([&] { reader.Write("x", 1); }, RaisesSystemError(ERROR_ACCESS_DENIED));
    EXPECT_NO_THROW(reader.Flush());

    EXPECT_THAT([&] { writer.Open(folder.File("missing"), FileMode::kReadWrite); },
                RaisesSystemError(ERROR_FILE_NOT_FOUND));
    // The failed Open has still closed the file that was open before.
    EXPECT_FALSE(writer.IsOpen());
}

TEST(ReplaceFileContents, CreatesAndReplacesLeavingNothingElse)
{
    const TemporaryFolder folder;
    ReplaceFileContents(folder.File("prefs"), "the longer first text");
    // Shorter than the first text, so writing over it in place would leave a tail.
    ReplaceFileContents(folder.File("prefs"), "second");
    EXPECT_EQ(folder.Read("prefs"), "second");
    EXPECT_THAT(folder.List(), ElementsAre("prefs"));
}

TEST(ReplaceFileContents, LeavesTheOldFileWhenWritingOrReplacingFails)
{
    const TemporaryFolder folder;
    const CFile file = folder.Write("prefs", "old");
    const auto fillTheDisk = [](CContainer& container) {
        container.WriteUInt32(1);
        // Fails after four bytes have been written, when a direct write would already have damaged
        // the old file.
        throw CSystemError(ERROR_DISK_FULL);
    };
    EXPECT_THAT([&] { ReplaceFileContents(file, fillTheDisk); }, RaisesSystemError(ERROR_DISK_FULL));

    // Stays open to the end of the test, so the old file cannot be replaced.
    const CFilePort inUse(file, FileMode::kRead);
    EXPECT_THROW(ReplaceFileContents(file, "new"), CSystemError);

    EXPECT_EQ(folder.Read("prefs"), "old");
    EXPECT_THAT(folder.List(), ElementsAre("prefs"));
}
