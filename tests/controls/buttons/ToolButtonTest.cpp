/*
 * Checks that buttons and the tool set they name stay in step. The fixture builds the tools first,
 * then a palette whose buttons find a tool or a group by id. Tests change the current tool by
 * mouse or by call and compare the buttons that are on.
 */
#include "controls/buttons/ToolButton.h"
#include "controls/ControlTest.h"
#include "views/tools/Tool.h"
#include "views/tools/ToolGroup.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CountingTool : public CTool {
public:
    using CTool::CTool;

    bool OnButtonClicked(uint32_t count) override
    {
        clicks = count;
        return true;
    }

    uint32_t clicks = 0;
};

// The order of the members matters: groups are built from the set and tools from their group, and
// destruction runs the other way, so the set goes last.
struct Tools {
    CToolSet set{Id("tools")};
    CToolGroup editing{set, Id("editing")};
    CToolGroup viewing{set, Id("viewing")};
    CTool distort{editing, "RDistortTool.png", Id("distort")};
    CountingTool rotate{editing, "RRotateTool.png", Id("rotate")};
    CTool pan{viewing, "RPanTool.png", Id("pan")};
    CTool magnify{viewing, "RMagnificationTool.png", Id("magnify")};
};

class ToolButtonTest : public ControlTest {
protected:
    ToolButtonTest()
    {
        // mTools is already built here, as member initialisers run before this body. 'viewing'
        // names a group, 'unknown' no id in the set, and 'stray' a set that does not exist.
        Open(R"(CToolGrid(view_id: 'palette', placement: place_offscreen, cell_count_x: 3, cell_count_y: 2,
                          tool_frame: kToolFrame_LDiv) {
                    CToolButton(view_id: 'distort', tool_set: 'tools', frame_interior: 0);
                    CToolButton(view_id: 'rotate', tool_set: 'tools', frame_interior: 1);
                    CToolButton(view_id: 'viewing', tool_set: 'tools', frame_interior: 2);
                    CToolButton(view_id: 'unknown', tool_set: 'tools', frame_interior: 3);
                    CToolButton(view_id: 'stray', tool_set: 'elsewhere', frame_interior: 4);
                })");
    }

    std::vector<std::string> ListButtonsOn()
    {
        std::vector<std::string> names;
        for (const char* name : {"distort", "rotate", "viewing", "unknown", "stray"}) {
            if (Find<CToolButton>(name).IsOn())
                names.push_back(name);
        }
        return names;
    }

    std::optional<Tools> mTools{std::in_place};
};

TEST_F(ToolButtonTest, ThePaletteIsAsLargeAsItsCells)
{
    EXPECT_EQ(Find("palette").GetFrame().Size(), (CPoint{81, 45}));
    // Cell 4 is the second in the second row: 5 + 25 = 30 and 2 + 21 = 23.
    EXPECT_EQ(Find("stray").GetFrame(), CRect::At({30, 23}, {25, 21}));
}

TEST_F(ToolButtonTest, APressSelectsTheToolAtOnceAndSilently)
{
    EXPECT_THAT(ListButtonsOn(), ElementsAre("distort"));
    Play([&](Driver& user) {
        user.MoveTo(Middle("rotate"));
        user.ButtonDown();
        // Waiting before the release proves that the press alone selects.
        user.WaitUntil([&] { return mTools->set.GetCurrentTool() == &mTools->rotate; });
        user.ButtonUp();
    });
    EXPECT_THAT(ListButtonsOn(), ElementsAre("rotate"));
    EXPECT_THAT(TakeMessages(), IsEmpty());

    DoubleClick("rotate");
    EXPECT_EQ(mTools->rotate.clicks, 2u);
}

TEST_F(ToolButtonTest, AGroupsButtonStandsForItsCurrentTool)
{
    mTools->set.SelectTool(&mTools->pan);
    const Screenshot showingPan = Look("viewing");
    mTools->set.SelectTool(&mTools->magnify);
    EXPECT_THAT(ListButtonsOn(), ElementsAre("viewing"));
    EXPECT_NE(Look("viewing"), showingPan);

    // Leaving the group must not make it forget magnify, although pan is its first tool.
    Click("distort");
    Click("viewing");
    EXPECT_EQ(mTools->set.GetCurrentTool(), &mTools->magnify);
}

TEST_F(ToolButtonTest, DoesNothingWhenDisabledOrWithoutATool)
{
    Find("rotate").Disable();
    for (const char* name : {"rotate", "unknown", "stray"})
        DoubleClick(name);
    EXPECT_THAT(ListButtonsOn(), ElementsAre("distort"));
    EXPECT_EQ(mTools->rotate.clicks, 0u);
}

TEST_F(ToolButtonTest, EitherTheButtonOrTheSetMayGoFirst)
{
    // The button of the current tool goes first, so the next selection has to turn off a button
    // that no longer exists.
    Find("palette").DeleteChild(Find("distort"));
    Click("rotate");
    EXPECT_TRUE(Find<CToolButton>("rotate").IsOn());

    mTools.reset();
    Click("viewing");
    EXPECT_EQ(Find<CToolButton>("viewing").GetTool(), nullptr);
}

} // namespace
