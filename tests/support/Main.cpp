// The entry point of every test program.
#include "runtime/Win32.h"

#include <gtest/gtest.h>

namespace {

// The tests run with Wine's heap checks on, under which this walk sees a write beyond any live block.
class HeapCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        EXPECT_TRUE(::HeapValidate(::GetProcessHeap(), 0, nullptr)) << "the heap is damaged";
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new HeapCheck);
    return RUN_ALL_TESTS();
}
