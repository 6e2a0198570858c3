/*
 * Opens a profile list of a fixed size, fills it with made-up search entries and judges the
 * drawing by the pixels of a screenshot. The tests compare rows or areas with each other rather
 * than with stored pictures, so they depend on no particular colour. Each change to the list is
 * followed by Settle before the next look.
 */
#include "dialog/profiles/LensProfileList.h"

#include "dialog/DialogBuilders.h"
#include "panes/PaneTest.h"

namespace Project {
namespace {

using namespace Orvalo;
using namespace Testing;

struct Row {
    bool local;
    uint8_t rating;
};

// The entry holds pointers into the two local strings and the parameter, which end with this
// function. Nothing may follow those pointers after the return.
TLensRepresent EntryFor(const Row& row, std::string camera = "T1")
{
    std::string make = "Corvane", lens = "20-60mm";
    Tavenir::ProfileSearchEntry result{};
    result.make = make.data();
    result.model = camera.data();
    result.lens = lens.data();
    result.local = row.local;
    result.alert = 1;
    result.rating = row.rating;
    return TLensRepresent(result);
}

class LensProfileList : public PaneTest {
protected:
    LensProfileList() { RegisterDialogBuilders(); }

    PLensProfileList& OpenList()
    {
        // The tests' figures rest on this size: 80 is half the height, and 90 to the right of a
        // row's centre is near its end.
        Open("PLensProfileList(view_id: 'profiles', width: 200, height: 160, text_font: kFont_UISmall);");
        return Find<PLensProfileList>("profiles");
    }

    // Where there is anything but the list's background, row by row.
    static std::vector<bool> RowsWithInk(const Screenshot& look)
    {
        // The bottom left pixel stands for the background, so no row or message may reach that
        // corner.
        const uint32_t background = look.At({0, look.Size().y - 1});
        std::vector<bool> rows(look.Size().y);
        for (int32_t y = 0; y < look.Size().y; ++y) {
            for (int32_t x = 0; x < look.Size().x; ++x)
                rows[y] = rows[y] || look.At({x, y}) != background;
        }
        return rows;
    }
};

TEST_F(LensProfileList, SaysWhenNothingMatchesUntilARowComes)
{
    PLensProfileList& list = OpenList();
    Settle();
    const std::vector<bool> empty = RowsWithInk(Look(list));
    const auto first = std::ranges::find(empty, true) - empty.begin();
    // Counted from the back, the last inked row i lies i + 1 before rend, hence the 1 taken off.
    // With ink from 74 to 85 the middle is 79.5, within the 2 allowed. Without ink, first equals
    // the height and the assertion below stops the test.
    const auto last = empty.rend() - std::ranges::find(empty | std::views::reverse, true) - 1;
    ASSERT_LT(first, std::ssize(empty)) << "no message";
    EXPECT_NEAR((first + last) / 2.0, 80, 2) << "the message in the middle";

    list.ShowEntries({EntryFor({.local = true, .rating = 0})});
    Settle();
    const std::vector<bool> oneRow = RowsWithInk(Look(list));
    // One entry fills the top 36 pixel rows, so ink further down could only be left over from the
    // message.
    EXPECT_TRUE(std::ranges::count(oneRow | std::views::take(36), true));
    EXPECT_FALSE(std::ranges::count(oneRow | std::views::drop(36), true)) << "the message is gone";
}

TEST_F(LensProfileList, RowsAreThirtySixPixelsAndOnlyOnlineOnesShowTheirStars)
{
    PLensProfileList& list = OpenList();
    // Within each pair only the rating differs, and the texts are the same throughout, so a
    // difference between the crops comes from the rating. Four rows of 36 take 144 of the 160
    // pixels.
    const Row rows[] = {{.local = true, .rating = 3},
                        {.local = true, .rating = 0},
                        {.local = false, .rating = 3},
                        {.local = false, .rating = 0}};
    std::vector<TLensRepresent> entries;
    for (const Row& row : rows)
        entries.push_back(EntryFor(row));
    list.ShowEntries(entries);
    Settle();

    const Screenshot look = Look(list);
    const auto iconsOfRow = [&](int32_t index) {
        const CRect row = list.GetCellRect(index);
        EXPECT_EQ(row.Height(), 36) << "row " << index;
        return look.Cropped({row.left, row.top, row.left + 24, row.bottom - 1});
    };
    EXPECT_EQ(iconsOfRow(0), iconsOfRow(1)) << "a local profile shows no stars";
    EXPECT_NE(iconsOfRow(2), iconsOfRow(3)) << "an online one shows its rating";
}

TEST_F(LensProfileList, ASelectedRowIsHighlightedOnlyWhileTheListIsActive)
{
    PLensProfileList& list = OpenList();
    // Two equal entries, so that only the selection can tell the rows apart.
    list.ShowEntries({EntryFor({.local = true, .rating = 0}), EntryFor({.local = true, .rating = 0})});
    list.SelectCell(0);
    Settle();
    // Beyond the texts, at the right end of each row.
    const auto backgrounds = [&] {
        const Screenshot look = Look(list);
        const auto at = [&](int32_t row) { return look.At(list.GetCellRect(row).Center() + CPoint{90, 0}); };
        return std::pair(at(0), at(1));
    };

    const auto [selected, plain] = backgrounds();
    EXPECT_NE(selected, plain);

    list.SetActive(false);
    // Asks for the redraw outright, so the next look does not depend on SetActive doing so.
    list.InvalidateVisible();
    Settle();
    const auto [inactive, stillPlain] = backgrounds();
    // Both comparisons are needed: the rows must look alike, and like the plain one before, so the
    // highlight has gone rather than spread.
    EXPECT_EQ(inactive, stillPlain);
    EXPECT_EQ(stillPlain, plain);
}

TEST_F(LensProfileList, ShortensATextTooLongForItsRow)
{
    PLensProfileList& list = OpenList();
    std::string camera;
    // Makes 200 characters, more than one for each pixel of the list's width.
    for (int word = 0; word < 40; ++word)
        camera += "Wide ";
    list.ShowEntries({EntryFor({.local = true, .rating = 0}, camera)});
    Settle();

    const Screenshot look = Look(list);
    const CRect row = list.GetCellRect(0);
    // Taken inside the row, at its right end, where the last expectation allows no text.
    const uint32_t background = look.At({row.right - 1, row.top + 1});
    int32_t rightmostInk = row.left;
    for (int32_t y = row.top; y < row.bottom - 1; ++y) {
        for (int32_t x = row.left; x < row.right; ++x) {
            if (look.At({x, y}) != background)
                rightmostInk = std::max(rightmostInk, x);
        }
    }
    // For a row from 0 to 200, the last ink must lie from 161 to 197. A row without ink leaves
    // rightmostInk at the left edge and fails here.
    EXPECT_GT(rightmostInk, row.right - 40) << "the text reaches across the row";
    EXPECT_LT(rightmostInk, row.right - 2) << "and stops short of its end";
}

} // namespace
} // namespace Project
