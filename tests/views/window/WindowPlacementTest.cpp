// The placement record, and the moving and sizing of real windows.
#include "runtime/io/MemoryContainer.h"
#include "support/driver/NativeWindows.h"
#include "support/ui/UiTest.h"
#include "views/desktop/Desktop.h"

#include <algorithm>

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

TEST(WindowPlacement, GivesTheRectangleOfItsRule)
{
    constexpr CRect kWorkArea{0, 0, 1920, 1040};
    constexpr CInsets kFrame{8, 30, 8, 8};
    const struct {
        WindowPlacement placement;
        CInsets frame;
        CRect bounds;
    } cases[] = {
        {{}, {}, {2, 2, 1918, 1038}},
        {{}, kFrame, {10, 32, 1910, 1030}},
        {{.size = {400, 300}, .position = {-50, -33}}, {}, {760, 245, 1160, 545}},
        {{.size = {400, 300}, .position = {10, -100}, .slopX = 0}, kFrame, {18, 730, 418, 1030}},
        {{.size = {0, -50}}, {}, {2, 2, 3, 520}},
        {{.state = kWinState_Maximized, .lastBounds = {1, 2, 3, 4}}, kFrame, {1, 2, 3, 4}},
        {{.state = kWinState_FullScreen, .lastBounds = kWorkArea, .userBounds = {5, 6, 7, 8}}, kFrame, {5, 6, 7, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.placement.ComputeBounds(kWorkArea, c.frame), c.bounds) << &c - cases;
}

TEST(WindowPlacement, SurvivesItsRecordOf68Bytes)
{
    const WindowPlacement placement{kWinState_Maximized, 7, {1, 2, 3, 4}, {5, 6, 7, 8}, {-100, 9}, {-50, 10}, 11, 12};
    CMemoryContainer stream;
    placement.Write(stream);

    const int32_t words[] = {1, 60, 3, 7, 1, 2, 3, 4, 5, 6, 7, 8, -100, 9, -50, 10, 12 << 16 | 11};
    static_assert(sizeof words == 68);
    EXPECT_THAT(stream.GetBytes(), ElementsAreArray(reinterpret_cast<const uint8_t*>(words), sizeof words));

    WindowPlacement read;
    stream.SetReadPosition(0);
    read.Read(stream);
    EXPECT_EQ(read, placement);
}

TEST(WindowPlacement, SkipsALaterVersionAndKeepsItsValuesWhenCutShort)
{
    CMemoryContainer stream;
    for (uint32_t word : {2, 12, 9, 9, 9, 1, 60, 3})
        stream.WriteUInt32(word);
    stream.SetReadPosition(0);

    WindowPlacement placement{.monitor = 5};
    placement.Read(stream);
    EXPECT_EQ(placement, WindowPlacement{});
    EXPECT_EQ(stream.GetPosition(), 20u);

    EXPECT_ANY_THROW(placement.Read(stream));
    EXPECT_EQ(placement, WindowPlacement{});
}

class WindowGeometry : public UiTest {
protected:
    struct Limited : CWindow {
        using CWindow::CWindow;
        CPoint GetMinimumSize() const override { return minimum; }
        CPoint GetMaximumSize() const override { return maximum; }
        CPoint minimum{200, 100};
        CPoint maximum{INT32_MAX, INT32_MAX};
    };

    WindowGeometry()
    {
        mWindow.Open();
        Settle();
        TakeMessages();
    }

    const CRect mScreen = CDesktop::Get()->GetPrimaryMonitor().bounds;
    const CRect mWorkArea = CDesktop::Get()->GetPrimaryMonitor().workRect;
    const CRect mStart{300, 200, 700, 500};
    Limited mWindow{&Log(), kWin_Document, kWin_CanSize | kWin_CanZoom, {kWinState_Normal, 0, mStart}};
};

TEST_F(WindowGeometry, ALayoutPlacesItsWindow)
{
    CWindow& window = OpenLayout("CWindow(width: 400, height: 300, window_position_x: -100, window_position_y: 40,"
                                 "        window_slop_x: 10);");
    EXPECT_EQ(ClientBoundsOf(window.GetNativeWindow()).Size(), (CPoint{400, 300}));
    EXPECT_EQ(BoundsOf(window.GetNativeWindow()).right, mWorkArea.right - 10);
    EXPECT_EQ(BoundsOf(window.GetNativeWindow()).top, mWorkArea.top + 42);
}

TEST_F(WindowGeometry, AChangeByTheProgramIsAWholeDrag)
{
    mWindow.ResizeBy({30, 20});
    EXPECT_EQ(ClientBoundsOf(mWindow.GetNativeWindow()), (CRect{300, 200, 730, 520}));
    EXPECT_EQ(mWindow.GetLocalFrame(), (CRect{0, 0, 430, 320}));
    EXPECT_THAT(TakeMessages(), ElementsAre("WindowResize TrackStart", "WindowResize Tracking", "WindowResize TrackEnd",
                                            "WindowResize Changed"));

    mWindow.Hide();
    mWindow.MoveBy({-10, 5});
    mWindow.SetSize({0, 100});
    EXPECT_EQ(ClientBoundsOf(mWindow.GetNativeWindow()), (CRect{290, 205, 720, 525}));
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(WindowGeometry, DraggingTheCaptionIsOneLiveMove)
{
    const CPoint caption{mStart.Center().x, mStart.top - 8};
    Play([&](Driver& user) { user.Drag(caption, caption + CPoint{80, 40}); });
    EXPECT_EQ(mWindow.GetGlobalClientBounds(), mStart.Offset({80, 40}));

    auto messages = TakeMessages();
    messages.erase(std::unique(messages.begin(), messages.end()), messages.end());
    EXPECT_THAT(messages, ElementsAre("WindowMove TrackStart", "WindowMove Tracking", "WindowMove TrackEnd",
                                      "WindowMove Changed"));
}

TEST_F(WindowGeometry, KeepsWithinItsSizeLimits)
{
    mWindow.SetSize({50, 50});
    EXPECT_EQ(mWindow.GetPortSize(), (CPoint{200, 100}));

    mWindow.minimum = {200, 250};
    mWindow.ApplySizeLimits();
    EXPECT_EQ(mWindow.GetPortSize(), (CPoint{200, 250}));

    mWindow.maximum = {500, 400};
    mWindow.SetSize({900, 900});
    EXPECT_EQ(mWindow.GetPortSize(), (CPoint{500, 400}));
    EXPECT_EQ(mWindow.ConstrainBounds(), CRect::At(mStart.TopLeft(), {500, 400}));
}

TEST_F(WindowGeometry, BoundsTheSystemsLimitsByItsOwnWithTheFrame)
{
    const CPoint frame = mWindow.GetFrameInsets().Total();
    const struct {
        CPoint maximum;
        POINT systemMaxTrack, systemMaximized, maxTrack, maximized;
    } cases[] = {
        {{INT32_MAX, INT32_MAX}, {1000, 800}, {900, 700}, {1064, 864}, {900, 700}},
        {{INT32_MAX, INT32_MAX}, {16320, 40000}, {20000, 700}, {16320, 32767}, {20000, 700}},
        {{500, 400}, {1000, 800}, {900, 700}, {500 + frame.x, 400 + frame.y}, {500 + frame.x, 400 + frame.y}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.systemMaxTrack.x << " by " << c.systemMaxTrack.y);
        mWindow.maximum = c.maximum;
        MINMAXINFO limits{
            .ptMaxSize = c.systemMaximized, .ptMinTrackSize = {10, 150}, .ptMaxTrackSize = c.systemMaxTrack};
        ::SendMessageW(mWindow.GetNativeWindow(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        EXPECT_EQ(limits.ptMinTrackSize.x, std::max(10, 200 + frame.x));
        EXPECT_EQ(limits.ptMinTrackSize.y, std::max(150, 100 + frame.y));
        EXPECT_EQ(limits.ptMaxTrackSize.x, c.maxTrack.x);
        EXPECT_EQ(limits.ptMaxTrackSize.y, c.maxTrack.y);
        EXPECT_EQ(limits.ptMaxSize.x, c.maximized.x);
        EXPECT_EQ(limits.ptMaxSize.y, c.maximized.y);
    }
}

TEST_F(WindowGeometry, ComesBackOntoTheScreen)
{
    const CPoint size = mWindow.GetWindowSize();
    mWindow.MoveWindowTo({mWorkArea.right - 50, -70});
    mWindow.ConstrainToScreen(false);
    EXPECT_EQ(mWindow.GetWindowBounds(), CRect::At({mWorkArea.right - size.x, mWorkArea.top}, size));

    mWindow.SetSize({mWorkArea.Width() + 30, 300});
    mWindow.ConstrainToScreen(false);
    EXPECT_EQ(mWindow.GetWindowBounds().left, mWorkArea.left);
    EXPECT_EQ(mWindow.GetPortSize().x, mWorkArea.Width() + 30);
    mWindow.ConstrainToScreen(true);
    EXPECT_EQ(mWindow.GetWindowBounds(), CRect::At(mWorkArea.TopLeft(), {mWorkArea.Width(), size.y}));
}

TEST_F(WindowGeometry, ADamagedPlacementStillOpensInSight)
{
    for (WindowState state : {kWinState_Default, kWinState_Normal}) {
        const CRect wild{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN};
        mWindow.Close();
        mWindow.SetPlacement({state, 0, wild, wild, wild.TopLeft(), wild.BottomRight(), 0xFFFF, 0xFFFF});
        mWindow.Open();
        mWindow.ConstrainToScreen(true);
        EXPECT_TRUE(mWorkArea.Contains(mWindow.GetWindowBounds())) << state;
    }
}

TEST_F(WindowGeometry, CentresOnTheScreenOrItsOwner)
{
    CWindow child(&mWindow, kWin_Frameless, {}, {.size = {100, 50}});
    child.Open();
    child.Center(CenterOn::kOwner);
    EXPECT_EQ(child.GetWindowBounds().Center(), mWindow.GetWindowBounds().Center());
    child.Center(CenterOn::kMainScreen);
    EXPECT_EQ(child.GetWindowBounds().Center(), mWorkArea.Center());
    child.PositionOnScreen(1, 0);
    EXPECT_EQ(child.GetWindowBounds(),
              (CRect{mWorkArea.right - 100, mWorkArea.top, mWorkArea.right, mWorkArea.top + 50}));
}

TEST_F(WindowGeometry, ReopensAsItWasClosed)
{
    mWindow.MoveBy({10, 20});
    const CRect moved = mStart.Offset({10, 20});
    const auto reopen = [&] {
        mWindow.Close();
        mWindow.Open();
        Settle();
    };
    reopen();
    EXPECT_EQ(mWindow.GetGlobalClientBounds(), moved);

    mWindow.EnterFullScreen();
    mWindow.EnterFullScreen();
    reopen();
    EXPECT_EQ(mWindow.GetGlobalClientBounds(), mScreen);
    EXPECT_TRUE(CDesktop::Get()->IsBatchInEffect());

    mWindow.Maximize();
    EXPECT_FALSE(CDesktop::Get()->IsBatchInEffect());
    reopen();
    EXPECT_TRUE(mWindow.IsZoomed());
    EXPECT_TRUE(mWorkArea.Contains(mWindow.GetGlobalClientBounds()));
    EXPECT_EQ(mWindow.GetPortSize().x, mWorkArea.Width());

    mWindow.Restore();
    EXPECT_EQ(mWindow.GetGlobalClientBounds(), moved);
}

TEST_F(WindowGeometry, AMinimizedWindowKeepsItsViewsAndItsPlace)
{
    mWindow.Minimize();
    Settle();
    EXPECT_TRUE(mWindow.IsCollapsed());
    EXPECT_EQ(mWindow.GetLocalFrame().Size(), mStart.Size());
    mWindow.Close();
    EXPECT_EQ(mWindow.GetPlacement().state, kWinState_Minimized);
    EXPECT_EQ(mWindow.GetPlacement().lastBounds, mStart);
}

} // namespace
