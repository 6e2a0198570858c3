#include "layout/BuildViews.h"
#include "layout/LayoutConstants.h"
#include "layout/NamedAttributes.h"
#include "layout/UlaGenerator.h"
#include "layout/language/PropertyList.h"
#include "support/FrameworkScope.h"

#include <gtest/gtest.h>

namespace Orvalo {
namespace {

using Check = std::function<void(const UlaLayoutRecord&)>;

// Runs the check where a window's constructor would run, on a view with these attributes.
void WithAttributes(const std::string& attributes, const Check& check)
{
    struct Probe : CWindowBuilderBase {
        explicit Probe(const Check& action) : CWindowBuilderBase("Probe"), run(action) {}
        CWindow* CreateWindow(CExecutable*, const UlaLayoutRecord& record) const override
        {
            std::exchange(run, nullptr)(record);
            return nullptr;
        }
        void FinishWindow(CWindow&, const UlaLayoutRecord&) const override {}
        CContext& CreateNativeWindow(CWindow&) const override { std::abort(); }
        void DiscardWindow(CWindow&) const noexcept override {}
        CView& AsView(CWindow&) const override { std::abort(); }

        mutable Check run;
    } probe(check);

    UlaLayoutRecord record;
    BuildViewsFromText(record, ("Probe(" + attributes + ");").c_str());
    EXPECT_FALSE(probe.run) << "the check did not run";
}

TEST(LayoutConstants, AllAreDefinedOnceAndHaveTheirValues)
{
    UlaLayoutRecord record;
    CUlaGenerator generator(record);
    const CExpressionScope& constants = generator.GetConstantTable();
    EXPECT_EQ(constants.Enumerate().Count(), 15u);
    RegisterFrameworkConstants(record);
    EXPECT_EQ(constants.Enumerate().Count(), 15u + 313u);

    const std::pair<const char*, int32_t> cases[] = {
        {"align_fill", 1},
        {"align_bottom", 5},
        {"place_offscreen", 2},
        {"kView_SupressSurrenders", 131072},
        {"kBind_SizeCenterBottom", 138},
        {"kBind_ScrollBottomRight", 13056},
        {"kBind_LimitMiddle", 0},
        {"kWin_MDIDocument", 8},
        {"kWin_CanMaximize", 32},
        {"kWin_AllFeatures", 127},
        {"kInterior_ScrollerGapLeft", 5},
        {"kFramePlacard", 13},
        {"kDividerTopBottom", 55},
        {"kAlign_Bottom", 3},
        {"kFont_UIMicroBoldItalic", 21},
        {"kScroller_AllControls", 7},
        {"kButtonStyle_None", 11},
        {"kCellSheet_DeselectOutside", 512},
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(constants.GetInt(name), value) << name;
}

TEST(AttributeReaders, ConvertWhateverKindOfValueTheyFind)
{
    WithAttributes("number: 5, words: '-00.25 mm', unset: nothing + 0, width: 'abc'", [](const auto& record) {
        EXPECT_TRUE(ReadStringAttribute(record, "number", "fallback").IsEmpty());
        EXPECT_EQ(ReadStringAttribute(record, "absent", "fallback"), "fallback");
        EXPECT_EQ(ReadIntAttribute(record, "words", 1), kUlaUnset);
        EXPECT_EQ(ReadNumberAttribute(record, "words"), -0.25);
        EXPECT_EQ(ReadNumberAttribute(record, "number"), 5);
        EXPECT_EQ(ReadNumberAttribute(record, "unset", 1), 0);
        EXPECT_EQ(ReadIdAttribute(record, "words"), CObjID::ConstructViewId("-00.25 mm"));
        EXPECT_EQ(ReadIdAttribute(record, "number"), CObjID(5));
        EXPECT_EQ(ReadIdAttribute(record, "unset", CObjID(1)), CObjID());
        EXPECT_EQ(record.width, std::nullopt);
        EXPECT_EQ(FindIntAttribute(record, "kView_Target"), std::nullopt);
    });
    EXPECT_EQ(ReadTextLinesAttribute(UlaLayoutRecord(), 3), 3);
}

TEST(AttributeReaders, TheMostSpecificNameWins)
{
    WithAttributes("frame_size_left: 1, frame_size_x: 2, frame_size: 3, cell_count_y: 4, resolution: 72,"
                   "resolution_y: 96, base_resolution_x: 300, increment: '0.5', ok_button: true",
                   [](const auto& record) {
                       EXPECT_EQ(ReadFrameSizeAttributes(record), (CInsets{1, 3, 2, 3}));
                       EXPECT_EQ(ReadCellCountAttributes(record, {7, 8}), (CPoint{7, 4}));
                       EXPECT_EQ(ReadBaseResolutionXAttribute(record), 300);
                       EXPECT_EQ(ReadBaseResolutionYAttribute(record), 96);
                       EXPECT_EQ(ReadLocalResolutionXAttribute(record), 72);
                       EXPECT_EQ(ReadMajorIncrementAttribute(record), 5);
                       EXPECT_TRUE(ReadDefaultButtonAttribute(record));
                   });
}

TEST(AttributeReaders, SwitchesOverrideTheWordAndForcedBitsOverrideBoth)
{
    WithAttributes("view_options: kView_Target + kView_TabStop + kView_DrawParts, view_target: false,"
                   "view_disabled: true, view_invisible: false, text_options: kEdit_NoFrame, text_framed: true,"
                   "window_can_maximize: true, window_can_zoom: false",
                   [](const auto& record) {
                       EXPECT_EQ(ReadViewOptionsAttribute(record, kView_Bullseye),
                                 kView_Disabled | kView_TabStop | kView_DrawParts);
                       EXPECT_EQ(
                           ReadViewOptionsAttribute(record, {}, kView_Invisible, kView_Invisible | kView_Disabled),
                           kView_Invisible | kView_TabStop | kView_DrawParts);
                       EXPECT_TRUE(ReadTextOptionsAttribute(record).IsEmpty());
                       EXPECT_EQ(ReadWindowFeaturesAttribute(record, kWin_CanMove), kWin_CanMove | kWin_CanZoom);
                   });
}

TEST(AttributeReaders, ColourChannelsAreClamped)
{
    WithAttributes("color1_r: 300, color1_c: 1, color1_v: -5", [](const auto& record) {
        EXPECT_EQ(ReadColor1Attribute(record, CColor(0x11223344)), CColor(0x11FF3300));
        EXPECT_EQ(ReadColor2Attribute(record, CColor(0x11223344)), CColor(0x11223344));
    });
}

TEST(AttributeReaders, FontsAndIconsComeFromTheSkin)
{
    const Testing::FrameworkScope framework;
    WithAttributes("control_font: kFont_UISmall, text_font: 99, icon: 'WarningSmall.png'", [](const auto& record) {
        EXPECT_EQ(ReadMenuFontAttribute(record).GetHandle(), GetFontById(kFont_UISmall).GetHandle());
        EXPECT_EQ(ReadTextFontAttribute(record).GetHandle(), GetFontById(kFont_System).GetHandle());
        EXPECT_EQ(ReadBoldLabelFontAttribute(record).GetHandle(), GetFontById(kFont_UIBold).GetHandle());
        EXPECT_FALSE(ReadIconAttribute(record).IsEmpty());
        EXPECT_TRUE(ReadImageAttribute(record, "absent").IsEmpty());
    });
}

TEST(LayoutRecord, SideOutsetsOverrideTheGeneralOnesWhenWrittenBack)
{
    WithAttributes("outset: 3, height_outset: 5, outset_left: 1, left_outset: 9, horizontal: align_fill, vertical: 9",
                   [](const auto& record) {
                       EXPECT_EQ(record.horizontal, UlaLayoutFields::Alignment::kFill);
                       CExpressionScope scope;
                       WriteLayoutAttributes(record, scope);
                       EXPECT_EQ(scope.GetInt("left_outset"), 1);
                       EXPECT_EQ(scope.GetInt("right_outset"), 3);
                       EXPECT_EQ(scope.GetInt("top_outset"), 5);
                       EXPECT_EQ(scope.GetInt("horizontal"), 1);
                       EXPECT_FALSE(scope.IsDefined("vertical") || scope.IsDefined("width"));
                   });
}

TEST(LayoutRecord, CushionsApplyOnlyToWhatIsSet)
{
    EXPECT_EQ(ComputeCushionedRect({.width = 100, .top = 10, .cushion = 4, .cushion_y = 1}), (CRect{0, 11, 92, 11}));
}

} // namespace
} // namespace Orvalo
