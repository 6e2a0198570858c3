#include <gtest/gtest.h>

#include "runtime/memory/Allocation.h"
#include "runtime/memory/ObjectBlock.h"
#include "support/AllocationCeiling.h"
#include "support/ErrorMatchers.h"

using namespace Orvalo;
using testing::Each;
using testing::ElementsAre;
using Testing::RaisesSystemError;

namespace {

constexpr size_t kImpossibleSize = size_t{1} << 60;

template <typename Block>
Block BlockOf(std::string_view text)
{
    Block block;
    block.AssignBytes(text.data(), text.size());
    return block;
}

// Under Wine and Windows alike, the C runtime's heap knows the size that was asked of it.
size_t CapacityOf(CMemoryBlock& block)
{
    return ::_msize(block.GetData());
}

class ReclaimerSpy : public MemoryReclaimer {
public:
    ReclaimerSpy() { SetMemoryReclaimer(this); }
    ~ReclaimerSpy() override { SetMemoryReclaimer(nullptr); }
    void MakeRoomFor(uint64_t size) override { requests.push_back(size); }

    std::vector<uint64_t> requests;
};

template <typename Block>
class AnyBlock : public testing::Test {
};
using BlockKinds = testing::Types<CMemoryBlock, CPointerBlock>;
TYPED_TEST_SUITE(AnyBlock, BlockKinds);

} // namespace

// The ceiling is how the tests of damaged files see an absurd request, so it has to hold for both roads to the heap.
TEST(AllocationCeiling, RefusesWhatLiesAboveItWhicheverWayItIsAskedFor)
{
    const Testing::AllocationCeiling ceiling(1 << 20);
    EXPECT_THROW(static_cast<void>(std::make_unique<char[]>(2 << 20)), std::bad_alloc);
    EXPECT_THROW(AllocateMemory(3 << 20), CSystemError);
    FreeMemory(AllocateMemory(1 << 20));
    EXPECT_EQ(ceiling.Refused(), 2u);
    EXPECT_EQ(ceiling.Largest(), 3u << 20);
}

TEST(Block, TakesMemoryInWholeQuanta)
{
    CMemoryBlock block(10, 4096);
    EXPECT_EQ(CapacityOf(block), 4096u);
    block.SetSize(4097);
    EXPECT_EQ(CapacityOf(block), 8192u);
    block.SetSize(4096);
    EXPECT_EQ(CapacityOf(block), 4096u);
    EXPECT_EQ(CMemoryBlock(block).GetQuantum(), 4096u);
    EXPECT_THAT([&] { block.SetSize(SIZE_MAX); }, RaisesSystemError(CSystemError::kOutOfMemory));

    block.TrimEnd(5000);
    EXPECT_EQ(block.GetData(), nullptr);
    EXPECT_EQ(CMemoryBlock(1, 0).GetQuantum(), 1u);
}

TYPED_TEST(AnyBlock, InsertsAndRemovesBytes)
{
    TypeParam block = BlockOf<TypeParam>("abcd");
    const CMemoryBlock digits = BlockOf<CMemoryBlock>("0123");
    block.InsertBytes(1, digits, 1, 2);
    block.InsertBytes(6, digits, 3, 1);
    EXPECT_EQ(block.AsText(), "a12bcd3");
    block.RemoveBytes(2, 3);
    block.CopyBytesFrom(0, 1, digits, 0);
    EXPECT_EQ(block.AsText(), "01d3");

    block.InsertBytes(0, block, 2, 2);
    block.Assign(block);
    EXPECT_EQ(block.AsText(), "d301d3");
}

TYPED_TEST(AnyBlock, IsCopiedAndMovedAsAValue)
{
    TypeParam original = BlockOf<TypeParam>("text");
    TypeParam copy(100);
    copy = original;
    original.AssignFilled(2, '-');
    const TypeParam moved = std::move(original);
    EXPECT_EQ(copy.AsText(), "text");
    EXPECT_EQ(moved.AsText(), "--");
}

TYPED_TEST(AnyBlock, AsksForRoomOnceAndStaysWholeWhenItCannotGrow)
{
    TypeParam block = BlockOf<TypeParam>("kept");
    const ReclaimerSpy reclaimer;
    block.SetSize(100);
    block.SetSize(4);
    EXPECT_THROW(block.SetSize(kImpossibleSize), CSystemError);
    EXPECT_THAT(reclaimer.requests, ElementsAre(kImpossibleSize));
    EXPECT_EQ(block.AsText(), "kept");
}

TEST(Block, InsertsAWideCharacterBeforeTheTerminator)
{
    CObjectBlock path;
    path.AssignBytes(L"C:", sizeof L"C:");
    path.InsertWideChar(2, '\\');
    EXPECT_THAT(path.As<wchar_t>(), ElementsAre('C', ':', '\\', 0));
}

TEST(ObjectBlock, DeletesItsObjectsLastFirst)
{
    struct Item {
        std::string& log;
        char name;
        ~Item() { log += name; }
    };
    std::string deleted;
    CObjectBlock list(0, 32);
    for (const auto& [index, name] : {std::pair{0, 'b'}, {0, 'a'}, {2, 'd'}, {2, 'c'}})
        list.InsertAt(index, std::make_unique<Item>(deleted, name));

    list.DeleteAt<Item>(1);
    list.DeleteAll<Item>();
    EXPECT_EQ(deleted, "bdca");
    EXPECT_EQ(list.GetData(), nullptr);
}

TEST(Allocation, RaisesOutOfMemoryAndRetriesOnlyWhereItShould)
{
    const auto outOfMemory = RaisesSystemError(CSystemError::kOutOfMemory);
    EXPECT_THAT([] { AllocateMemory(kImpossibleSize); }, outOfMemory);

    const ReclaimerSpy reclaimer;
    EXPECT_THAT([] { AllocateMemoryOnce(kImpossibleSize); }, outOfMemory);
    EXPECT_THAT([] { AllocateHeapMemoryOnce(kImpossibleSize); }, outOfMemory);
    EXPECT_THAT([] { AllocateMemory(kImpossibleSize + 1); }, outOfMemory);
    EXPECT_THAT([] { AllocateHeapMemory(kImpossibleSize + 2); }, outOfMemory);
    EXPECT_THAT(reclaimer.requests, ElementsAre(kImpossibleSize + 1, kImpossibleSize + 2));
}

TEST(Allocation, ZeroesOnRequest)
{
    constexpr size_t kSize = 64;
    const std::pair<void* (*)(size_t, Contents), void (*)(void*)> heaps[] = {
        {AllocateMemory, FreeMemory},
        {AllocateHeapMemory, FreeHeapMemory},
    };
    for (const auto& [allocate, free] : heaps) {
        free(std::memset(allocate(kSize, Contents::kUndefined), 0xAB, kSize));
        auto* memory = static_cast<uint8_t*>(allocate(kSize, Contents::kZeroed));
        EXPECT_THAT(std::vector(memory, memory + kSize), Each(0));
        free(memory);
    }
}
