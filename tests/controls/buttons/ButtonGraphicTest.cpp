#include "controls/buttons/ButtonStyles.h"
#include "graphics/skin/DrawTools.h"
#include "graphics/skin/Theme.h"
#include "support/Canvas.h"
#include "support/FrameworkScope.h"

#include <gmock/gmock.h>

using namespace Orvalo;
using namespace Testing;

namespace {

// An image has no theme, so these are the classic faces.
Picture Draw(CButtonGraphic&& face, SkinState state, EButtonValue value)
{
    Canvas canvas(5, 5, kRed);
    face.SetRect({0, 0, 5, 5});
    face.SetVisualState(state);
    face.SetValue(value);
    canvas.DrawGraphicObject(face);

    const auto opaque = [](CColor color) { return CColor::FromRgb(color.Red(), color.Green(), color.Blue()); };
    CDrawTools& tools = GetDrawTools();
    return canvas.Rows({{'f', opaque(tools.GetFaceColor())},
                        {'s', opaque(tools.GetShadowColor())},
                        {'d', opaque(tools.GetDarkShadowColor())},
                        {'w', kWhite}});
}

TEST(ButtonGraphic, DrawsEachStateOrBorrowsTheNearest)
{
    const FrameworkScope framework;
    const Picture flat{"fffff", "fffff", "fffff", "fffff", "fffff"};
    const Picture sunken{"fffff", "f###f", "f#wsf", "f#ssf", "fffff"};
    const Picture outlined{"fffff", "fsssf", "fsfsf", "fsssf", "fffff"};
    const Picture raised{"fffff", "fwwdf", "fwfdf", "fdddf", "fffff"};
    const Picture bevel{"#####", "#www#", "#wfs#", "#wss#", "#####"};

    EXPECT_EQ(Draw(CButtonGraphic(), SkinState::kNormal, kOff), flat);
    EXPECT_EQ(Draw(CButtonGraphic(), SkinState::kNormal, kNeutral), sunken);
    EXPECT_EQ(Draw(CButtonGraphic(), SkinState::kPressed, kOn), sunken);
    EXPECT_EQ(Draw(CButtonGraphic(), SkinState::kRollover, kOff), raised);
    EXPECT_EQ(Draw(CButtonGraphic(), SkinState::kDisabledInactive, kNeutral), outlined);
    EXPECT_EQ(Draw(CButtonGraphic(), SkinState{9}, EButtonValue{3}), flat);
    EXPECT_EQ(Draw(CBevelButtonGraphic(), SkinState::kNormal, kOff), bevel);
    EXPECT_EQ(Draw(CBevelButtonGraphic(), SkinState::kRollover, kOff), bevel);
    EXPECT_EQ(Draw(CEmptyButtonGraphic(), SkinState::kPressed, kOn), Picture(5, "....."));
}

TEST(ButtonGraphic, StylesHaveTheirSizes)
{
    const std::pair<ButtonStyleKind, CPoint> cases[] = {
        {kButtonStyle_Default, {26, 23}},
        {ButtonStyleKind{12}, {26, 23}},
        {kButtonStyle_Bevel, {27, 23}},
        {kButtonStyle_Tool, {27, 23}},
        {kButtonStyle_None, {26, 22}},
        {kButtonStyle_Disclosure, Orvalo::IsAppThemed() ? CPoint{18, 19} : CPoint{17, 16}},
    };
    for (const auto& [style, size] : cases)
        EXPECT_EQ(CreateButtonGraphicForStyle(style)->GetMinimumSize(), size) << style;
    EXPECT_EQ(CToolButtonGraphic({0, 0, 20, 20}, SkinState::kPressed).GetContentRect(), (CRect{3, 3, 19, 19}));
}

TEST(ButtonGraphic, ClassesKeepTheirFirstFactoryFromOneRunToTheNext)
{
    {
        const FrameworkScope firstRun;
        RegisterButtonGraphicClass("Ghost", MakeButtonGraphic<CEmptyButtonGraphic>);
        RegisterButtonGraphicClass("CButtonGraphic", MakeButtonGraphic<CEmptyButtonGraphic>);
    }
    const FrameworkScope secondRun;
    for (const auto& [name, faceless] : {std::pair{"Ghost", true}, {"CButtonGraphic", false}}) {
        const auto face = CreateButtonGraphicByClassName(name);
        ASSERT_TRUE(face) << name;
        EXPECT_EQ(face->IsFaceless(), faceless) << name;
    }
    UnregisterButtonGraphicClass("Ghost");
    EXPECT_EQ(CreateButtonGraphicByClassName("Ghost"), nullptr);
}

} // namespace
