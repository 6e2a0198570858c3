/*
 * Drives the preview as a dialog would and compares single shown pixels with colours worked out
 * from the source. A test sets the preview rectangle, lets the idle work finish, changes a setting
 * or the source, invalidates the matching stage and looks again. Looking before the idle work has
 * run shows what the user sees meanwhile. ShownAt reads through the tile that the preview hands
 * out for display, so the lookup of tiles is tested along with their content.
 */
#include "PipelineTest.h"

#include "graphics/ports/Image.h"
#include "pixels/process/PixmapScaler.h"

using namespace Orvalo;
using namespace Project;
using namespace Testing;
using testing::ElementsAre;

namespace {

// Half the fixture's 300 by 200 picture each way, so the preview has to work on a reduced copy.
constexpr CRect kHalf{0, 0, 150, 100};
constexpr uint32_t kColorBits = 0xFFFFFF;

class Preview : public PipelineTest {
protected:
    // What the pane would draw there, as 0xRRGGBB.
    uint32_t ShownAt(CPoint pixel)
    {
        // The pixel must lie inside the preview rectangle, for value() throws when no tile is
        // found. Only the one pixel is requested, and the tile must offer exactly that part.
        const PPreview& preview = Hub().GetPreview();
        const auto tile = preview.GetTileForDisplay(preview.FindTile(pixel).value(), CRect::At(pixel, {1, 1}));
        EXPECT_EQ(tile->previewRect, CRect::At(pixel, {1, 1}));
        // The mask drops the fourth byte, so the comparison is of colour alone.
        return ReadSamples(tile->image.GetPixmap(), tile->imageRect).at(0) & kColorBits;
    }

    // Fits only three planes of 8 bits; a deeper sample would run into the bits of its neighbour.
    uint32_t OriginalAt(CPoint pixel) const
    {
        return run.sampleAt(pixel, 0) << 16 | run.sampleAt(pixel, 1) << 8 | run.sampleAt(pixel, 2);
    }

    static uint32_t ColorAt(const CPixmap& pixmap, CPoint pixel)
    {
        const Samples samples = ReadSamples(pixmap, CRect::At(pixel, {1, 1}));
        return samples[0] << 16 | samples[1] << 8 | samples[2];
    }

    void ShowFlatPicture(PixelFormat format, uint32_t color, uint32_t opacity)
    {
        run.format = format;
        // Captures by value because the lambda is called long after this function's arguments are
        // gone. It has to be in place, with the format, before the new hub is made.
        run.sampleAt = [=](CPoint, int32_t plane) { return plane < format.colorPlanes ? color : opacity; };
        NewHub();
        ShowPreview(run.bounds);
        FinishIdleWork();
    }
};

TEST_F(Preview, ShowsThePlaceholderAtFirstAndAStaleTileUntilItIsReplaced)
{
    const CPoint pixel{140, 150};
    ShowPreview(run.bounds);
    EXPECT_EQ(ShownAt(pixel), MemoryRun::kTransparentColor);
    // With tiles of 128, pixel (140, 150) belongs to tile (1, 1), so tile (0, 0) has nothing to
    // offer for it.
    EXPECT_FALSE(Hub().GetPreview().GetTileForDisplay({0, 0}, CRect::At(pixel, {1, 1})));
    FinishIdleWork();
    EXPECT_EQ(ShownAt(pixel), OriginalAt(pixel));

    settings.imageScale = 50;
    Hub().InvalidateResults();
    // No idle work has run since the invalidation, so the old pixel must still be there rather
    // than the placeholder.
    EXPECT_EQ(ShownAt(pixel), OriginalAt(pixel));
    FinishIdleWork();
    // At half scale, (140, 120) is (-10, 20) from the centre (150, 100) and shows what lay (-20,
    // 40) from it, at (130, 140).
    EXPECT_EQ(ShownAt({140, 120}), OriginalAt({130, 140}));

    // Without this flag the uncorrected picture is shown, so the pixel shows its own place again
    // although the scale is still 50.
    run.dialogFlags.Clear(DialogFlag::kPreview);
    Hub().InvalidateOverlay();
    FinishIdleWork();
    EXPECT_EQ(ShownAt({140, 120}), OriginalAt({140, 120}));
}

TEST_F(Preview, AReducedOneCorrectsTheReducedSourceOrReducesTheResult)
{
    const auto reduced = [](const CPixmap& picture) {
        CMemoryPixmap small(kHalf, 8, 3);
        ScalePixmap(small, picture, kHalf, picture.GetBounds());
        return small;
    };
    // At full scale nothing is corrected, so this render yields the source itself. The second one,
    // at 50, yields the corrected picture.
    Render();
    const CMemoryPixmap source = reduced(*run.output);
    settings.imageScale = 50;
    Render();
    const CMemoryPixmap result = reduced(*run.output);

    // At half the scale, 10 pixels from the centre (75, 50) show what lay 20 from it.
    const CPoint pixel{85, 60};
    // With the default flags the reduced source is corrected, so the colour comes from (95, 70) of
    // it. With the preview flag alone the full result is reduced, and with none the reduced source
    // appears as it is.
    const std::pair<Flags<DialogFlag>, uint32_t> cases[] = {
        {kDefaultDialogFlags, ColorAt(source, {95, 70})},
        {DialogFlag::kPreview, ColorAt(result, pixel)},
        {{}, ColorAt(source, pixel)},
    };
    for (const auto& [flags, expected] : cases) {
        run.dialogFlags = flags;
        // The preview is first completed at 100 and then changed, so that the new scale has to
        // arrive through InvalidateResults and not through a fresh hub.
        settings.imageScale = 100;
        NewHub();
        ShowPreview(kHalf);
        FinishIdleWork();
        settings.imageScale = 50;
        Hub().InvalidateResults();
        FinishIdleWork();
        EXPECT_EQ(ShownAt(pixel), expected) << flags.Bits();
    }
}

TEST_F(Preview, FollowsChangesMadeAtAnotherZoom)
{
    const auto paint = [&](uint32_t level) {
        run.sampleAt = [=](CPoint, int32_t) { return level; };
        Hub().InvalidateSource();
    };
    uint32_t level = 0;
    // Both the half and the full size come up again after a repaint made at another size, so a
    // copy kept from the earlier visit would show an old level. Multiplying by 0x010101 puts the
    // level in all three channels: 10 gives 0x0A0A0A.
    for (const CRect& rect : {kHalf, run.bounds, kHalf, CRect{0, 0, 40, 27}, CRect{0, 0, 299, 200}, run.bounds}) {
        paint(level += 10);
        ShowPreview(rect);
        FinishIdleWork();
        EXPECT_EQ(ShownAt(rect.BottomRight() - CPoint{1, 1}), level * 0x010101) << rect.Width();
    }
}

TEST_F(Preview, RedrawsOnlyWhatChangedWhereverItLies)
{
    const CPoint shift{1000, -500};
    ShowPreview(run.bounds.Offset(shift));
    FinishIdleWork();
    EXPECT_EQ(ShownAt(shift + CPoint{200, 150}), OriginalAt({200, 150}));

    // The first drawing has filled the list as well, so it is emptied before the change under
    // test.
    pane.redrawn.clear();
    Hub().GetSource().InvalidateRect({120, 10, 140, 20}, PSource::kStale, Recounting::kNow);
    FinishIdleWork();
    // The changed area is given in source pixels and crosses the tile border at column 128, hence
    // two rectangles, both moved by the preview's offset.
    EXPECT_THAT(pane.redrawn,
                ElementsAre(CRect{120, 10, 128, 20}.Offset(shift), CRect{128, 10, 140, 20}.Offset(shift)));

    ShowPreview(kHalf);
    FinishIdleWork();
    pane.redrawn.clear();
    Hub().GetSource().InvalidateRect({120, 10, 140, 20}, PSource::kStale, Recounting::kNow);
    FinishIdleWork();
    // Halving gives {60, 5, 70, 10}, and a pixel more on each side covers what the reduction
    // blends in from the neighbours. It all lies in the first tile, so there is one rectangle.
    EXPECT_THAT(pane.redrawn, ElementsAre(CRect{59, 4, 71, 11}));
}

TEST_F(Preview, TheReducedSourceSurvivesAMoveButNotAResize)
{
    ShowPreview(kHalf);
    FinishIdleWork();
    const PSourceScaled& scaled = Hub().GetSourceScaled();
    const Samples before = ReadSamples(scaled.GetCache());

    ShowPreview(kHalf.Offset({7, 9}));
    // The size is unchanged, so the samples are kept and only their place moves. The reference to
    // the scaled source stays good because the hub is the same throughout.
    EXPECT_EQ(scaled.GetRemaining(), 0u);
    EXPECT_EQ(ReadSamples(scaled.GetCache(), kHalf.Offset({7, 9})), before);

    ShowPreview({0, 0, 100, 200});
    EXPECT_EQ(scaled.GetDone(), 0u);
    EXPECT_EQ(scaled.GetSplit(), (CPoint{4, 1}));
}

TEST_F(Preview, TheGridIsOpaqueAndFallsBackFromValuesOutOfRange)
{
    const struct {
        PixelFormat format;
        int32_t size;
        CPoint move, line; // The line lies in the second tile.
        uint32_t color;
    } cases[] = {
        {{3, 8}, 50, {3, 107}, {153, 157}, 0x2040C0},
        {{3, 16}, 0, {-10, 5}, {192, 133}, 0x2040C0},
        {{1, 8}, 300, {0, 0}, {192, 192}, 0x404040},
        {{1, 16}, 256, {130, 140}, {130, 140}, 0x404040},
    };
    settings.gridFlags = GridFlag::kShow;
    settings.gridColor = CColor(0x2040C0);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        settings.gridSize = c.size;
        settings.gridMoveX = c.move.x;
        settings.gridMoveY = c.move.y;
        ShowFlatPicture(c.format, 0, 0);
        // These two pixels lie on the vertical and the horizontal line just beside their crossing.
        // The diagonal neighbours checked next lie on neither, which shows that the lines are one
        // pixel wide and the rest stays transparent.
        EXPECT_EQ(ShownAt({c.line.x, c.line.y + 1}), c.color);
        EXPECT_EQ(ShownAt({c.line.x + 1, c.line.y}), c.color);
        EXPECT_EQ(ShownAt(c.line + CPoint{1, 1}), MemoryRun::kTransparentColor);
        EXPECT_EQ(ShownAt(c.line - CPoint{1, 1}), MemoryRun::kTransparentColor);
    }
}

TEST_F(Preview, TransparencyIsCorrectedOnlyWhenItIsEditable)
{
    settings.imageScale = 50;
    ShowFlatPicture({3, 8, true}, 9, 255);
    // At half scale pixel (5, 5) comes from (-140, -90), outside the picture. An editable opacity
    // becomes zero there and the placeholder shows; otherwise the picture stays opaque and the
    // empty colour shows as black.
    EXPECT_EQ(ShownAt({5, 5}), MemoryRun::kTransparentColor);
    ShowFlatPicture({3, 8, false}, 9, 255);
    EXPECT_EQ(ShownAt({5, 5}), 0u);
}

TEST_F(Preview, ShowsSixteenBitsRoundedAndCompositesOverWhiteAtOnce)
{
    const struct {
        PixelFormat format;
        uint32_t color, opacity, plain, overWhite;
    } cases[] = {
        {{3, 8}, 0, 128, 0, 0x7F7F7F},
        {{3, 8}, 50, 0, MemoryRun::kTransparentColor, 0xFFFFFF},
        {{3, 16}, 16384, 32768, 0x808080, 0x808080},
        {{1, 16}, 32768, 32768, 0xFFFFFF, 0xFFFFFF},
        {{1, 16}, 0, 16384, 0, 0x808080},
    };
    // This pixel shares the first tile with (5, 5). No idle work runs between the switch to white
    // and the check after it, so the tile must be redone within the switch itself.
    pane.visible = {0, 0, 1, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ShowFlatPicture(c.format, c.color, c.opacity);
        EXPECT_EQ(ShownAt({5, 5}), c.plain);
        Hub().GetPreview().SetCompositeOverWhite(true);
        EXPECT_EQ(ShownAt({5, 5}), c.overWhite);
    }
}

} // namespace
