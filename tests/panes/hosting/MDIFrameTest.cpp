/*
 * Opens a frame with one document pane, places document windows in it and checks activation,
 * typing, resizing and closing, partly against the native windows. The frame finds its pane by id:
 * the layout always gives the mdi_id 'documents', so the argument of OpenFrame decides whether
 * there is a match.
 */
#include "panes/hosting/MDIFrame.h"
#include "controls/fields/EditString.h"
#include "graphics/GdiHandles.h"
#include "panes/PaneTest.h"
#include "panes/hosting/MDIPane.h"

namespace Orvalo {
namespace {

using namespace Testing;

struct MDIFrame : PaneTest {
    CMDIFrame& OpenFrame(const std::string& paneId)
    {
        return dynamic_cast<CMDIFrame&>(OpenLayout(
            "CMDIFrame(mdi_id: 'documents', window_position_x: 100, window_position_y: 100, placement: place_column,"
            "          spacing: 0, window_features: kWin_CanSize + kWin_CanTarget) {"
            "  CPane(width: 500, height: 20);"
            "  CMDIPane(view_id: '" +
            paneId + "', width: 500, height: 300, view_binding: kBind_Sizeable); }"));
    }

    CWindow& OpenDocument(CMDIFrame& frame, const std::string& fieldId, int32_t left)
    {
        return OpenLayout("CDocumentWindow(window_title: '" + fieldId +
                              "', window_position_y: 60, window_position_x: " + std::to_string(left) +
                              ", margin: 30, window_features: kWin_CanTarget) {"
                              "  CEditString(view_id: '" +
                              fieldId + "', width: 120); }",
                          &frame);
    }
};

TEST_F(MDIFrame, HoldsTwoDocumentsAndActivatesTheOneThatIsClicked)
{
    CMDIFrame& frame = OpenFrame("documents");
    CWindow& first = OpenDocument(frame, "one", 20);
    CWindow& second = OpenDocument(frame, "two", 260);
    for (const CWindow* document : {&first, &second})
        EXPECT_EQ(::GetParent(document->GetNativeWindow()), frame.GetMDIPane()->GetNativeWindow());
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    // Goes to the document opened last, because that is the active one.
    Type("b");

    // The point lies within the margin of 30, so the click lands on the window and not on its
    // field.
    ClickAt(first, {5, 5});
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    Type("a");
    EXPECT_EQ(Find<CEditString>("one").GetText(), "a");
    EXPECT_EQ(Find<CEditString>("two").GetText(), "b");

    first.Close();
    Settle();
    // Closing the active document hands activation to the one that remains.
    EXPECT_TRUE(second.IsActive());
}

TEST_F(MDIFrame, KeepsTheClientOverItsPane)
{
    CMDIFrame& frame = OpenFrame("documents");
    EXPECT_EQ(CMDIFrame::FromMessenger(frame.GetMDIPane()), &frame);
    frame.ResizeBy({40, 30});
    RECT client{};
    ::GetWindowRect(frame.GetMDIClientHandle(), &client);
    // The pane starts at 500 by 300 below another that is 20 high. Growing the frame by 40 and 30
    // makes it 540 by 330, still 20 down.
    EXPECT_EQ(FromNative(client), CRect::At(frame.GetGlobalOrigin() + CPoint{0, 20}, {540, 330}));
}

TEST_F(MDIFrame, ItsCloseBoxAsksTheProcessToCloseAlsoWithoutAPane)
{
    CMDIFrame& frame = OpenFrame("another");
    EXPECT_EQ(frame.GetMDIPane(), nullptr);

    ::SendMessageW(frame.GetNativeWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    // The frame passes the request on to the process and isn't itself marked as closing, even
    // though no pane matched its id.
    EXPECT_TRUE(CProcess::GetCurrent()->IsCloseRequested());
    EXPECT_FALSE(frame.IsCloseRequested());
}

} // namespace
} // namespace Orvalo
