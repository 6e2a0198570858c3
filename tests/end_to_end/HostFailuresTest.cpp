// Runs that the user stops, and hosts that fail or offer little. The fixture checks every run for leaks.
#include "end_to_end/fixture/FilterTest.h"
#include "end_to_end/fixture/Reference.h"
#include "tavenir/LensProfileSuite.h"

namespace Testing {
namespace {

using namespace Tavenir;
using StandIn::Call;
using StandIn::Fault;

// Plays the host's part against the plug-in while calls fail, the user stops, or parts of the host
// are withheld. The constructor prepares a lens, metadata and settings that correct the picture
// visibly. Each test then changes mOptions and runs the filter, mostly through ExpectFailure or
// ExpectSuccess, which check the result, the alerts and what came back. mOptions lives as long as
// the test, so a fault or callback stays in force until the test replaces it.
class HostFailures : public FilterTest {
protected:
    // The profile has to be searched for, so that the run makes every kind of call to the host.
    HostFailures()
    {
        // Members are initialized before this body runs, so mCorrection is ready here although it
        // is declared further down.
        Install({*mCorrection.lens});
        mOptions.xmpPacket = MetadataText(24);
        // The 4 repeats mCorrection.degrees, against which ExpectSuccess compares the pixels, so
        // the two have to change together.
        Set({"LnAs=0", "LnRa=4", "LnIs=1,2,3"});
    }

    // Quietly: a stop needs no words, and a host's own error goes back to it, for it to report.
    void ExpectFailure(Error result = kFailed)
    {
        const Outcome outcome = Filter(mPicture);
        EXPECT_EQ(outcome.result, result);
        EXPECT_THAT(mAlerts, testing::IsEmpty());
        EXPECT_FALSE(outcome.descriptor);
    }

    void ExpectSuccess(const Correction& correction)
    {
        const Outcome outcome = Filter(mPicture);
        EXPECT_TRUE(outcome.IsAccepted());
        EXPECT_THAT(mAlerts, testing::IsEmpty());
        EXPECT_TRUE(IsCorrectionOf(outcome.picture, mPicture, correction));
    }

    const Picture mPicture = Waves(130, 20); // two tiles, so four advances
    const Correction mCorrection = {.lens = Shot{{.k1 = -0.2}}, .degrees = 4};
};

TEST_F(HostFailures, AnAbortEndsTheRunQuietlyAndTheNextOneWorks)
{
    mOptions.shouldAbort = [] { return true; };
    ExpectFailure();
    mOptions.shouldAbort = nullptr;
    ExpectSuccess(mCorrection);
}

TEST_F(HostFailures, AFailedReadOrWriteIsNeverTakenForSuccess)
{
    // A fault names a call, which occurrence of it fails, and the error it gives. Both
    // kUserCancelled and kStopped end as kFailed, while other errors such as -108 have to come
    // back unchanged.
    const struct {
        Fault fault;
        Error result;
    } cases[] = {
        {{Call::kAdvanceState, 1, kUserCancelled}, kFailed},
        {{Call::kAdvanceState, 4, kUserCancelled}, kFailed}, // the last, in which the host takes the tile
        {{Call::kAdvanceState, 3, kStopped}, kFailed},
        {{Call::kAdvanceState, 1, -108}, -108},
        {{Call::kAdvanceState, 4, -36}, -36},
        {{Call::kReadPixels, 2, kUserCancelled}, kFailed},
    };
    for (const auto& c : cases) {
        // The distance from the array's start is the row's index, which tells in a failure message
        // which case it was.
        SCOPED_TRACE(&c - cases);
        mOptions.fault = c.fault;
        ExpectFailure(c.result);
    }
}

TEST_F(HostFailures, WhicheverCallFailsNothingIsLeakedAndTheNextRunWorks)
{
    int ordinal = 0;
    // Run n fails the nth call of whatever kind. The loop ends with the first run that finishes
    // before its ordinal is reached, so every call of a run has then failed once.
    for (bool struck = true; struck;) {
        SCOPED_TRACE(++ordinal);
        mOptions.fault = Fault{Call::kAny, ordinal};
        struck = Filter(mPicture).faultStruck;
    }
    // Without this, a fault that never struck would end the loop after one run, and the test would
    // pass having tried nothing.
    EXPECT_GT(ordinal, 50);
    // The last fault is still set, but its ordinal lies beyond the calls that such a run makes.
    ExpectSuccess(mCorrection);
}

TEST_F(HostFailures, AnAlertSpeaksTheHostsLanguageThroughEitherTextSuite)
{
    mOptions.texts = {{"$$$/Orvalo/Reporter/Title", "Fehler"}};
    mOptions.fault = Fault{Call::kAllocateBlock, 1};
    // With one text suite withheld, the translated title can only have come through the other.
    for (const char* withheld : {RapidpaneSuite::kName, GlossaSuite::kName}) {
        mOptions.withheldSuites = {withheld};
        Driver().Play([&] { StandIn::Host(mPicture, mOptions).Run(mPlugin->GetEntryPoint()); },
                      [](Driver& user) { EXPECT_EQ(user.AnswerAlert().title, "Fehler"); });
    }
}

TEST_F(HostFailures, AnOlderHostGetsWhatItCanAskFor)
{
    const Correction manualOnly = {.degrees = 4};
    // Each row removes something from the record and names the correction that must still come
    // out. The {} rows bind the reference to a temporary, which lives as long as the array because
    // the rows are brace-initialized.
    const struct {
        void (*withhold)(FilterRecord&);
        const Correction& expected;
    } cases[] = {
        {[](FilterRecord& record) { record.coordinates32 = nullptr; }, mCorrection},
        {[](FilterRecord& record) { record.channelPortProcs = nullptr; }, mCorrection},
        {[](FilterRecord& record) { record.abortProc = nullptr, record.progressProc = nullptr; }, mCorrection},
        {[](FilterRecord& record) { record.bufferProcs = nullptr, record.resourceProcs = nullptr; }, mCorrection},
        {[](FilterRecord& record) { record.platformData = nullptr, record.displayPixels = nullptr; }, mCorrection},
        {[](FilterRecord& record) { record.descriptorParameters->writeProcs = nullptr; }, mCorrection},
        {[](FilterRecord& record) { record.basicSuite = nullptr; }, manualOnly},
        {[](FilterRecord& record) { record.propertyProcs = nullptr; }, manualOnly},
        {[](FilterRecord& record) { record.handleProcs = nullptr; }, {}},
        {[](FilterRecord& record) { record.descriptorParameters = nullptr; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        mOptions.adjustRecord = c.withhold;
        ExpectSuccess(c.expected);
    }

    // The record is left whole again, so that only the withheld suites can account for the lost
    // lens correction.
    mOptions.adjustRecord = nullptr;
    mOptions.withheldSuites = {ChannelPortsSuite::kName, LensProfileSuite::kName, HelpSuite::kName};
    ExpectSuccess(manualOnly);
}

TEST_F(HostFailures, ProgressRisesToItsTotal)
{
    std::vector<double> shares;
    mOptions.onProgress = [&](int32_t done, int32_t total) { shares.push_back(1.0 * done / total); };
    Filter(mPicture);
    // Fatal, because front() and back() below need a non-empty vector. Two is the least that can
    // hold both the 0 and the 1.
    ASSERT_GE(shares.size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_EQ(shares.front(), 0);
    EXPECT_EQ(shares.back(), 1);
}

} // namespace
} // namespace Testing
