/*
 * Checks that containers over memory, a block and a file behave alike, and that the stream calls
 * on top of them keep byte order and position right. The parameterized tests run once per storage,
 * each starting from the same six bytes. The rest use a memory container for number formats and
 * nested chunks, or a file that shrinks while it is open.
 */
#include <gtest/gtest.h>

#include "runtime/Color.h"
#include "runtime/io/FileContainer.h"
#include "runtime/io/MemoryContainer.h"
#include "support/ErrorMatchers.h"
#include "support/TemporaryFolder.h"

using namespace Orvalo;
using namespace std::literals;
using testing::ElementsAre;
using Testing::RaisesEndOfData;
using Testing::TemporaryFolder;

namespace {

std::string ContentsOf(CContainer& container)
{
    // The filler would show up in a comparison if the read left bytes untouched.
    std::string bytes(container.GetSize(), '?');
    container.ReadAt(bytes.data(), bytes.size(), 0);
    return bytes;
}

// Each storage, holding "abcdef".
class AnyContainer : public testing::TestWithParam<std::string> {
protected:
    AnyContainer()
    {
        // The block must be filled first, since all three storages take their contents from it.
        mBlock.AssignBytes("abcdef", 6);
        if (GetParam() == "Memory")
            mContainer = std::make_unique<CMemoryContainer>(mBlock.GetBytes());
        else if (GetParam() == "Block")
            mContainer = std::make_unique<CBlockContainer>(mBlock);
        else
            mContainer = std::make_unique<CFileContainer>(mFolder.Write("data", mBlock.AsText()), FileMode::kReadWrite);
    }

    TemporaryFolder mFolder;
    CMemoryBlock mBlock;
    // Declared last, so the container is destroyed before the block and the folder it may depend
    // on.
    std::unique_ptr<CContainer> mContainer;
};

// The parameter doubles as the test's name, so it may hold only characters that GoogleTest accepts
// there.
INSTANTIATE_TEST_SUITE_P(Storages, AnyContainer, testing::Values("Memory", "Block", "File"),
                         [](const auto& test) { return test.param; });

} // namespace

TEST_P(AnyContainer, ReadingPastTheEndRaisesAndLeavesThePosition)
{
    CContainer& container = *mContainer;
    container.SkipRead(3);
    EXPECT_THAT([&] { container.GetUInt32(); }, RaisesEndOfData());
    // Added to position 3, this wraps around to 2, which a check on the plain sum would let
    // through.
    EXPECT_THAT([&] { container.SkipRead(UINT64_MAX); }, RaisesEndOfData());
    EXPECT_THAT([&] { container.SetReadPosition(7); }, RaisesEndOfData());
    EXPECT_EQ(container.GetPosition(), 3u);

    EXPECT_EQ(container.GetUInt8(), 'd');
    EXPECT_EQ(container.GetUInt16(), 'e' | 'f' << 8);
    // The position is now at the end, where reading nothing is still allowed.
    EXPECT_NO_THROW(container.Read(nullptr, 0));
}

TEST_P(AnyContainer, OverwritesGrowsAndShrinks)
{
    CContainer& container = *mContainer;
    container.WriteAt("XY", 2, 1);
    EXPECT_EQ(container.GetSize(), 6u);
    container.WriteAt("123", 3, 5);
    // WriteAt left the position at 8, so the gap covers bytes 8 and 9 and the size becomes 11.
    container.SkipWrite(2);
    container.WriteBool(true);
    EXPECT_EQ(ContentsOf(container), "aXYde123\0\0\1"sv);

    container.SetSize(2);
    // The position was beyond the new end and is pulled back to it.
    EXPECT_EQ(container.GetPosition(), 2u);
    // Moving the write position past the end grows the container with zeros at once.
    container.SetWritePosition(4);
    EXPECT_EQ(ContentsOf(container), "aX\0\0"sv);
}

TEST(Stream, SwapsNumbersButNotBytes)
{
    CMemoryContainer stream;
    stream.WriteUInt32(0x01020304).WriteUInt16(0x0506);
    stream.SetSwap(true);
    stream.WriteInt32(-2).WriteUInt16(0x0506).WriteFloat(1).Write("\1\2", 2);
    EXPECT_THAT(stream.GetBytes(), ElementsAre(4, 3, 2, 1, 6, 5, 0xFF, 0xFF, 0xFF, 0xFE, 5, 6, 0x3F, 0x80, 0, 0, 1, 2));

    uint32_t first = 0;
    uint16_t second = 0;
    int32_t third = 0;
    stream.SetReadPosition(0);
    // The first two numbers were written unswapped, so reading them swapped turns their bytes
    // round; the third was written swapped and comes back whole.
    stream.ReadUInt32(first).ReadUInt16(second).ReadInt32(third).SkipRead(2);
    EXPECT_EQ(std::tuple(first, second, third), std::tuple(0x04030201u, 0x0605, -2));
    EXPECT_EQ(stream.GetFloat(), 1);
}

TEST(Stream, HandsAChunkOnWithItsByteOrder)
{
    const uint8_t bytes[] = {1, 2, 3};
    CMemoryContainer outer(bytes);
    outer.SetSwap(true);

    CMemoryContainer chunk;
    chunk.Write("old contents", 12);
    outer.ReadIntoContainer(chunk, 2);
    // Reads as 0x0102 because the chunk took over the swapping of outer, lost its old contents and
    // starts at position 0.
    EXPECT_EQ(chunk.GetUInt16(), 0x0102);
    EXPECT_THAT([&] { outer.ReadIntoContainer(chunk, uint64_t{1} << 60); }, RaisesEndOfData());

    // Writes at position 2, over the 3, since the failed read moved nothing. The whole chunk goes
    // out even though it has been read to its end.
    outer.WriteContainer(chunk);
    EXPECT_THAT(outer.GetBytes(), ElementsAre(1, 2, 1, 2));
}

TEST(FileContainer, RaisesEndOfDataWhenTheFileHasShrunk)
{
    const TemporaryFolder folder;
    const CFile file = folder.Write("data", "abcdefgh");
    CFileContainer container(file, FileMode::kSharedRead);
    // The container was opened at 8 bytes, so a size remembered from then would now be wrong.
    CFilePort(file, FileMode::kReadWrite).SetSize(2);

    EXPECT_THAT([&] { container.GetUInt32(); }, RaisesEndOfData());
    EXPECT_EQ(container.GetPosition(), 0u);
    container.SkipRead(2);
    EXPECT_THAT([&] { container.GetUInt8(); }, RaisesEndOfData());
}

TEST(Color, TurnsIntoAWindowsColourAndIsStoredAsOneWord)
{
    // The top byte 0x02 marks a palette colour and must not end up as alpha; red and blue change
    // places.
    EXPECT_EQ(CColor::FromColorRef(0x02332211).argb, 0xFF112233);
    EXPECT_EQ(CColor(0x80112233).ToPaletteColorRef(), 0x02332211u);

    CMemoryContainer stream;
    CColor(0x80112233).Write(stream);
    EXPECT_THAT(stream.GetBytes(), ElementsAre(0x33, 0x22, 0x11, 0x80));
}
