/*
 * Checks which pixels the frame kinds paint, with and without a theme, by comparing small pictures
 * in which a letter stands for a colour. The fixture gives four system colours values that can be
 * told apart and puts the old ones back afterwards. Frames drawn on a memory canvas show the plain
 * look, while those drawn in a real window take the theme's, and those tests are skipped when no
 * theme is active. The last test covers theme handles that do not open.
 */
#include "graphics/TestWindow.h"
#include "graphics/skin/DrawTools.h"
#include "graphics/skin/FrameGraphic.h"
#include "graphics/skin/Theme.h"
#include "support/Canvas.h"

#include <gtest/gtest.h>

using namespace Orvalo;
using namespace Testing;

namespace {

constexpr CColor kShadow{0xFF5078A2};
constexpr CColor kBackground{0xFF010203};

// A theme may give several system colours one value; here each has its own.
class Frames : public testing::Test {
protected:
    // Relies on the first four entries of mLegend standing in the order of kIndices: highlight,
    // shadow, dark shadow, face. A change to one list needs the same change to the other.
    Frames()
    {
        std::array<COLORREF, 4> colors;
        for (size_t i = 0; i < kIndices.size(); ++i) {
            mSaved[i] = ::GetSysColor(kIndices[i]);
            colors[i] = mLegend[i].second.ToColorRef();
        }
        Apply(colors);
    }
    // SetSysColors changes the colours for the whole desktop and not just this process, so they
    // have to be put back even when a test fails.
    ~Frames() override { Apply(mSaved); }

    const Legend mLegend{{'H', kRed},       {'S', kShadow}, {'D', kBlue}, {'F', kGreen}, {'T', CColor(0xFF3C5A79)},
                         {'.', kBackground}};

private:
    static constexpr std::array<int, 4> kIndices{COLOR_3DHILIGHT, COLOR_3DSHADOW, COLOR_3DDKSHADOW, COLOR_3DFACE};

    static void Apply(const std::array<COLORREF, 4>& colors)
    {
        ::SetSysColors(kIndices.size(), kIndices.data(), colors.data());
        // The drawing tools have to be made anew after the colours change, both on the way in and
        // on the way out, or frames would go on using the earlier ones.
        RecreateDrawTools();
    }

    std::array<COLORREF, 4> mSaved;
};

// Draws the frame in a real window, where a theme can apply, and reads the pixels back into a
// canvas. The fill comes first, so that untouched pixels show as the background.
Picture DrawnInWindow(FrameKind kind, CPoint size, const Legend& legend)
{
    TestWindow window({50, 50, 150, 150});
    window.FillRectWith(window.GetLocalBounds(), CFill(kBackground));
    DrawFrameKind(window, CRect::FromSize(size), kind);
    return Canvas(window, CRect::FromSize(size)).Rows(legend);
}

} // namespace

TEST_F(Frames, EveryKindPaintsExactlyItsInsetsWithoutATheme)
{
    const Picture etched{"SSSSH", "SHHSH", "SH.SH", "SSSSH", "HHHHH"};
    const Picture nothing(5, ".....");
    // Kind 14 stands for a number that draws nothing, just like the empty kind.
    const std::pair<FrameKind, Picture> cases[] = {
        {kFrameEmpty, nothing},
        {FrameKind{14}, nothing},
        {kFramePrimaryGroup, etched},
        {kFrameSecondaryGroup, etched},
        {kFrameActiveBorder, etched},
        {kFrameDimBorder, etched},
        {kFramePlacard, etched},
        {kFrameEtched, etched},
        {kFrameSolidDark, {"#####", "#...#", "#...#", "#...#", "#####"}},
        {kFrameSolidGray, {"SSSSS", "S...S", "S...S", "S...S", "SSSSS"}},
        {kFrameSolidLight, {"HHHHH", "H...H", "H...H", "H...H", "HHHHH"}},
        {kFrameOut3D, {"HHHHH", "H...S", "H...S", "H...S", "HSSSS"}},
        {kFrameIn3D, {"SSSSH", "S...H", "S...H", "S...H", "HHHHH"}},
        {kFrameScrollerWell, {"SSSSH", "SDDFH", "SD.FH", "SFFFH", "HHHHH"}},
        {kFrameTargetRing, {"FSSSF", "SSTSS", "ST.TS", "SSTSS", "FSSSF"}},
        {kDividerLeft, {"SH...", "SH...", "SH...", "SH...", "HH..."}},
        {kDividerTop, {"SSSSH", "HHHHH", ".....", ".....", "....."}},
        {kDividerRight, {"...SH", "...SH", "...SH", "...SH", "...HH"}},
        {kDividerBottom, {".....", ".....", ".....", "SSSSH", "HHHHH"}},
        {kDividerLeftRight, {"SH.SH", "SH.SH", "SH.SH", "SH.SH", "HH.HH"}},
        {kDividerTopBottom, {"SSSSH", "HHHHH", ".....", "SSSSH", "HHHHH"}},
    };
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        Canvas canvas(5, 5, kBackground);
        const CFrameGraphic frame(canvas.GetLocalBounds(), kind);
        canvas.DrawGraphicObject(frame);

        EXPECT_EQ(canvas.Rows(mLegend), expected);
        const CRect interior = frame.GetInteriorRect();
        // Together with the next check this pins the interior down: it holds all the background
        // pixels, and its area equals their number, so it holds nothing else. For kFrameIn3D that
        // is 3 by 3, or 9 pixels; for kDividerLeft 3 by 5, or 15.
        EXPECT_EQ(Canvas(canvas, interior).Count(kBackground), canvas.Count(kBackground));
        EXPECT_EQ(interior.Width() * interior.Height(), canvas.Count(kBackground));
        // Outsetting has to undo the inset exactly, also for dividers, which inset only one or two
        // sides.
        EXPECT_EQ(OutsetRectByFrame(interior, kind), canvas.GetLocalBounds());
    }
}

TEST_F(Frames, InAThemedWindowAGroupIsTheThemesGroupBox)
{
    const CThemeHandle theme(nullptr, L"BUTTON");
    if (!theme.IsOpen())
        GTEST_SKIP() << "no theme is active";

    Canvas groupBox(20, 20, kBackground);
    theme.DrawBackground(groupBox.GetDC(), BP_GROUPBOX, GBS_NORMAL, groupBox.GetLocalBounds());
    // A theme that drew nothing here would make the comparisons below hold for frames that draw
    // nothing either.
    ASSERT_FALSE(groupBox.InkBounds().IsEmpty());

    for (const FrameKind kind :
         {kFramePrimaryGroup, kFrameSecondaryGroup, kFrameActiveBorder, kFrameDimBorder, kFramePlacard}) {
        EXPECT_TRUE(CFrameGraphic(kind).IsThemed());
        EXPECT_EQ(DrawnInWindow(kind, {20, 20}, mLegend), groupBox.Rows(mLegend)) << "kind " << kind;
    }
    // The etched frame looks like a group only without a theme; in a themed window it keeps its
    // own lines.
    EXPECT_NE(DrawnInWindow(kFrameEtched, {20, 20}, mLegend), groupBox.Rows(mLegend));
}

TEST_F(Frames, InAThemedWindowADividerIsOneLineOnTheFace)
{
    const CThemeHandle theme(nullptr, L"TOOLBAR");
    if (!theme.IsOpen())
        GTEST_SKIP() << "no theme is active";

    Legend legend = mLegend;
    // The horizontal and the vertical separator may differ in colour, so L gets an entry for both.
    // They go in front of S because the fallback, kShadow, is also the colour of S.
    for (const int part : {TP_SEPARATOR, TP_SEPARATORVERT})
        legend.insert(legend.begin(), {'L', theme.GetColor(part, TS_NORMAL, TMT_FILLCOLORHINT, kShadow)});
    const std::pair<FrameKind, Picture> cases[] = {
        {kDividerLeft, Picture(5, "LF...")},
        {kDividerRight, Picture(5, "...FL")},
        {kDividerLeftRight, Picture(5, "LF.FL")},
        {kDividerTop, {"LLLLL", "FFFFF", ".....", ".....", "....."}},
        {kDividerBottom, {".....", ".....", ".....", "FFFFF", "LLLLL"}},
        {kDividerTopBottom, {"LLLLL", "FFFFF", ".....", "FFFFF", "LLLLL"}},
    };
    for (const auto& [kind, expected] : cases)
        EXPECT_EQ(DrawnInWindow(kind, {5, 5}, legend), expected) << "kind " << kind;
}

TEST(Theme, OneThatDoesNotOpenDrawsNothingAndAnswersBlack)
{
    Canvas canvas(20, 20);
    // Two ways to end up without a theme: a class name that does not exist, and a canvas, which is
    // no window, with a class that does.
    for (const CThemeHandle& theme : {CThemeHandle(nullptr, L"NO SUCH CLASS"), CThemeHandle(canvas, L"BUTTON")}) {
        EXPECT_FALSE(theme.IsOpen());
        EXPECT_EQ(theme.GetColor(BP_GROUPBOX, GBS_NORMAL, TMT_TEXTCOLOR), kBlack);
        theme.DrawBackground(canvas.GetDC(), BP_PUSHBUTTON, PBS_NORMAL, canvas.GetLocalBounds());
    }
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
}
