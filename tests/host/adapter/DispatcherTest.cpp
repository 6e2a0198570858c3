#include "host/adapter/Dispatcher.h"

#include "runtime/errors/Reporter.h"
#include "runtime/errors/TavenirError.h"
#include "support/AlertRecorder.h"

namespace {

using namespace Orvalo;
using namespace Tavenir;
using enum Selector;

class Dispatcher : public testing::Test {
protected:
    // Notes in the log what it is asked: "Prepare*" with the dialog requested.
    class Filter : public CTavenirFilter {
    public:
        explicit Filter(Dispatcher& test) : mTest(test) { mTest.mLog += "("; }
        ~Filter() override { mTest.mLog += ")"; }

    private:
        bool Note(const std::string& operation)
        {
            mTest.mLog += operation + (IsDialogRequested() ? "*" : "") + ";";
            return operation != mTest.mFailing || mTest.mFail();
        }

        bool Parameters() override { return Note("Parameters"); }
        bool Prepare() override { return Note("Prepare"); }
        bool Start() override { return Note("Start"); }
        bool Continue() override { return Note("Continue"); }
        void Finish() override { Note("Finish"); }
        void ShowAbout() override { Note(IsOpen() ? "About" : "About while closed"); }

        Dispatcher& mTest;
    };

    ~Dispatcher() override { Send(kFinish); }

    Error Send(Selector selector)
    {
        void* block = selector == kAbout ? static_cast<void*>(&mAbout) : &mRecord;
        return DispatchSelector(selector, block, nullptr, [this] { return std::make_unique<Filter>(*this); });
    }

    std::string LogOf(std::initializer_list<Selector> selectors)
    {
        for (const Selector selector : selectors)
            EXPECT_EQ(Send(selector), kNoError);
        return std::exchange(mLog, {});
    }

    FilterRecord mRecord{};
    AboutRecord mAbout{};
    std::string mLog;
    std::string mFailing;
    std::function<bool()> mFail = [] { return false; };
    Testing::AlertRecorder mUser;
};

TEST_F(Dispatcher, KeepsOneObjectFromTheFirstSelectorOfARunToItsFinish)
{
    EXPECT_EQ(LogOf({kParameters, kPrepare, kStart, kContinue, kFinish}),
              "(Parameters*;Prepare*;Start*;Continue*;Finish*;)");
    EXPECT_EQ(LogOf({kPrepare, kStart, kFinish}), "(Prepare;Start;Finish;)");
    EXPECT_EQ(LogOf({kAbout}), "(About;)");
    EXPECT_EQ(LogOf({kContinue, kFinish, Selector{6}, Selector{-1}}), "");
}

TEST_F(Dispatcher, AboutInTheMiddleOfARunLeavesTheRunAsItWas)
{
    Send(kParameters);
    const CReporter* service = CReporter::GetInstance();
    Send(kAbout);
    EXPECT_EQ(CReporter::GetInstance(false), service);
    EXPECT_EQ(CTavenirFilter::GetCurrent()->GetSelector(), kParameters);
    EXPECT_FALSE(CTavenirFilter::GetCurrent()->IsOpen());

    EXPECT_EQ(LogOf({kPrepare, kFinish}), "(Parameters*;About;Prepare*;Finish*;)");
    EXPECT_EQ(CReporter::GetInstance(false), nullptr);
}

TEST_F(Dispatcher, AFailureEndsTheRunUnlessItComesFromContinue)
{
    mFailing = "Parameters";
    EXPECT_EQ(Send(kParameters), kFailed);
    mFailing = "Continue";
    EXPECT_EQ(LogOf({kPrepare}), "(Parameters*;)(Prepare;");
    EXPECT_EQ(Send(kContinue), kFailed);
    EXPECT_EQ(mLog, "Continue;");
}

TEST_F(Dispatcher, TurnsEveryFailureIntoAResultAndTellsTheUserWhatTheHostWillNot)
{
    const struct {
        std::function<bool()> fail;
        Error result;
        std::vector<CString> alerts;
    } cases[] = {
        {[] { return false; }, 1, {}},
        {[]() -> bool { throw CTavenirError(-108); }, -108, {}},
        {[]() -> bool { throw CAbort(); }, 1, {}},
        {[]() -> bool { throw CError("No ink."); }, 1, {"No ink."}},
        {[]() -> bool { throw std::logic_error("internal"); }, 1, {"The operation could not be completed."}},
    };
    mFailing = "Start";
    for (const auto& c : cases) {
        mFail = c.fail;
        EXPECT_EQ(Send(kStart), c.result);
        EXPECT_EQ(CTavenirFilter::GetCurrent(), nullptr);
        EXPECT_TRUE(std::ranges::equal(std::exchange(mUser.alerts, {}), c.alerts, {}, &ErrorAlert::message));
    }
}

TEST_F(Dispatcher, AFactoryThatFailsLeavesNoServiceBehind)
{
    const auto failing = []() -> std::unique_ptr<CTavenirFilter> {
        CReporter::GetInstance();
        throw std::bad_alloc();
    };
    EXPECT_EQ(DispatchSelector(kPrepare, &mRecord, nullptr, failing), kFailed);
    EXPECT_EQ(CReporter::GetInstance(false), nullptr);
    EXPECT_TRUE(mUser.alerts.empty());
}

} // namespace
