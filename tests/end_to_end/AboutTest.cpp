// The host's request for the about box, alone as the program's --about sends it, and in the middle of a run.
#include "end_to_end/fixture/FilterTest.h"
#include "end_to_end/fixture/Reference.h"
#include "support/driver/NativeWindows.h"

namespace Testing {
namespace {

class About : public FilterTest {
protected:
    // Sends the about selector, and closes the box the way the script says.
    Tavenir::Error ShowAbout(StandIn::Host& host, const std::function<void(Driver&, HWND)>& close)
    {
        Tavenir::Error result = Tavenir::kFailed;
        Driver().Play([&] { result = host.Send(mPlugin->GetEntryPoint(), Tavenir::Selector::kAbout); },
                      [&](Driver& user) {
                          HWND box = user.WaitForWindowOfClass("TVFilter_WindowClass");
                          close(user, box);
                          user.WaitUntilGone(box);
                      });
        return result;
    }
};

TEST_F(About, ShowsTheBoxUntilTheUserDismissesIt)
{
    StandIn::Host host({}, mOptions);
    EXPECT_EQ(ShowAbout(host, [](Driver& user, HWND box) { user.Click(CenterOf(box)); }), Tavenir::kNoError);
    EXPECT_EQ(ShowAbout(host, [](Driver& user, HWND) { user.Press(VK_ESCAPE); }), Tavenir::kNoError);
    const Outcome outcome = host.Close();
    EXPECT_THAT(outcome.leaks, testing::IsEmpty());
    EXPECT_THAT(outcome.misuses, testing::IsEmpty());
}

TEST_F(About, BetweenTheSelectorsOfARunLeavesThatRunToFinish)
{
    const Picture picture = Waves(150, 100);
    Set({"LnAs=0", "LnRa=4"});
    StandIn::Host host(picture, mOptions);
    const Tavenir::EntryPoint entry = mPlugin->GetEntryPoint();
    ASSERT_EQ(host.Send(entry, Tavenir::Selector::kPrepare), Tavenir::kNoError);
    EXPECT_EQ(ShowAbout(host, [](Driver& user, HWND) { user.Press(VK_RETURN); }), Tavenir::kNoError);
    EXPECT_EQ(host.Send(entry, Tavenir::Selector::kStart), Tavenir::kNoError);
    EXPECT_EQ(host.Send(entry, Tavenir::Selector::kFinish), Tavenir::kNoError);

    const Outcome outcome = host.Close();
    EXPECT_THAT(outcome.leaks, testing::IsEmpty());
    EXPECT_THAT(outcome.misuses, testing::IsEmpty());
    EXPECT_TRUE(IsCorrectionOf(outcome.picture, picture, {.degrees = 4}));
}

} // namespace
} // namespace Testing
