#include "graphics/skin/DrawTools.h"
#include "support/ui/UiTest.h"

using namespace Orvalo;
using namespace Testing;

namespace {

struct BlackPane : CPane {
    using CPane::CPane;
    void DrawContent(const CDrawRequest& request) override
    {
        request.port.FillRectWith(GetLocalFrame(), GetDrawTools().GetBlackFill());
        drawn |= request.region;
    }
    CRegion drawn;
};

class WindowDrawing : public UiTest {
protected:
    static CRect PendingIn(HWND handle)
    {
        RECT pending{};
        ::GetUpdateRect(handle, &pending, FALSE);
        return FromNative(pending);
    }

    CWindow& mWindow = Open("", "width: 200, height: 100");
    BlackPane& mPane = mWindow.AddChild<BlackPane>(PaneSetup{.frame = {20, 30, 60, 70}});
};

TEST_F(WindowDrawing, ANativePaintRequestRedrawsJustItsArea)
{
    Settle();
    mPane.drawn.SetEmpty();
    const RECT damaged{0, 0, 30, 35};
    ::InvalidateRect(mWindow.GetNativeWindow(), &damaged, FALSE);
    Settle();
    EXPECT_EQ(mPane.drawn.GetBounds(), (CRect{0, 0, 10, 5}));
}

TEST_F(WindowDrawing, ABufferedWindowLooksTheSame)
{
    const Screenshot direct = Look(mWindow);
    EXPECT_EQ(direct.At({20, 30}), 0u);
    EXPECT_NE(direct.At({19, 30}), 0u);

    mWindow.GetPort().FillRectWith(mWindow.GetLocalFrame(), GetDrawTools().GetGrayFill());
    mWindow.SetDrawBuffered(true);
    EXPECT_TRUE(Look(mWindow) == direct);
}

TEST_F(WindowDrawing, ANativeChildSharesInvalidationAndKeepsItsPendingPaint)
{
    HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 20, 30, 40, 40, mWindow.GetNativeWindow(),
                                   nullptr, nullptr, nullptr);
    mWindow.AddExcludedView(mPane);
    Settle();

    mWindow.InvalidateRegion(CRect{50, 60, 100, 100});
    EXPECT_EQ(PendingIn(child), (CRect{30, 30, 40, 40}));
    mWindow.ValidateRegion(mWindow.GetLocalFrame());
    EXPECT_EQ(mWindow.GetInvalidRegion().GetBounds(), (CRect{50, 60, 60, 70}));
}

} // namespace
