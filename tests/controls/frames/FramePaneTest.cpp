/*
 * Opens frame and grid panes from text descriptions and checks where their children end up and
 * which pixels the frame line covers. The margins between a frame and its children are the common
 * thread: they come from the style, from explicit attributes or from an insert, and the line is
 * drawn within them. Layout is checked through frames and insets, drawing through screenshots that
 * are read along a single row.
 */
#include "controls/frames/FramePane.h"
#include "controls/ControlTest.h"

using namespace Orvalo;
using namespace Testing;

namespace {

using FramePaneTest = ControlTest;

constexpr uint32_t kLine = 0x000000;

TEST_F(FramePaneTest, ChildrenKeepClearOfTheFrameUnlessTheTextSaysOtherwise)
{
    // Insets run left, top, right, bottom. The active border takes 2 a side, which a frame_size of
    // 1 doesn't reduce, while a margin replaces it, even with 0. The narrower attribute wins: in
    // the last case frame_size_right gives 4 where frame_size_x gives 3.
    const struct {
        const char* attributes;
        CInsets margins;
    } cases[] = {
        {"frame_size: 10", CInsets::All(10)},
        {"frame_style: kFrameActiveBorder, frame_size: 1", CInsets::All(2)},
        {"frame_style: kFrameActiveBorder, margin: 7", CInsets::All(7)},
        {"frame_style: kFrameActiveBorder, margin_top: 0", {2, 0, 2, 2}},
        {"frame_style: kFrameActiveBorder, margin_width: 5", {5, 2, 5, 2}},
        {"frame_style: kDividerTop, frame_size_x: 3, frame_size_right: 4", {3, 2, 4, 0}},
    };
    for (const auto& c : cases) {
        CWindow& window = Open(std::string("CFramePane(placement: place_column, ") + c.attributes +
                               ") { CPane(width: 50, height: 30); }");
        const CPane& frame = window.GetChild(0);
        // The column fits the pane to its child, so the child's frame plus the margins must give
        // the whole image: 50 x 30 with 10 all round is 70 x 50.
        EXPECT_EQ(frame.GetChild(0).GetFrame().Outset(c.margins), frame.GetImage()) << c.attributes;
        window.Close();
    }
}

TEST_F(FramePaneTest, OffersItsInteriorAndTheBandsAroundIt)
{
    Open(R"(CFramePane(view_id: 'frame', width: 100, height: 60, placement: place_offscreen,
                       frame_style: kFrameEtched, frame_size_top: 12, frame_size_right: 5) {
                CPane(frame_interior: kInterior_FrameInterior);
                CPane(frame_interior: kInterior_FrameInsertTop);
                CPane(frame_interior: kInterior_FrameInsertLeft);
                CPane(frame_interior: kInterior_FrameInsertBottom);
                CPane(frame_interior: kInterior_FrameInsertRight);
            })");
    // In the order of the children above. The bands run the full length of their sides and so
    // overlap in the corners; only the interior leaves out all four.
    const CRect areas[] = {{2, 12, 95, 58}, {0, 0, 100, 12}, {0, 0, 2, 60}, {0, 58, 100, 60}, {95, 0, 100, 60}};
    for (size_t i = 0; i < std::size(areas); ++i)
        EXPECT_EQ(Find("frame").GetChild(i).GetFrame(), areas[i]) << i;
}

TEST_F(FramePaneTest, TheLineRunsAlongTheMiddleOfTheMargin)
{
    Open("CFramePane(view_id: 'frame', width: 20, height: 20, frame_style: kFrameSolidDark, frame_size: 4);");
    const Screenshot look = Look("frame");
    // With a margin of 4 the line covers pixel 2 from the left and, mirrored, 20 - 1 - 2 = 17. Row
    // 10 lies clear of the horizontal lines.
    for (int32_t x = 0; x < 20; ++x)
        EXPECT_EQ(look.At({x, 10}) == kLine, x == 2 || x == 17) << x;
}

TEST_F(FramePaneTest, AnInsertMakesRoomForItselfAndCutsTheLineAroundItsChildren)
{
    Open(R"(CFramePane(view_id: 'frame', width: 100, height: 60, placement: place_column, margin: 0,
                       frame_style: kFrameSolidDark) {
                CFrameInsert(placement: place_row, horizontal: align_fill, vertical: align_top, margin_left: 20) {
                    CPane(view_id: 'title', width: 30, height: 13);
                }
            })");
    EXPECT_EQ(Find<CFramePane>("frame").GetFrameSizes(), (CInsets{0, 13, 0, 0}));
    const Screenshot titled = Look("frame");
    // Row 6 is the middle of the 13 rows that the insert claims. The title spans 20 to 50, and the
    // gap leaves 2 pixels more at either end: 18 to 52.
    for (int32_t x = 0; x < 100; ++x)
        EXPECT_EQ(titled.At({x, 6}) == kLine, x < 18 || x >= 52) << x;

    Find("title").Hide();
    Find("frame").Refresh();
    const Screenshot untitled = Look("frame");
    for (int32_t x = 0; x < 100; ++x)
        EXPECT_EQ(untitled.At({x, 6}), kLine) << x;
}

TEST_F(FramePaneTest, AnInsertTakesTheSideThatItIsAlignedWith)
{
    // The insert is 9 wide and 14 high, so the side that it takes shows in the insets. Top or
    // bottom alignment goes first, then left or right; centered both ways, it falls back to the
    // top.
    const std::pair<const char*, CInsets> cases[] = {
        {"vertical: align_bottom, horizontal: align_left", {2, 2, 2, 14}},
        {"vertical: align_center, horizontal: align_left", {9, 2, 2, 2}},
        {"vertical: align_center, horizontal: align_right", {2, 2, 9, 2}},
        {"vertical: align_center, horizontal: align_center", {2, 14, 2, 2}},
    };
    for (const auto& [alignment, sizes] : cases) {
        CWindow& window = Open(std::string("CFramePane(width: 60, height: 60, placement: place_column, frame_size: 2)"
                                           "{ CFrameInsert(width: 9, height: 14, ") +
                               alignment + "); }");
        EXPECT_EQ(dynamic_cast<CFramePane&>(window.GetChild(0)).GetFrameSizes(), sizes) << alignment;
        window.Close();
    }
}

TEST_F(FramePaneTest, AGridCountsItsCellsRowByRow)
{
    Open(R"(CGridPane(view_id: 'cells', placement: place_offscreen, cell_count_x: 4, cell_count_y: 2, cell_size: 24,
                      cell_spacing: 2, frame_size: 1) { CPane(view_id: 'sixth', frame_interior: 5); }
            CGridPane(placement: place_offscreen, cell_count_x: 0, frame_size: 3) {
                CPane(view_id: 'homeless', frame_interior: 5);
            })");
    // Four cells, three gaps and two frame lines: 4 * 24 + 3 * 2 + 2 = 104, and 2 * 24 + 2 + 2 =
    // 52 down.
    EXPECT_EQ(Find("cells").GetFrame().Size(), (CPoint{104, 52}));
    // Cells count from 0, so 5 is the second cell of the second row, at 1 + 24 + 2 = 27 both ways.
    EXPECT_EQ(Find("sixth").GetFrame(), CRect::At({27, 27}, {24, 24}));
    // Without columns there is no cell 5, and the child gets an empty frame at the inner corner.
    EXPECT_EQ(Find("homeless").GetFrame(), (CRect{3, 3, 3, 3}));
}

} // namespace
