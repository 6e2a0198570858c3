#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "runtime/system/CriticalSection.h"
#include "runtime/system/ModuleResources.h"

using namespace Orvalo;

TEST(ModuleResources, LoadsByIdByNameAndByPosition)
{
    const CModuleResources resources;
    CMemoryBlock block;
    EXPECT_TRUE(resources.LoadByName(block, L"Note", "Greeting"));
    EXPECT_EQ(block.AsText(), "hello");
    EXPECT_TRUE(resources.LoadById(block, L"Note", 7));
    EXPECT_EQ(block.AsText(), "seven");

    // Windows lists the named resources first.
    std::vector<std::string> notes;
    for (uint32_t index = 0; resources.LoadByIndex(block, L"Note", index); ++index)
        notes.emplace_back(block.AsText());
    EXPECT_EQ(notes, (std::vector<std::string>{"hello", "seven", ""}));
    EXPECT_EQ(resources.CountResources(L"Note"), 3u);
}

TEST(ModuleResources, EmptiesTheBlockForAMissingResource)
{
    const CModuleResources resources;
    CMemoryBlock block(10);
    EXPECT_FALSE(resources.LoadById(block, L"Note", 9));
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_EQ(resources.CountResources(L"None"), 0u);
}

TEST(CriticalSection, KeepsThreadsApartUntilItIsDeleted)
{
    constexpr int kRounds = 200;
    CCriticalSection section;
    int count = 0;
    const auto countSlowly = [&] {
        for (int round = 0; round < kRounds; ++round) {
            const std::lock_guard held(section);
            const int seen = count;
            std::this_thread::yield();
            count = seen + 1;
        }
    };
    {
        const std::jthread first(countSlowly), second(countSlowly);
    }
    EXPECT_EQ(count, 2 * kRounds);

    section.Delete();
    section.Enter();
    std::jthread(countSlowly).join();
    EXPECT_EQ(count, 3 * kRounds);
}
