/*
 * Checks how tools, their groups and their set agree on one current tool. The fixture builds a set
 * with two groups and three tools, and the tests drive it by selecting, pressing and destroying.
 * They read the effects off two stubs: a tool that keeps the modifiers it was pressed with, and a
 * view that keeps the ID of the tool it was told of.
 */
#include "views/tools/Tool.h"
#include "support/FrameworkScope.h"
#include "views/tools/ToolGroup.h"
#include "views/tools/ToolSet.h"
#include "views/tree/Context.h"

#include <gmock/gmock.h>

namespace Orvalo {
namespace {

using testing::ElementsAre;

constexpr CObjID kSet{1}, kEditing{2}, kViewing{3}, kPen{4}, kEraser{5}, kHand{6};

struct Tool : CTool {
    Tool(CToolGroup& group, CObjID id) : CTool(group, "RPanTool.png", id) {}

    // Only a press with Alt held is passed on, and Alt is taken off the event itself, so the
    // substitute sees what remains.
    CTool* GetSubstituteTool(InputEvent& event) override
    {
        if (!event.modifiers.HasAlt())
            return nullptr;
        event.modifiers.SetAlt(false);
        return withAlt;
    }

    void PrimaryDown(CView&, const MouseEvent& event) override { presses.push_back(event.modifiers); }

    CTool* withAlt = nullptr;
    std::vector<KeyModifiers> presses;
};

struct Button : CToolSetView {
    void UpdateFromToolSet(const ToolChoice& current, bool) override { shown.push_back(current.tool->GetId()); }
    void ForgetToolSet(const CToolSet&) override { forgot = true; }

    std::vector<CObjID> shown;
    bool forgot = false;
};

struct Tools : testing::Test {
    Testing::FrameworkScope framework;
    Button button;
    // The set, the second group and the eraser sit behind pointers so that a test can destroy them
    // while the rest live on.
    std::unique_ptr<CToolSet> set = std::make_unique<CToolSet>(kSet);
    CToolGroup editing{*set, kEditing};
    std::unique_ptr<CToolGroup> viewing = std::make_unique<CToolGroup>(*set, kViewing);
    Tool pen{editing, kPen};
    std::unique_ptr<Tool> eraser = std::make_unique<Tool>(editing, kEraser);
    Tool hand{*viewing, kHand};
};

TEST_F(Tools, ButtonsHearOfEachRealChangeOnce)
{
    set->AddBoundView(button);
    // The pen is current from the start, so selecting it tells nobody. Nor do the second eraser in
    // a row and the unknown ID 99, which leaves three notices from six calls.
    for (const CObjID id : {kPen, kEraser, kEraser, kHand, CObjID(99), kEraser})
        set->SelectToolById(id);
    EXPECT_THAT(button.shown, ElementsAre(kEraser, kHand, kEraser));
    EXPECT_EQ(set->GetCurrentGroup(), &editing);
}

TEST_F(Tools, AnIdNamesAToolOrAGroup)
{
    EXPECT_EQ(CToolSet::FindById(kSet), set.get());
    EXPECT_EQ(set->FindToolAndGroup(kHand), (ToolChoice{viewing.get(), &hand}));
    // A group's ID gives the group without a tool, while the set's own ID gives an empty choice.
    EXPECT_EQ(set->FindToolAndGroup(kViewing), (ToolChoice{viewing.get(), nullptr}));
    EXPECT_EQ(set->FindToolAndGroup(kSet), ToolChoice{});
}

TEST_F(Tools, ASubstituteGetsTheEventWithoutTheKeyThatChoseIt)
{
    CContext view(nullptr, {}, kView_Invisible, {});
    const MouseEvent press{{.modifiers = KeyModifiers::kAlt | KeyModifiers::kShift}};
    pen.withAlt = &hand;
    // The eraser names itself as its substitute. That counts as no substitution, so its press
    // keeps Alt as well as Shift.
    eraser->withAlt = eraser.get();

    pen.HandlePrimaryDown(view, press);
    eraser->HandlePrimaryDown(view, press);
    EXPECT_THAT(pen.presses, ElementsAre());
    EXPECT_THAT(hand.presses, ElementsAre(KeyModifiers::kShift));
    EXPECT_THAT(eraser->presses, ElementsAre(press.modifiers));
}

TEST_F(Tools, WhateverGoesFirstIsForgottenByTheRest)
{
    set->SelectTool(eraser.get());
    set->SelectTool(&hand);
    eraser.reset();
    // The hand outlives its group and is then in no set, so selecting it again changes nothing and
    // the pen stays current.
    viewing.reset();
    EXPECT_EQ(hand.GetToolSet(), nullptr);
    set->SelectTool(&hand);
    EXPECT_EQ(set->GetCurrentTool(), &pen);

    set->AddBoundView(button);
    set.reset();
    EXPECT_TRUE(button.forgot);
    EXPECT_EQ(pen.GetToolSet(), nullptr);
    EXPECT_EQ(CToolSet::FindById(kSet), nullptr);
}

} // namespace
} // namespace Orvalo
