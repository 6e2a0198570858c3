/*
 * Drives list boxes by mouse, keys and direct calls, and bare cell sheets by the layouts given to
 * them. OpenList fills a list with rows that note their index in a shared vector when drawn, then
 * settles and drops the messages so far, so that a test sees just what it causes itself. Cell
 * indexes count from 0, whereas item positions count from 1 and use 0 for no item.
 */
#include "panes/lists/ListBox.h"
#include "panes/PaneTest.h"

namespace Orvalo {
namespace {

using namespace Testing;

// Counts the rows that are drawn, so that a test can see which are.
class CountedItem : public CListBoxItem {
public:
    CountedItem(CListBox& list, const CString& text, std::vector<int32_t>& drawn)
        : CListBoxItem(list, text), mDrawn(drawn)
    {
    }

    // Notes the index before the normal drawing, so a row drawn twice appears twice.
    void Draw(CSystemPort& port, const CellPlace& cell, CellRegions& regions) override
    {
        mDrawn.push_back(cell.index);
        CListBoxItem::Draw(port, cell, regions);
    }

private:
    // Refers to the fixture's vector, which has to outlive the item.
    std::vector<int32_t>& mDrawn;
};

// First among the bases, so that it outlives the windows, which may still draw as they close.
struct DrawnRows {
    std::vector<int32_t> drawn;
};

struct ListBoxTest : DrawnRows, PaneTest {
    // Options that are passed replace the default instead of adding to it, so a caller who still
    // wants multiple selection must say so again.
    CListBox& OpenList(int32_t rows, std::string_view options = "list_multi_select: true")
    {
        Open("CListBox(view_id: 'lenses', width: 160, height: 100, view_options: kView_TabStop, " +
             std::string(options) + ");");
        CListBox& list = Find<CListBox>("lenses");
        // The names count from 1, so "Lens 1" is the row at index 0.
        for (int32_t row = 1; row <= rows; ++row)
            list.AppendItem(
                std::make_unique<CountedItem>(list, CString::FromUtf8("Lens " + std::to_string(row)), drawn), false);
        // One notice for the whole batch, as the appends above pass false.
        list.ItemsChanged(true);
        Settle();
        TakeMessages();
        return list;
    }

    // Clicks the centre of the cell, so the row has to be in view.
    void ClickRow(CListBox& list, int32_t index, HeldKeys keys = {})
    {
        ClickAt(list, list.GetCellRect(index).Center(), keys);
    }

    // Turns the mask, which has one entry for each row, into rising indexes that are easy to
    // compare.
    static std::vector<int32_t> Selected(const CListBox& list)
    {
        std::vector<int32_t> indexes;
        const SelectionMask mask = list.GetSelectionMask();
        for (int32_t index = 0; index < std::ssize(mask); ++index) {
            if (mask[index])
                indexes.push_back(index);
        }
        return indexes;
    }

    // A row that is cut off at an edge counts as out of view, since its whole rectangle must fit.
    static bool IsInView(const CListBox& list, int32_t index)
    {
        return list.GetLocalFrame().Contains(list.GetCellRect(index));
    }
};

TEST_F(ListBoxTest, SelectsByClickShiftCtrlAndKeysAndRevealsTheSelection)
{
    CListBox& list = OpenList(40);
    // Each change is told once. Revealing a row also tells of the scroll.
    const auto after = [&](const std::function<void()>& action) {
        action();
        EXPECT_THAT(TakeMessages(), testing::Contains("lenses Changed").Times(1));
        return Selected(list);
    };
    using testing::ElementsAre;

    EXPECT_THAT(after([&] { ClickRow(list, 1); }), ElementsAre(1));
    EXPECT_TRUE(list.IsTarget());
    EXPECT_THAT(after([&] { ClickRow(list, 3, kShift); }), ElementsAre(1, 2, 3));
    EXPECT_THAT(after([&] { ClickRow(list, 2, kCtrl); }), ElementsAre(1, 3));
    // With 1 and 3 selected, Down goes on from the last selected row and lands on 4, although row
    // 2 was clicked last. Up, further below, starts from the first selected row: from 4 and 5 it
    // goes to 3.
    EXPECT_THAT(after([&] { Press(VK_DOWN); }), ElementsAre(4));
    EXPECT_THAT(after([&] { Press(VK_DOWN, kShift); }), ElementsAre(4, 5));
    EXPECT_THAT(after([&] { Press(VK_UP); }), ElementsAre(3));

    // Makes sure that End has something to reveal.
    EXPECT_FALSE(IsInView(list, 39));
    EXPECT_THAT(after([&] { Press(VK_END); }), ElementsAre(39));
    EXPECT_TRUE(IsInView(list, 39));
    EXPECT_THAT(after([&] { Press(VK_HOME); }), ElementsAre(0));
    EXPECT_TRUE(IsInView(list, 0));

    // Clicking the selected row again changes nothing, and says nothing.
    ClickRow(list, 0);
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
}

TEST_F(ListBoxTest, ASingleSelectionListTakesNeitherShiftNorCtrl)
{
    CListBox& list = OpenList(10, "list_multi_select: false");
    ClickRow(list, 1);
    ClickRow(list, 4, kShift);
    EXPECT_THAT(Selected(list), testing::ElementsAre(4));
    // With multiple selection this would add row 2 to row 4. Here it replaces it, and Shift+Down
    // then moves on to 3 without keeping 2.
    ClickRow(list, 2, kCtrl);
    Press(VK_DOWN, kShift);
    EXPECT_THAT(Selected(list), testing::ElementsAre(3));
}

TEST_F(ListBoxTest, OfTenThousandRowsDrawsOnlyThoseInView)
{
    CListBox& list = OpenList(10'000);
    // Taken between two tops, so that any spacing between rows is included.
    const int32_t rowHeight = list.GetCellRect(1).top - list.GetCellRect(0).top;
    ASSERT_GT(rowHeight, 0);
    // The 2 allows for a row cut off at each end. If rows were 16 high in a frame of 100, six
    // would fit whole and the 4 pixels left could show a sliver of two more, which makes 8.
    const int32_t rowsInView = list.GetLocalFrame().Height() / rowHeight + 2;
    // Returns a copy, so an earlier result survives the clear at the next call.
    const auto redrawn = [&] {
        drawn.clear();
        list.InvalidateVisible();
        Settle();
        return drawn;
    };

    const std::vector<int32_t> atTop = redrawn();
    // The largest element of an empty vector could not be dereferenced below.
    ASSERT_FALSE(atTop.empty());
    EXPECT_LE(std::ssize(atTop), rowsInView);
    EXPECT_LT(*std::ranges::max_element(atTop), rowsInView);

    // The click makes the list the target, so that it gets the End key.
    Click(list);
    Press(VK_END);
    const std::vector<int32_t> atEnd = redrawn();
    ASSERT_FALSE(atEnd.empty());
    EXPECT_LE(std::ssize(atEnd), rowsInView);
    EXPECT_GE(*std::ranges::min_element(atEnd), 10'000 - rowsInView);
    EXPECT_TRUE(std::ranges::count(atEnd, 9'999));
}

TEST_F(ListBoxTest, PositionsOutOfRangeLandAtTheEndsAndNameNoItem)
{
    CListBox& list = OpenList(3);
    const auto text = [&](int32_t position) { return list.GetItem(position)->GetText(); };
    list.InsertItem(std::make_unique<CListBoxItem>(list, "First"), 0);
    // Position 0 put the new item first. A position past the end, here 4 + 5 = 9, puts it last.
    list.InsertItem(std::make_unique<CListBoxItem>(list, "Last"), list.GetItemCount() + 5);
    ASSERT_EQ(list.GetItemCount(), 5);
    EXPECT_EQ(text(1), CString("First"));
    EXPECT_EQ(text(5), CString("Last"));
    // Removing is clamped in the same way: 0 takes the first item, and 99 the last.
    list.RemoveItem(0);
    EXPECT_EQ(text(1), CString("Lens 1"));
    list.RemoveItem(99);
    EXPECT_EQ(text(list.GetItemCount()), CString("Lens 3"));

    // Made for this list but never put into it.
    const CListBoxItem stray(list, "Stray");
    EXPECT_EQ(list.GetItemIndex(&stray), 0);
    EXPECT_EQ(list.GetItemPosition(&stray), 0);

    list.SelectPosition(2);
    EXPECT_EQ(list.GetSelectedPosition(), 2);
    // Three items are left, so 4 is just past the end. Position 2 is selected again in each round,
    // so that each value has a selection to clear.
    for (const int32_t nowhere : {0, 4, -1}) {
        list.SelectPosition(2);
        list.SelectPosition(nowhere);
        EXPECT_EQ(list.GetSelectedPosition(), 0) << nowhere;
    }
    // Inserting, removing and selecting by code send no messages, unlike the clicks and keys of a
    // user.
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());

    list.RemoveAllItems();
    list.RemoveItem(1);
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ListBoxTest, RowsAreAsWideAsTheWidestItemAndASeparatorTakesNoWidth)
{
    CListBox& list = OpenList(2, "view_binding: kBind_Scrollable");
    EXPECT_EQ(list.GetCellRect(0).Width(), list.GetLocalFrame().Width());

    auto separator = std::make_unique<CListBoxItem>(list, "A separator's text is not shown", kListItem_Separator);
    EXPECT_TRUE(separator->IsDisabled());
    EXPECT_EQ(separator->GetSize().x, 0);
    list.AppendItem(std::move(separator));
    EXPECT_EQ(list.GetCellRect(2).Width(), list.GetLocalFrame().Width());

    list.AppendItem(std::make_unique<CListBoxItem>(list, CString::FromUtf8(std::string(60, 'W'))));
    // GetItemAt takes an index, so 3 is the fourth item, after two lenses and the separator.
    const int32_t widest = list.GetItemAt(3)->GetSize().x;
    EXPECT_GT(widest, list.GetLocalFrame().Width());
    // One wide item widens the rows of the others too, as cells share one width: the larger of the
    // frame's and the widest item's.
    EXPECT_EQ(list.GetCellRect(0).Width(), widest);
    // So the list scrolls sideways.
    EXPECT_EQ(list.GetImage().Width(), widest);
}

TEST_F(ListBoxTest, AGridWithoutACellSizeHasNoRowsOrColumns)
{
    Open("CCellSheet(view_id: 'cells', width: 100, height: 100);");
    CCellSheet& sheet = Find<CCellSheet>("cells");
    // The cell size is left out, and a count alone must not lead to a division by zero.
    sheet.SetCellLayout({.count = 12});
    EXPECT_EQ(sheet.GetGrid(), CPoint{});
    EXPECT_FALSE(sheet.IsGridValid());
    sheet.SetCellLayout({.count = 12, .cellSize = {30, 20}});
    EXPECT_TRUE(sheet.IsGridValid());
}

TEST_F(ListBoxTest, CellsFlowIntoAGridFittedToTheFrame)
{
    // A cell width of 0 stands for the width of the frame, while a larger one is kept. The grid of
    // 7 cells needs 3 rows, so its image is 3 * 30 + 2 * 5 = 100 wide and 3 * 10 + 2 * 2 = 34
    // high; flowing in rows swaps the axes. Margins of 10 on both sides leave 80 pixels for 4
    // columns of 20, and the image counts the margins again, which gives 100.
    const struct {
        const char* what;
        CellLayout layout;
        CPoint grid, cellSize, imageSize;
    } cases[] = {
        {"a column as wide as the frame",
         {.count = 5, .cellSize = {0, 20}, .options = kCellSheet_OneDimension},
         {1, 5},
         {100, 20},
         {100, 100}},
        {"a column wider than the frame",
         {.count = 5, .cellSize = {150, 20}, .options = kCellSheet_OneDimension},
         {1, 5},
         {150, 20},
         {150, 100}},
        // (100 + 5) / (30 + 5) columns, and the last row part filled.
        {"a grid", {.count = 7, .cellSize = {30, 10}, .spacing = {5, 2}}, {3, 3}, {30, 10}, {100, 34}},
        {"a grid in rows",
         {.count = 7, .cellSize = {10, 30}, .spacing = {2, 5}, .options = kCellSheet_FlowRight},
         {3, 3},
         {10, 30},
         {34, 100}},
        // The 10 pixels left over are shared out, and the remainder dropped.
        {"cells that fill the frame",
         {.count = 3, .cellSize = {30, 10}, .options = kCellSheet_FillEmpty},
         {3, 1},
         {33, 10},
         {99, 10}},
        {"margins",
         {.count = 4, .cellSize = {20, 10}, .frameSize = {.left = 10, .right = 10}},
         {4, 1},
         {20, 10},
         {100, 10}},
    };
    Open("CCellSheet(view_id: 'cells', width: 100, height: 100);");
    CCellSheet& sheet = Find<CCellSheet>("cells");
    // One sheet takes the layouts in turn, so nothing of the layout before may linger.
    for (const auto& c : cases) {
        sheet.SetCellLayout(c.layout);
        EXPECT_EQ(sheet.GetGrid(), c.grid) << c.what;
        EXPECT_EQ(sheet.GetCellSize(), c.cellSize) << c.what;
        EXPECT_EQ(sheet.GetImage().Size(), c.imageSize) << c.what;
    }
}

TEST_F(ListBoxTest, APointInTheGapBetweenCellsBelongsToTheNearerOne)
{
    Open("CCellSheet(view_id: 'cells', width: 100, height: 100);");
    CCellSheet& sheet = Find<CCellSheet>("cells");
    // Seven columns fit, of which three have cells.
    sheet.SetCellLayout({.count = 3, .cellSize = {10, 10}, .spacing = {4, 0}});
    // (100 + 4) / (10 + 4) gives 7 whole columns. The cells start at 0, 14 and 28, so the gap from
    // 10 to 14 is split at 12, and the next one at 26. At 40 a fourth cell would begin, but there
    // are only three.
    ASSERT_EQ(sheet.GetGrid(), (CPoint{7, 1}));
    const CPoint origin = sheet.GetImage().TopLeft();
    const struct {
        int32_t x;
        std::optional<int32_t> cell;
    } cases[] = {{0, 0}, {11, 0}, {12, 1}, {25, 1}, {26, 2}, {39, 2}, {40, std::nullopt}, {-3, 0}, {-5, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(sheet.FindCellAtPoint(origin + CPoint{c.x, 5}), c.cell) << "x = " << c.x;
    // The rectangle covers x = 11 and 12, one pixel on each side of the split, so it touches cells
    // 0 and 1. The right and bottom of the result are exclusive.
    EXPECT_EQ(sheet.GetCellsInRect(CRect::At(origin + CPoint{11, 0}, {2, 10})), (CRect{0, 0, 2, 1}));
}

} // namespace
} // namespace Orvalo
