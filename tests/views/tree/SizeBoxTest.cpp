/*
 * Drags the size box of a real window and checks the window's size, the frames of the views bound
 * to it and the messages sent on the way. The fixture opens a window with live resizing and two
 * panes, one that grows with it and one that keeps to its bottom right corner. One test opens a
 * dialog with size limits of its own instead.
 */
#include "views/tree/SizeBox.h"
#include "runtime/messages/FrameworkIds.h"
#include "support/ui/UiTest.h"
#include "views/window/WindowKinds.h"

namespace Orvalo {
namespace {

using namespace Testing;

struct SizeBox : UiTest {
    SizeBox()
    {
        Open("CPane(view_id: 'grows', width: 200, height: 100, view_binding: kBind_Sizeable);"
             "CPane(view_id: 'follows', width: 40, height: 20, view_binding: kBind_FixedBottomRight);",
             "window_can_size: true, window_has_size_box: true, window_live_resize: true");
    }

    CSizeBox& Box() { return *Window().FindDescendant<CSizeBox>(Ids::kWindowSizeBox); }
};

TEST_F(SizeBox, ResizesTheWindowAndItsBoundViews)
{
    const CRect window = Window().GetGlobalClientBounds();
    const CRect follows = Find("follows").GetFrame();

    DragBy(Box(), {30, 20});
    // Only the right and bottom edges move.
    EXPECT_EQ(Window().GetGlobalClientBounds(), window.Outset({0, 0, 30, 20}));
    EXPECT_EQ(Find("grows").GetFrame().Size(), (CPoint{230, 120}));
    EXPECT_EQ(Find("follows").GetFrame(), follows.Offset({30, 20}));
    EXPECT_EQ(Box().GetFrame().BottomRight(), Window().GetPortSize());

    std::vector<std::string> messages = TakeMessages();
    // How many tracking messages arrive depends on how many mouse moves do, so repeats in a row
    // are folded into one. The order is still checked in full.
    messages.erase(std::unique(messages.begin(), messages.end()), messages.end());
    EXPECT_THAT(messages, testing::ElementsAre("SizeBoxBegin", "WindowResize TrackStart", "WindowResize Tracking",
                                               "WindowResize TrackEnd", "WindowResize Changed", "SizeBoxEnd"));
}

TEST_F(SizeBox, KeepsToOneAxisWithShift)
{
    const CPoint size = Window().GetPortSize();
    DragBy(Box(), {30, 20}, kShift);
    // With Shift the longer way wins: 30 across beats 20 down, and the height stays.
    EXPECT_EQ(Window().GetPortSize(), (size + CPoint{30, 0}));
}

TEST_F(SizeBox, StopsAtTheWindowsLimits)
{
    struct Limited : CDialog {
        using CDialog::CDialog;
        CPoint GetMinimumSize() const override { return {180, 120}; }
        CPoint GetMaximumSize() const override { return {230, 160}; }
    };
    Limited window(&Log(), kWin_CanMove | kWin_CanSize | kWin_HasSizeBox, {.size = {200, 150}, .position = {50, 50}});
    window.Open();
    const CSizeBox& box = *window.FindDescendant<CSizeBox>(Ids::kWindowSizeBox);

    // From 200 by 150 this asks for 110 by 60 and stops at the minimum. The next drag starts from
    // there, asks for 270 by 210 and stops at the maximum.
    DragBy(box, {-90, -90});
    EXPECT_EQ(window.GetPortSize(), (CPoint{180, 120}));
    DragBy(box, {90, 90});
    EXPECT_EQ(window.GetPortSize(), (CPoint{230, 160}));
}

TEST_F(SizeBox, AsAFillerShowsNoGripAndIgnoresTheMouse)
{
    const Screenshot grip = Look(Box());
    const CPoint size = Window().GetPortSize();
    Box().SetFiller(true);
    Box().Refresh();

    DragBy(Box(), {30, 20});
    EXPECT_NE(Look(Box()), grip);
    EXPECT_EQ(Window().GetPortSize(), size);
    // Not even the message that a resize begins may be sent.
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
}

} // namespace
} // namespace Orvalo
