#include "runtime/messages/FrameworkIds.h"
#include "views/Stage.h"
#include "views/popups/Tip.h"

namespace Orvalo {
namespace {

using namespace Testing;
using ViewTree = StageTest;

constexpr CRect kFrame{10, 10, 60, 40};

TEST_F(ViewTree, FindsAChildBeforeAnEarlierChildsDescendant)
{
    Probe& group = Add("group", {kFrame});
    Probe& grandchild = Add(group, "twin", {kFrame});
    Probe& child = Add("twin", {kFrame});

    EXPECT_EQ(Stage().FindDescendantById(Id("twin")), &child);
    EXPECT_EQ(Stage().FindById(Id("twin")), &grandchild);
    EXPECT_EQ(Window().FindDescendantById(Id("twin"), false), nullptr);
    EXPECT_EQ(grandchild.FindAncestorById(Id("stage")), &Stage());
    EXPECT_EQ(grandchild.FindAncestorById(Id("stage"), false), nullptr);
    EXPECT_EQ(grandchild.FindAncestor<CWindow>(), &Window());
    EXPECT_EQ(Stage().IndexOfChild(&grandchild), 2u);
}

TEST_F(ViewTree, StatesComeOnFromTheTopAndGoOffFromTheBottom)
{
    Probe& outer = Add("outer", {kFrame});
    Probe& inner = Add(outer, "inner", {kFrame});
    Add(outer, "absent", {kFrame, kView_Invisible | kView_Disabled});

    outer.Show();
    EXPECT_EQ(TakeNotes(), Notes{});

    outer.Hide();
    outer.Disable();
    EXPECT_TRUE(inner.IsShown() && inner.IsEnabledSelf());
    EXPECT_FALSE(inner.IsVisible() || inner.IsEnabled());
    EXPECT_EQ(TakeNotes(), (Notes{"inner hidden", "outer hidden", "inner disabled", "outer disabled"}));

    Probe& late = Add(outer, "late", {kFrame});
    EXPECT_FALSE(late.IsVisible());
    outer.Show();
    EXPECT_EQ(TakeNotes(), (Notes{"outer shown", "inner shown", "late shown"}));
}

TEST_F(ViewTree, PreparesEachViewOnceAndChildrenFirst)
{
    Probe& outer = Add("outer", {kFrame});
    Add(outer, "first", {kFrame});
    Add(outer, "second", {kFrame});
    Window().Prepare();
    Window().Prepare();
    EXPECT_EQ(TakeNotes(), (Notes{"second prepare", "first prepare", "outer prepare"}));
}

TEST_F(ViewTree, AMovedPaneTakesItsDescendantsAlongToTheOtherWindow)
{
    CPane& stage = Stage();
    Probe& outer = Add("outer", {kFrame});
    Probe& inner = Add(outer, "inner", {kFrame});

    std::unique_ptr<CPane> loose = stage.RemoveChild(outer);
    EXPECT_EQ(inner.GetContext(), nullptr);
    EXPECT_FALSE(inner.IsVisible());
    inner.Refresh();

    CWindow& other = Open("CPane(width: 80, height: 80);");
    other.InsertChild(99, std::move(loose));
    EXPECT_EQ(outer.GetIndexInSupervisor(), 1u);
    EXPECT_EQ(GetViewWindow(inner), &other);
    EXPECT_TRUE(inner.IsResponsive());
    EXPECT_FALSE(stage.HasChildViews());
}

TEST_F(ViewTree, ADeletedPaneSaysSoOnceAndLeavesNothingBehind)
{
    Probe& front = Add("front", {kFrame});
    Add("behind", {kFrame}).color = kBlue;
    front.color = kRed;
    front.AddTip("A tip");
    Hover(front);
    SetDropTargetView(&front);
    TakeMessages();

    Stage().DeleteChild(front);
    ASSERT_EQ(Log().Messages().size(), 1u);
    EXPECT_EQ(Log().Messages()[0]->GetCode(), Ids::kDisposePane);
    EXPECT_EQ(GetHoverView(), nullptr);
    EXPECT_EQ(GetDropTargetView(), nullptr);
    EXPECT_EQ(CTip::GetCurrentTip(), nullptr);
    Settle();
    EXPECT_EQ(ShownAt({20, 20}), kBlue);
}

TEST_F(ViewTree, AConstructorThatThrowsLeavesTheTreeAsItWas)
{
    struct Faulty : CPane {
        explicit Faulty(CView& supervisor) : CPane(supervisor, {kFrame, kView_TabStop})
        {
            AddChild<CPane>(PaneSetup{kFrame}).SetKeyCommand('k');
            throw std::runtime_error("no");
        }
    };
    EXPECT_THROW(Stage().AddChild<Faulty>(), std::runtime_error);
    EXPECT_FALSE(Stage().HasChildViews());
    Press('K', kAlt);
}

TEST_F(ViewTree, FindsTheNewestTipOfAKindOrElseTheOldestFallback)
{
    CPane& pane = Stage();
    pane.AddTip("oldest");
    pane.AddTip("newer");
    EXPECT_EQ(pane.FindTip(TipKind::kTip)->GetText(), "newer");
    EXPECT_EQ(pane.FindTip(TipKind::kEnabledTip, TipKind::kTip)->GetText(), "oldest");
    EXPECT_EQ(pane.FindTip(TipKind::kDisabledTip), nullptr);
}

} // namespace
} // namespace Orvalo
