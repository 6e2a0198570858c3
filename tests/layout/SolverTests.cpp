#include "layout/RecordingGenerator.h"

#include <gtest/gtest.h>

namespace Orvalo {
namespace {

using Testing::RecordingGenerator;

struct Layout {
    const char* text;
    const char* frames;
};

void ExpectFrames(std::initializer_list<Layout> layouts)
{
    for (const Layout& layout : layouts)
        EXPECT_EQ(RecordingGenerator(layout.text).frames, layout.frames) << layout.text;
}

TEST(LayoutSolver, ContainersGrowAroundMarginsAndSpacing)
{
    ExpectFrames({
        {"P(margin: 1, margin_height: 2, margin_bottom: 3, spacing: 4) { A(width: 10, height: 5); B(width: 20, height: "
         "6); }",
         "P 0,0 22x20; A 1,2 10x5; B 1,11 20x6"},
        {"gSpace = 3; P(placement: place_row, margin_width: 2, margin_right: 5) { A(width: 10, height: 4); B(width: "
         "20, height: 8); }",
         "P 0,0 40x8; A 2,2 10x4; B 15,0 20x8"},
        {"P(margin: 9) { }", "P 0,0 0x0"},
    });
}

TEST(LayoutSolver, AColumnSharesItsSpareHeight)
{
    ExpectFrames({
        {"P(height: 100, spacing: 4) { A(height: 20); B(height: 30); C(height: 20); }",
         "P 0,0 0x100; A 0,3 0x20; B 0,34 0x30; C 0,75 0x20"},
        {"P(height: 100, spacing: 4) { A(height: 20); B(height: 30); C(height: 20, vertical: align_bottom); }",
         "P 0,0 0x100; A 0,5 0x20; B 0,40 0x30; C 0,80 0x20"},
        // Only the run at the end goes to the bottom.
        {"P(height: 100, spacing: 2, margin_bottom: 5, child_vertical: align_bottom) {"
         "  height = 10; A(); B(vertical: align_top); C(); D(); }",
         "P 0,0 0x100; A 0,0 0x10; B 0,12 0x10; C 0,73 0x10; D 0,85 0x10"},
        {"P(height: 100) { A(height: 10, vertical: align_top); B(height: 10, vertical: align_fill); }",
         "P 0,0 0x100; A 0,0 0x10; B 0,10 0x90"},
    });
}

TEST(LayoutSolver, ARowSharesItsSpareWidth)
{
    ExpectFrames({
        {"P(placement: place_row, width: 100, spacing: 2, margin_right: 4) { width = 10;"
         "  A(); B(horizontal: align_fill); C(horizontal: align_center); D(horizontal: align_right); }",
         "P 0,0 100x0; A 0,0 10x0; B 12,0 35x0; C 61,0 10x0; D 86,0 10x0"},
        // Slots of 34; the middle child moves by half its share of 23, rounded up.
        {"P(placement: place_row, width: 102, child_horizontal: align_proportional) { width = 11; A(); B(); C(); }",
         "P 0,0 102x0; A 0,0 11x0; B 46,0 11x0; C 91,0 11x0"},
        {"P(placement: place_row, width: 50, margin: 5) { A(width: 10, horizontal: align_proportional); }",
         "P 0,0 50x10; A 5,5 10x0"},
    });
}

TEST(LayoutSolver, ChildrenAlignAcrossTheLine)
{
    ExpectFrames({
        {"P(width: 200, margin_left: 10) { width = 20; A(inset: 3); B(horizontal: align_fill);"
         "  C(horizontal: align_center); D(horizontal: align_proportional); E(horizontal: align_right); }",
         "P 0,0 200x0; A 13,0 20x0; B 10,0 190x0; C 90,0 20x0; D 90,0 20x0; E 170,0 20x0"},
        {"P(placement: place_row, height: 50, margin_top: 2, margin_bottom: 8) { height = 10;"
         "  A(); B(vertical: align_fill); C(vertical: align_top); D(vertical: align_bottom); }",
         "P 0,0 0x50; A 0,17 0x10; B 0,2 0x40; C 0,2 0x10; D 0,32 0x10"},
        {"P() { A(width: 20, inset: 5); B(width: 22, inset: 9, horizontal: align_center); }",
         "P 0,0 25x0; A 5,0 20x0; B 1,0 22x0"},
        {"P(placement: place_row, child_vertical: align_top) { A(height: 16, top_inset: 12); B(height: 20, top_inset: "
         "4); }",
         "P 0,0 0x28; A 0,0 0x16; B 0,8 0x20"},
    });
}

TEST(LayoutSolver, AnOverlayStacksItsChildren)
{
    ExpectFrames({
        {"P(placement: place_offscreen, margin: 2) { A(width: 40, height: 5); B(width: 10, height: 30);"
         "  C(width: 10, horizontal: align_center); D(width: 10, horizontal: align_right); }",
         "P 0,0 44x34; A 2,2 40x30; B 2,2 40x30; C 17,2 10x30; D 32,2 10x30"},
    });
}

TEST(LayoutSolver, ReverseAndOffsetsMoveChildren)
{
    ExpectFrames({
        {"P(placement: place_row, reverse: true) { A(width: 1); B(width: 2); C(width: 3); }",
         "P 0,0 6x0; C 0,0 3x0; B 3,0 2x0; A 5,0 1x0"},
        {"reverse = 5; P() { A(height: 1); B(height: 2); }", "P 0,0 0x3; B 0,0 0x2; A 0,2 0x1"},
        {"P(margin: 5) { A(left_offset: 3, top_offset: -2) { B(width: 1); } }", "P 0,0 11x10; A 8,3 1x0; B 0,0 1x0"},
    });
}

TEST(LayoutSolver, OutsetsThatTheMarginDoesNotAbsorbPassToTheContainer)
{
    const RecordingGenerator column("P(margin: 1) { A(width: 10, height: 10, outset: 4, right_outset: 6); B(); }");
    EXPECT_EQ(column.frames, "P 0,0 12x12; A 4,4 10x10; B 4,14 0x0");
    EXPECT_EQ(column.views.at("P").GetInt("right_outset"), 5);
    EXPECT_EQ(column.views.at("P").GetInt("bottom_outset"), 0);

    const RecordingGenerator row("P(placement: place_row, left_outset: 2) { A(width: 10, height: 10, outset: 7); }");
    EXPECT_EQ(row.frames, "P 0,0 10x10; A 5,7 10x10");
    EXPECT_EQ(row.views.at("P").GetInt("right_outset"), 7);
}

TEST(LayoutSolver, LabelsInAColumnBecomeEquallyWide)
{
    const RecordingGenerator run(R"(
        P(margin_left: 3) {
            Row(placement: place_row, margin_left: 2) { Short(width: 20, label_width: 20); Field(width: 50); }
            Long(width: 60, label_width: 40);
            Centred(width: 30, label_width: 10, horizontal: align_center);
        })");
    EXPECT_EQ(run.frames,
              "P 0,0 93x0; Row 3,0 90x0; Short 2,0 38x0; Field 40,0 50x0; Long 3,0 60x0; Centred 31,0 30x0");
    EXPECT_EQ(run.views.at("Short").GetInt("label_width"), 38);
    EXPECT_EQ(run.views.at("Centred").GetInt("label_width"), 10);
}

TEST(LayoutSolver, NamelessAndExtremeValuesDoNoHarm)
{
    ExpectFrames({
        {"P(margin: 4) { height = 10; A(vertical: 9, horizontal: 9); B(); }", "P 0,0 8x28; A 0,0 0x10; B 4,14 0x10"},
        {"P(placement: 7, height: 30) { A(width: 5, height: 10); }", "P 0,0 0x30; A 0,15 5x10"},
        {"P() { height = 2147483647; A(); B(); C(height: 5); }",
         "P 0,0 0x3; A 0,0 0x2147483647; B 0,2147483647 0x2147483647; C 0,-2 0x5"},
    });
}

} // namespace
} // namespace Orvalo
