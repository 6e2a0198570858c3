#include "runtime/errors/Exception.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MessageEvent.h"
#include "support/FrameworkScope.h"

#include <gmock/gmock.h>

using namespace Orvalo;
using testing::ElementsAre;

namespace {

class Job : public CExecutable {
public:
    Job(std::vector<std::string>& log, std::string name, CExecutable* parent, bool autoOpen = true,
        bool autoDelete = false)
        : CExecutable(parent, autoOpen, autoDelete), mLog(log), mName(std::move(name))
    {
    }
    ~Job() override { Note("deleted"); }

    bool CanClose() override { return closes; }

    bool closes = true;
    bool modal = true;
    std::function<void()> onOpen = [] {};
    std::function<void()> onClose = [] {};
    std::function<void()> onCommand = [] {};

private:
    void Note(const std::string& what) { mLog.push_back(mName + " " + what); }

    bool ShouldRunModal() override { return modal; }
    void OnOpen() override { onOpen(); }
    void OnClose() override
    {
        Note("closed");
        onClose();
    }
    void OnChildClosed(CExecutable& child) override { Note("lost " + static_cast<Job&>(child).mName); }
    void OnSuspend() override { Note("suspended"); }
    void OnResume() override { Note("resumed"); }
    bool DoCommand(const CCommandMessage&) override
    {
        onCommand();
        return true;
    }

    std::vector<std::string>& mLog;
    std::string mName;
};

class Executable : public testing::Test {
protected:
    bool StepRoot()
    {
        bool closing = false;
        return root.Step(closing);
    }

    Testing::FrameworkScope framework;
    std::vector<std::string> log;
    Job root{log, "root", &framework.Process()};
};

} // namespace

TEST_F(Executable, OpensAutoOpenChildrenAndClosesThemLastFirst)
{
    Job a(log, "a", &root);
    new Job(log, "b", &root, true, true);
    new Job(log, "unopened", &root, false, true);
    root.Open();
    root.Close();
    EXPECT_THAT(log, ElementsAre("unopened deleted", "b closed", "root lost b", "b deleted", "a closed", "root lost a",
                                 "root closed"));
}

TEST_F(Executable, AChildsRefusalWithdrawsEveryRequest)
{
    Job child(log, "child", &root);
    root.Open();
    child.closes = false;
    child.SetCloseRequestedUpward(true);

    EXPECT_TRUE(StepRoot());
    EXPECT_FALSE(child.IsCloseRequested() || root.IsCloseRequested() || framework.Process().IsCloseRequested());

    child.closes = true;
    root.SetCloseRequested(true);
    EXPECT_FALSE(StepRoot());
    EXPECT_THAT(log, ElementsAre("child closed", "root lost child", "root closed"));
}

TEST_F(Executable, AChildThatIsDoneClosesAloneAndMayDeleteASibling)
{
    auto sibling = std::make_unique<Job>(log, "sibling", &root);
    auto* done = new Job(log, "done", &root, true, true);
    root.Open();
    done->onClose = [&] { sibling.reset(); };
    done->SetCloseRequested(true);

    EXPECT_TRUE(StepRoot());
    EXPECT_THAT(log, ElementsAre("done closed", "sibling deleted", "root lost done", "done deleted"));
}

TEST_F(Executable, AFailureToOpenLeavesItClosed)
{
    Job child(log, "child", &root);
    child.onOpen = [] { throw CException(); };
    EXPECT_THROW(root.Run(), CException);
    EXPECT_FALSE(root.IsOpen() || child.IsOpen());
}

TEST_F(Executable, ChildrenAreFoundByIdAndMayOutliveTheirParent)
{
    auto parent = std::make_unique<Job>(log, "parent", &root);
    Job child(log, "child", parent.get());
    child.SetId(Ids::kAlertOk);
    EXPECT_EQ(framework.Process().FindById(Ids::kAlertOk), &child);

    parent.reset();
    EXPECT_EQ(framework.Process().FindById(Ids::kAlertOk), nullptr);
    EXPECT_EQ(child.GetParentExecutable(), nullptr);
    EXPECT_EQ(child.GetParentMessenger(), nullptr);
}

TEST_F(Executable, RunsWithoutALoopWhenItDeclinesToBeModal)
{
    root.modal = false;
    root.Run();
    EXPECT_THAT(log, ElementsAre("root closed"));
}

TEST_F(Executable, QuitEndsNestedModalLoopsFromTheInsideOut)
{
    Job inner(log, "inner", &root, false);
    std::vector<CExecutable*> modals;
    root.onCommand = [&] {
        PostMessageEvent(CCommandMessage(Ids::kOpenCommand), &inner);
        inner.Run();
        modals.push_back(CExecutable::GetCurrentModal());
    };
    inner.onCommand = [&] {
        modals.push_back(CExecutable::GetCurrentModal());
        PostMessageEvent(CCommandMessage(Ids::kQuitCommand), nullptr, TargetKind::kProcess);
    };
    PostMessageEvent(CCommandMessage(Ids::kOpenCommand), &root);
    root.Run();

    EXPECT_THAT(modals, ElementsAre(&inner, &root));
    EXPECT_THAT(log, ElementsAre("inner closed", "root closed"));
    EXPECT_EQ(CExecutable::GetCurrentModal(), nullptr);
}

TEST_F(Executable, TheProcessSuspendsAndResumesTheTreeOnlyOnAChange)
{
    Job child(log, "child", &root);
    CProcess& process = framework.Process();
    process.Resume();
    process.Suspend();
    process.Suspend();
    EXPECT_FALSE(process.IsActive());
    process.Resume();
    EXPECT_THAT(log, ElementsAre("child suspended", "root suspended", "root resumed", "child resumed"));
}
