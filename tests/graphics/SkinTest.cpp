/*
 * Checks the skin's shared tools, its state images and its cursors, all reached through getters
 * that make a tool on demand and keep it. The catalogue header is expanded here too, so tests that
 * visit every tool follow its entries without a list of their own. RecreateDrawTools discards the
 * current set; copies held elsewhere must go on working. GDI objects are counted to show that
 * repeated use and disposal leaves none over.
 */
#include "graphics/skin/Cursor.h"
#include "graphics/skin/DrawTools.h"
#include "graphics/skin/FrameGraphic.h"
#include "pixels/MemoryPixmap.h"
#include "runtime/errors/SystemError.h"
#include "support/Canvas.h"

#include <gtest/gtest.h>

using namespace Orvalo;
using namespace Testing;

namespace {

// Calls visit(name, tool) for every tool of the skin.
template <typename Visit>
void ForEachTool(Visit visit)
{
// Each catalogue entry becomes one visit call with the getter's name as text, and fetching the
// tool for that call also creates it.
#define ORVALO_TOOL(Type, Get, Create, ...) visit(std::string_view(#Get), GetDrawTools().Get());
#include "graphics/skin/Catalogue.h"
#undef ORVALO_TOOL
}

// Alpha is read from the last plane, row by row from the top, so two images can be compared as
// plain vectors.
std::vector<uint8_t> AlphaOf(const CImageRef& image)
{
    const CPixAccess access = image.GetPixmap()->GetAccess();
    std::vector<uint8_t> alpha;
    for (int32_t y = 0; y < access.GetHeight(); ++y)
        std::ranges::copy(access.GetRow(access.GetPlaneCount() - 1, y), std::back_inserter(alpha));
    return alpha;
}

// A visitor for ForEachTool. The template overload accepts and ignores tools that are not images;
// the exact overloads win for images and image sets.
struct ExpectDrawable {
    void operator()(std::string_view, const auto&) const {}

    void operator()(std::string_view name, const CImageRef& image) const
    {
        ASSERT_FALSE(image.IsEmpty()) << name;
        // Alpha adds one plane to gray or to three colours, so an image with alpha has 2 or 4
        // planes.
        EXPECT_EQ(image.GetPixmap()->GetPlaneCount() % 2, 0) << name << " has no alpha";
        EXPECT_GT(std::ranges::max(AlphaOf(image)), 0) << name << " is blank";
    }

    void operator()(std::string_view name, const CStateImageSet& set) const
    {
        // Sets whose getter begins this way are expected to be empty, so they must not reach the
        // image checks below.
        if (name.starts_with("GetPopoutRight")) {
            EXPECT_TRUE(set.IsEmpty());
            return;
        }
        for (uint32_t state = 0; state <= static_cast<uint32_t>(SkinState::kDisabledInactive); ++state) {
            (*this)(name, set.GetImageAt(SkinState{state}));
            // Looks must match in size, since the set reports a single size for all of them.
            EXPECT_EQ(set.GetImageAt(SkinState{state}).GetSize(), set.GetSize()) << name << ", look " << state;
        }
    }
};

// Wine does not implement GetGuiResources, so every slot of GDI's handle table is asked what it holds.
int32_t CountGdiObjects()
{
    int32_t count = 0;
    for (uintptr_t slot = 0; slot <= 0xFFFF; ++slot)
        count += ::GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
    // The sum may count an object twice where both methods work. That does no harm, as totals are
    // only compared with each other.
    return count + static_cast<int32_t>(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS));
}

// One full cycle of use: it fetches every tool, draws with patterns, text, images and buffers, and
// finally discards the tools. Whatever it creates must be gone on return, apart from objects made
// once and kept.
void MakeAndDropEverything()
{
    ForEachTool([](std::string_view, const auto&) {});
    Canvas canvas(300, 200);
    const CRect all = canvas.GetLocalBounds();
    const CBitmapPattern bitmap(BitmapHandle(::CreateCompatibleBitmap(canvas.GetDC(), 8, 8)), {8, 8});

    canvas.PaintOvalWith(all, CFill(bitmap), CPen(bitmap, 3));
    canvas.FrameRoundRectWith(all, CPen(kCheckerPattern, 2), {8, 8});
    canvas.DrawBitmap(bitmap, all);
    CFont font("Tahoma", 12);
    font.SetStyle(FontStyle::kBold);
    canvas.DrawTextInRectWithFont("Text", all, font);
    canvas.DrawImageMasked(GetDrawTools().GetPlusImageSet().GetNormalImage(), {0, 0, 20, 20}, CFill(kCheckerPattern));
    canvas.CopyBitsBuffered(canvas, all, all.Offset({5, 5}));
    canvas.ScrollRect(all, {3, 3});
    DrawFrameKind(canvas, all, kFrameTargetRing);
    canvas.ResizePixmap({0, 0, 10, 10});
    // The small request followed by the large one makes the offscreen be replaced, a path on which
    // the old bitmap must be freed.
    GetDrawTools().GetGrayOffscreen({0, 0, 10, 10});
    GetDrawTools().GetGrayOffscreen(all);
    RecreateDrawTools();
}

} // namespace

TEST(DrawTools, EveryImageLoadsWithAllItsLooks)
{
    ForEachTool(ExpectDrawable());
}

TEST(DrawTools, KeepsEachToolAndSharesTheAliases)
{
    CDrawTools& tools = GetDrawTools();
    const HBRUSH aliased = tools.GetAliasFill44().GetBrush();
    // An alias yields the very same brush handle, not just an equal colour.
    EXPECT_EQ(tools.GetFaceFill().GetBrush(), aliased);
    EXPECT_EQ(tools.GetFaceFill().GetColor(), CColor::FromColorRef(::GetSysColor(COLOR_3DFACE)));
    EXPECT_NE(tools.GetSelectionFillA().GetBrush(), tools.GetSelectionFill().GetBrush());
}

TEST(DrawTools, ACopiedToolOutlivesAThemeChange)
{
    const CFill kept = GetDrawTools().GetGrayFill();
    RecreateDrawTools();
    // The handles are sure to differ only because the copy keeps the old brush alive; a freed
    // handle could be given out again.
    EXPECT_NE(GetDrawTools().GetGrayFill().GetBrush(), kept.GetBrush());

    Canvas canvas(1, 1);
    canvas.FillRectWith({0, 0, 1, 1}, kept);
    EXPECT_EQ(canvas.At({0, 0}), CColor(0xFFB3B3B3));
}

TEST(DrawTools, ADerivedSkinReplacesAToolAndAllThatIsMadeOfIt)
{
    // Overrides only the shadow colour. The fill and the pen below turn red because they are built
    // from it through the virtual call.
    class RedSkin : public CDrawTools {
        CColor CreateShadowColor() override { return kRed; }
    } skin;
    EXPECT_EQ(skin.GetShadowCopyFill().GetColor(), kRed);
    EXPECT_EQ(skin.GetAliasPen76().GetColor(), kRed);
}

TEST(DrawTools, AnOffscreenOnlyGrows)
{
    CDrawTools tools;
    // Run in order on one object. The first request gets 128 by 128; a width of 200 then raises
    // only the width, to 204, and a height of 300 only the height, to 304. The last one fits and
    // changes nothing.
    const std::pair<CRect, CPoint> requests[] = {
        {{0, 0, 10, 10}, {128, 128}},
        {{-9, 0, 191, 50}, {204, 128}},
        {{0, 0, 100, 300}, {204, 304}},
        {{30, 40, 80, 90}, {204, 304}},
    };
    for (const auto& [rect, size] : requests) {
        const CImage& image = tools.GetViewOffscreen(rect);
        EXPECT_EQ(image.GetPixmap().GetBounds(), CRect::At(rect.TopLeft(), size));
        EXPECT_EQ(image.GetOrigin(), rect.TopLeft());
        // The pixmap may be larger than asked for, but drawing is limited to the requested
        // rectangle.
        EXPECT_EQ(image.GetClip().GetBounds(), rect);
    }
    EXPECT_ANY_THROW(tools.GetViewOffscreen({0, 0, 100'000, 100'000}));
    // The failed request must leave the earlier 204 by 304 offscreen usable.
    EXPECT_EQ(tools.GetViewOffscreen({0, 0, 1, 1}).GetBounds(), (CRect{0, 0, 204, 304}));
}

TEST(DrawTools, NoGdiObjectIsLeftBehind)
{
    // A first cycle creates whatever is made once and kept, so that it is already part of the
    // baseline.
    MakeAndDropEverything();
    const int32_t before = CountGdiObjects();
    {
        // Proves that the count notices a single extra object; otherwise equal totals would mean
        // nothing.
        const CRegion sentinel;
        ASSERT_GT(CountGdiObjects(), before) << "a leak would go unseen";
    }
    for (int round = 0; round < 10; ++round)
        MakeAndDropEverything();
    EXPECT_EQ(CountGdiObjects(), before);
}

TEST(StateImageSet, DerivesTheLooksThatTheModuleLacks)
{
    using enum SkinState;
    // Comparing pixmaps rather than pixels shows that a look is shared, not copied.
    const auto pixmapOf = [](const CStateImageSet& set, SkinState state) { return set.GetImageAt(state).GetPixmap(); };

    const CStateImageSet onlyNormal("dialhub.PNG");
    EXPECT_EQ(pixmapOf(onlyNormal, kPressed), pixmapOf(onlyNormal, kNormal));
    EXPECT_EQ(pixmapOf(onlyNormal, kRollover), pixmapOf(onlyNormal, kNormal));
    // A state value without a look of its own also falls back to the normal picture.
    EXPECT_EQ(pixmapOf(onlyNormal, SkinState{7}), pixmapOf(onlyNormal, kNormal));
    EXPECT_EQ(pixmapOf(onlyNormal, kDisabledInactive), pixmapOf(onlyNormal, kInactive));
    std::vector<uint8_t> faded = AlphaOf(onlyNormal.GetNormalImage());
    // The disabled look is the normal one with its alpha at 40 percent, so 255 becomes 102.
    for (uint8_t& alpha : faded)
        alpha = static_cast<uint8_t>(std::lround(alpha * 0.4));
    EXPECT_EQ(AlphaOf(onlyNormal.GetDisabledImage()), faded);

    CImageRef carried;
    // This picture comes with its own disabled version, which must be used as it is instead of a
    // faded one.
    ASSERT_TRUE(carried.LoadResourceByName(L"PICi", "Dial.png"));
    EXPECT_EQ(AlphaOf(CStateImageSet("Dial.png").GetDisabledImage()), AlphaOf(carried));
}

TEST(StateImageSet, AMissingResourceEmptiesItButNotItsCopies)
{
    const CStateImageSet original("Plus.png");
    CStateImageSet copy = original;
    // Loading a name that does not exist empties the set instead of throwing, and the original
    // keeps its pictures.
    copy.LoadByName("No such picture.png");
    EXPECT_EQ(copy.GetSize(), CPoint{});
    EXPECT_TRUE(copy.GetDisabledImage().IsEmpty());
    EXPECT_GT(original.GetWidth(), 0);
}

TEST(StateImageSet, ChoosesTheLookByTheMostTellingState)
{
    using enum SkinState;
    // Being disabled outweighs being inactive, then pressed, then rollover. In the first row the
    // last two flags are set and ignored.
    const struct {
        bool enabled, active, pressed, rollover;
        SkinState expected;
    } cases[] = {
        {false, false, true, true, kDisabledInactive}, {false, true, true, true, kDisabled},
        {true, false, true, true, kInactive},          {true, true, true, true, kPressed},
        {true, true, false, true, kRollover},          {true, true, false, false, kNormal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetButtonVisualState(c.enabled, c.active, c.pressed, c.rollover), c.expected);
}

TEST(ImageRef, LoadsByNumberAndFailsOnWhatItCannotDecode)
{
    CImageRef image;
    EXPECT_TRUE(image.LoadResourceById(L"PICn", 1));
    EXPECT_EQ(image.GetSize(), (CPoint{2, 1}));
    CStateImageSet set;
    set.LoadById(1);
    EXPECT_EQ(set.GetDisabledImage().GetSize(), (CPoint{2, 1}));

    EXPECT_FALSE(image.LoadResourceById(L"PICn", 2)) << "an unknown colour type";
    // The failed load also drops the picture that was loaded before.
    EXPECT_TRUE(image.IsEmpty());
    // Data that is no picture at all throws, whereas the unknown colour type above only returned
    // false.
    EXPECT_THROW(image.LoadResourceById(RT_MANIFEST, 1), CException);
}

TEST(Cursors, TheModulesOwnHaveTheirHotSpots)
{
    const std::pair<const CSystemCursor&, CPoint> cases[] = {
        {GetOpenHandCursor(), {16, 16}},   {GetClosedHandCursor(), {16, 17}}, {GetZoomInCursor(), {14, 14}},
        {GetZoomOutCursor(), {14, 14}},    {GetZoomLimitCursor(), {14, 14}},  {GetSizeLeftRightCursor(), {15, 15}},
        {GetSizeUpDownCursor(), {15, 15}}, {GetContextMenuCursor(), {9, 9}},  {GetPointingHandCursor(), {15, 8}},
    };
    for (const auto& [cursor, hotSpot] : cases) {
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(cursor.GetHandle(), &info));
        // GetIconInfo hands out new bitmaps that the caller must delete, so both go straight into
        // owning handles.
        const BitmapHandle mask(info.hbmMask), color(info.hbmColor);
        EXPECT_EQ((CPoint{static_cast<int32_t>(info.xHotspot), static_cast<int32_t>(info.yHotspot)}), hotSpot)
            << cursor.GetId();
    }
    EXPECT_THROW(CSystemCursor(24999), CSystemError);
}

TEST(Cursors, TheSystemsOwnNeedNoResource)
{
    GetWaitCursor().Restart();
    // Loading a system cursor returns the same shared handle each time, so handles can be
    // compared.
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_WAIT));
    CSystemCursor(kCursor_AppStarting).Set();
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_APPSTARTING));
}
