// Silent runs on a machine that lets the filter down: its n-th request for memory, its n-th write to a swap file or
// the host's n-th allocation for it fails. The run ends in a correct picture or in a reported failure, leaks nothing
// of the host's (the fixture checks that), leaves no swap file behind, and the next run works. APLANIS_FAULT_STRIDE=1
// tries every n.
#include "end_to_end/fixture/FilterTest.h"
#include "end_to_end/fixture/Reference.h"
#include "support/FailingCalls.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SwapFiles()
{
    std::vector<fs::path> folders;
    wchar_t temporary[MAX_PATH] = {};
    if (::GetTempPathW(MAX_PATH, temporary))
        folders.emplace_back(temporary);
    for (wchar_t drive = L'C'; drive <= L'Y'; ++drive) {
        const wchar_t root[] = {drive, L':', L'\\', L'\0'};
        if (::GetDriveTypeW(root) == DRIVE_FIXED)
            folders.emplace_back(root);
    }
    std::vector<fs::path> found;
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (entry.path().filename().wstring().starts_with(L"_DAD_"))
                found.push_back(entry.path());
        }
    }
    return found;
}

class FailingMachine : public FilterTest {
protected:
    FailingMachine()
    {
        Install({*mCorrection.lens});
        mOptions.xmpPacket = MetadataText(24);
        Set({"LnAs=0", "LnRa=4"});
    }

    static HMODULE Module() { return ::GetModuleHandleW(L"Aplanis.tvf"); }

    // Runs with the n-th call of that kind failing, or none for 0, and tells how many the run made.
    int RunFailing(const Picture& picture, FailingCalls::Kind kind, int ordinal, Outcome& outcome)
    {
        const FailingCalls failing(Module(), kind, ordinal);
        outcome = Filter(picture);
        return failing.Made();
    }

    void ExpectCorrectOrFailed(const Outcome& outcome, const Picture& picture)
    {
        if (outcome.IsAccepted())
            EXPECT_TRUE(IsCorrectionOf(outcome.picture, picture, mCorrection));
        else
            EXPECT_EQ(outcome.result, Tavenir::kFailed);
        EXPECT_THAT(SwapFiles(), testing::IsEmpty());
    }

    void ExpectTheNextRunWorks(const Picture& picture)
    {
        const Outcome outcome = Filter(picture);
        EXPECT_TRUE(outcome.IsAccepted());
        EXPECT_TRUE(IsCorrectionOf(outcome.picture, picture, mCorrection));
    }

    // Fails each of the calls in turn, as far as the first run that goes wrong, and then runs once more unharmed.
    void ExpectEachFailureEndsInOrder(const Picture& picture, FailingCalls::Kind kind, const std::vector<int>& ordinals,
                                      int calls, const char* call)
    {
        for (const int ordinal : ordinals) {
            SCOPED_TRACE(testing::Message() << call << " " << ordinal << " of " << calls);
            Outcome outcome;
            RunFailing(picture, kind, ordinal, outcome);
            ExpectCorrectOrFailed(outcome, picture);
            if (HasFailure())
                break;
        }
        ExpectTheNextRunWorks(picture);
    }

    const Correction mCorrection = {.lens = Shot{{.k1 = -0.2}}, .degrees = 4};
};

TEST_F(FailingMachine, WhicheverRequestForMemoryFailsTheRunEndsInOrder)
{
    const Picture picture = Waves(130, 20);
    Outcome outcome;
    const int calls = RunFailing(picture, FailingCalls::kMemory, 0, outcome);
    ASSERT_TRUE(outcome.IsAccepted());
    ASSERT_GT(calls, 10);
    ExpectEachFailureEndsInOrder(picture, FailingCalls::kMemory, FailingCalls::Ordinals(calls, 40, 19), calls,
                                 "request");
}

// The host's own memory is asked for while the profile is searched for; without it no profile can be chosen.
TEST_F(FailingMachine, WhicheverHostAllocationFailsTheRunEndsInOrder)
{
    const Picture picture = Waves(130, 20);
    int ordinal = 1;
    for (bool struck = true; struck; ++ordinal) {
        SCOPED_TRACE(testing::Message() << "host allocation " << ordinal);
        mOptions.fault = StandIn::Fault{StandIn::Call::kAllocateBlock, ordinal};
        const Outcome outcome = Filter(picture);
        struck = outcome.faultStruck;
        ExpectCorrectOrFailed(outcome, picture);
        EXPECT_EQ(mAlerts.size(), outcome.IsAccepted() ? 0u : 1u);
    }
    EXPECT_GT(ordinal, 3);
    mOptions.fault.reset();
    ExpectTheNextRunWorks(picture);
}

// With the least budget that the filter gives itself, a picture of some 20 MB pages tiles out.
class PagingMachine : public FailingMachine {
protected:
    const SmallMachine mSmall{Module(), 16 << 20};
    const Picture mPicture = Waves(2600, 2000, kRgba8);
};

TEST_F(PagingMachine, WhicheverRequestForMemoryFailsTheRunEndsInOrder)
{
    const Picture& picture = mPicture;
    Outcome outcome;
    const int calls = RunFailing(picture, FailingCalls::kMemory, 0, outcome);
    ASSERT_TRUE(outcome.IsAccepted());
    ExpectEachFailureEndsInOrder(picture, FailingCalls::kMemory,
                                 FailingCalls::Ordinals(calls, 0, std::max(calls / 6, 1)), calls, "request");
}

TEST_F(PagingMachine, WhicheverWriteToASwapFileFailsTheRunEndsInOrder)
{
    const Picture& picture = mPicture;
    Outcome outcome;
    const int writes = RunFailing(picture, FailingCalls::kFileWrites, 0, outcome);
    ASSERT_TRUE(outcome.IsAccepted());
    ASSERT_GT(writes, 0) << "no tile was paged out";
    ExpectEachFailureEndsInOrder(picture, FailingCalls::kFileWrites,
                                 FailingCalls::Ordinals(writes, 3, std::max(writes / 4, 1)), writes, "write");
}

} // namespace
} // namespace Testing
