#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/MenuMessage.h"
#include "runtime/messages/MessageEvent.h"
#include "runtime/messages/ScrollMessage.h"
#include "runtime/messages/ValueMessage.h"
#include "support/FrameworkScope.h"

#include <gmock/gmock.h>

using namespace Orvalo;
using testing::ElementsAre;

namespace {

constexpr CObjID kCode(7);
using Log = std::vector<std::string>;

class Node : public CMessenger {
public:
    Node(Log& log, std::string name, CMessenger* parent, bool bullseye = true) : mLog(log), mName(std::move(name))
    {
        SetParentMessenger(parent);
        InitTargeting(true, bullseye);
    }

    bool CanResignTarget(bool) override { return resigns; }

    bool handles = false;
    bool resigns = true;
    std::function<void(const CValueMessage&)> onValue = [](const CValueMessage&) {};

private:
    bool Note(const char* what)
    {
        mLog.push_back(mName + " " + what);
        return handles;
    }

    bool DoCommand(const CCommandMessage&) override { return Note("command"); }
    bool DoKey(const CKeyboardMessage&) override { return Note("key"); }
    bool DoMenu(const CMenuMessage&) override { return Note("menu"); }
    bool DoMessage(const CMessage&) override { return Note("message"); }
    bool DoValue(const CValueMessage& message) override
    {
        onValue(message);
        return Note("value");
    }
    void OnEnterTargetChain() override { Note("enters"); }
    void OnLeaveTargetChain() override { Note("leaves"); }
    void OnTargetGained() override { Note("gains"); }
    void OnTargetLost() override { Note("loses"); }

    Log& mLog;
    std::string mName;
};

class Messenger : public testing::Test {
protected:
    Log TakeLog() { return std::exchange(log, {}); }

    Testing::FrameworkScope framework;
    Log log;
    Node window{log, "window", &framework.Process()};
    Node group{log, "group", &window, false};
    Node field{log, "field", &group};
    Node button{log, "button", &window};
};

} // namespace

TEST_F(Messenger, EachKindClimbsToItsOwnHandlers)
{
    const std::pair<std::string, std::unique_ptr<CMessage>> cases[] = {
        {"command", CCommandMessage(kCode).Clone()},
        {"value", CValMsg<CNumber>(nullptr, kCode, kPhase_Changed, 1, 0, 0).Clone()},
        {"key", CKeyboardMessage(WM_CHAR, 'a', 1).Clone()},
        {"menu", CMenuMessage(kCode, nullptr).Clone()},
        {"message", CScrollMessage(nullptr, kCode, {0, 1}, {}, {}, {}).Clone()},
    };
    for (const auto& [kind, message] : cases) {
        group.handles = false;
        EXPECT_FALSE(field.DispatchMessage(*message));
        EXPECT_THAT(TakeLog(), ElementsAre("field " + kind, "group " + kind, "window " + kind));

        group.handles = true;
        EXPECT_TRUE(field.DispatchToParent(*message));
        EXPECT_THAT(TakeLog(), ElementsAre("group " + kind));
    }
}

TEST_F(Messenger, TheOldChainIsLeftBeforeTheNewOneIsEntered)
{
    ASSERT_TRUE(field.BecomeTarget());
    EXPECT_THAT(TakeLog(), ElementsAre("window enters", "group enters", "field enters", "field gains"));
    EXPECT_FALSE(framework.Process().IsTarget());

    ASSERT_TRUE(button.BecomeTarget());
    EXPECT_THAT(TakeLog(), ElementsAre("field loses", "field leaves", "group leaves", "button enters", "button gains"));
    EXPECT_EQ(CMessenger::GetCurrentTarget(), &button);
}

TEST_F(Messenger, ARefusalHoldsTheTargetUnlessForced)
{
    field.BecomeTarget();
    field.resigns = false;
    log.clear();

    EXPECT_FALSE(CMessenger::CanCurrentTargetResign());
    EXPECT_FALSE(button.BecomeTarget());
    EXPECT_FALSE(window.BecomeTarget());
    EXPECT_THAT(log, ElementsAre());
    EXPECT_TRUE(button.BecomeTarget(true));
    EXPECT_FALSE(field.IsOnTargetChain());
}

TEST_F(Messenger, AGroupHandsTheTargetToTheBullseyeItRemembers)
{
    EXPECT_FALSE(group.BecomeTarget());
    field.BecomeTarget();
    button.BecomeTarget();
    EXPECT_TRUE(group.BecomeTarget());
    EXPECT_TRUE(field.IsTarget());
}

TEST_F(Messenger, TheTargetPassesToTheNearestBullseyeAboveAndLastToTheProcess)
{
    field.BecomeTarget();
    field.resigns = false;
    field.SetCanBeTarget(false);
    EXPECT_TRUE(window.IsTarget());
    window.SetBullseye(false);
    EXPECT_TRUE(framework.Process().IsTarget());

    window.SetCanBeTarget(false);
    EXPECT_FALSE(button.BecomeTarget(true));
}

TEST_F(Messenger, ThereIsOneTargetEvenAmongSeparateTrees)
{
    Node stray(log, "stray", nullptr);
    field.BecomeTarget();
    stray.BecomeTarget();
    EXPECT_FALSE(field.IsTarget());
    EXPECT_TRUE(stray.ResignTarget());
    EXPECT_FALSE(stray.IsTarget());
    EXPECT_TRUE(framework.Process().IsTarget());
}

TEST_F(Messenger, ADestroyedTargetIsForgotten)
{
    Node(log, "brief", &group).BecomeTarget();
    EXPECT_EQ(CMessenger::GetCurrentTarget(), &framework.Process());
    EXPECT_EQ(group.GetSubTarget(), nullptr);
}

TEST_F(Messenger, APostedMessageKeepsItsValuesAndOutlivesItsSender)
{
    {
        Node sender(log, "sender", &window);
        PostMessageEvent(CValMsg<CNumber>(&sender, KeyModifiers::kShift, 12.5, kCode, kPhase_Tracking, 3.5, 2, 1),
                         &window);
    }
    window.onValue = [](const CValueMessage& message) {
        EXPECT_EQ(message.GetSender(), nullptr);
        EXPECT_TRUE(message.IsPosted());
        EXPECT_FALSE(message.Clone()->IsPosted());
        EXPECT_EQ(std::tuple(message.GetCode(), message.GetModifiers(), message.GetTime(), message.GetPhase()),
                  std::tuple(kCode, KeyModifiers::kShift, 12.5, kPhase_Tracking));
        EXPECT_EQ(message.As<uint32_t>(), nullptr);
        const auto* number = message.As<CNumber>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(std::tuple(number->GetNewValue(), number->GetOldValue(), number->GetStartValue()),
                  std::tuple(3.5, 2, 1));
    };
    EXPECT_THAT(log, ElementsAre());
    framework.DrainEvents();
    EXPECT_THAT(log, ElementsAre("window value"));
}

TEST_F(Messenger, ADestroyedTargetsEventIsNeverDelivered)
{
    const CCommandMessage command(kCode);
    EXPECT_EQ(PostMessageEvent(command, nullptr), nullptr);
    {
        Node doomed(log, "doomed", &window);
        PostMessageEvent(command, &doomed);
        PostMessageEvent(command, &doomed, TargetKind::kCurrentTarget);
    }
    button.handles = true;
    button.BecomeTarget();
    log.clear();

    framework.Process().RunNextTask();
    EXPECT_THAT(log, ElementsAre("button command"));
    EXPECT_EQ(framework.Process().GetNextTask(), nullptr);
}
