/*
 * Runs an outline of files and folders, described by a map, through opening, selecting, hovering,
 * editing and removal. When a folder has to supply its children, it asks the Outline, which counts
 * the load and appends a row for each name in the map; tests read those counts to see what was
 * loaded and how often. Row sizes follow from the names and fixed constants, so that expected
 * rectangles and click points can be computed from line numbers. The "remove" command deletes the
 * very row that handles it, so what it does afterwards goes through the sheet alone.
 */
#include "panes/lists/ListSheet.h"
#include "controls/menus/MenuFixtures.h"
#include "graphics/skin/DrawTools.h"
#include "panes/PaneTest.h"

#include <map>

namespace Orvalo {
namespace {

using namespace Testing;

// What each folder holds; a name that ends in "/" is a folder. The sheet counts how often each was loaded.
using Contents = std::map<std::string, std::vector<std::string>>;

// Used both to measure rows and to find the point to click, so lines and rows stay in step.
constexpr int32_t kRowHeight = 18;
constexpr int32_t kIndent = 16;

// For example "photos/" has 7 characters and gets 8 * 7 + 24 = 80, which makes it the widest
// top-level row.
int32_t WidthOf(const std::string& name)
{
    return 8 * static_cast<int32_t>(name.size()) + 24;
}

class Outline;
// Declared ahead because Named calls it, while its body needs the complete Outline.
void OnRemoved(CListSheet& sheet);

// What files and folders share: a name, and the look of a line.
template <typename Base>
class Named : public Base {
public:
    explicit Named(std::string name) : mName(std::move(name)) {}

    const std::string& GetName() const { return mName; }

protected:
    CPoint MeasureContent() override { return {WidthOf(mName), kRowHeight}; }

    // Fills the whole rectangle first, which carries the selection colour beyond the name. At
    // depth 2 in a rectangle that starts at 0, the sign is drawn at 36 and the name at 48. Files
    // leave the room for the sign empty, so names at one depth line up.
    void Draw(CSystemPort& port, const CRect& rect, int32_t depth) override
    {
        CDrawTools& tools = GetDrawTools();
        port.FillRectWith(rect, this->IsSelected() ? tools.GetSelectionFill() : tools.GetWhiteFill());
        CFont font = this->GetSheet()->GetFont();
        if (this->IsSelected())
            font.SetColor(tools.GetSelectionTextColor());
        const int32_t left = rect.left + depth * kIndent;
        if (const CListSheetNode* node = this->AsNode())
            port.DrawTextAtWithFont(node->IsExpanded() ? "-" : "+", {left + 4, rect.Center().y}, font, kAlign_Left,
                                    TextAnchor::kCellMiddle);
        port.DrawTextAtWithFont(CString(mName.c_str()), {left + kIndent, rect.Center().y}, font, kAlign_Left,
                                TextAnchor::kCellMiddle);
    }

    // "remove" takes away the top-level row above this one, with everything in it.
    bool DoCommand(const CCommandMessage& message) override
    {
        // Other commands are turned down, so that they can be handled elsewhere.
        if (message.GetCode() != Command("remove"))
            return false;
        // Climbs until the parent is the root: from "june" by way of "2025/" to "photos/". The row
        // must be in a tree, since the parent is used unchecked.
        CListSheetSlot* top = this;
        while (!top->GetParent()->AsRoot())
            top = top->GetParent();
        // Fetched before the removal, which destroys this row. After it, neither members nor
        // GetSheet() may be used.
        CListSheet& sheet = *this->GetSheet();
        top->GetParent()->RemoveChild(*top);
        // This row is gone by now.
        OnRemoved(sheet);
        return true;
    }

private:
    std::string mName;
};

std::unique_ptr<CListSheetSlot> MakeRow(const std::string& name, Outline& outline);

class File : public Named<CListSheetSlot> {
public:
    using Named::Named;
};

class Folder : public Named<CListSheetNode> {
public:
    Folder(std::string name, Outline& outline) : Named(std::move(name)), mOutline(outline) {}

protected:
    void CreateChildren() override;

private:
    // The outline has to outlive its folders, as they come back to it for their children.
    Outline& mOutline;
};

// A sheet that builds its rows from names and records what happens to it. The data is public, so
// that tests can read it directly.
class Outline : public CListSheet {
public:
    // Keeps its own copy of the contents, so later changes to the caller's map have no effect
    // here.
    Outline(CView& supervisor, const PaneSetup& setup, const Contents& contents)
        : CListSheet(supervisor, setup), contents(contents)
    {
    }

    // Works for the root, under the empty name, as well as for folders. Each folder needs an entry
    // in the map, even one without children, because at() throws when the name is missing.
    void Fill(CListSheetNode& node, const std::string& name)
    {
        ++loads[name];
        for (const std::string& child : contents.at(name))
            node.AppendChild(MakeRow(child, *this), false);
    }

    // Among the rows that exist.
    CListSheetSlot* Row(const std::string& name) { return Search(GetRoot(), name); }
    // The name must belong to a folder that exists already, since neither the search nor AsNode()
    // is checked.
    CListSheetNode& Node(const std::string& name) { return *Row(name)->AsNode(); }

    std::string SelectedName() const { return NameOf(GetSelectedRow()); }

    // Files and folders are built on different instances of Named and so share no base with a
    // name, which is why both are tried. A null row fails both casts and gives an empty string.
    static std::string NameOf(const CListSheetSlot* row)
    {
        if (const auto* file = dynamic_cast<const File*>(row))
            return file->GetName();
        if (const auto* folder = dynamic_cast<const Folder*>(row))
            return folder->GetName();
        return "";
    }

    Contents contents;
    // Reading a missing name with [] adds it with a count of 0, so the map can only be compared as
    // a whole before such reads.
    std::map<std::string, int> loads;
    int selectionChanges = 0;
    // Empty until a removal has run. After that it holds the context row seen then, which may
    // itself be null.
    std::optional<const CListSheetSlot*> contextAfterRemoval;

protected:
    void FillRoot(CListSheetRoot& root) override { Fill(root, ""); }
    void OnSelectionChanged(bool) override { ++selectionChanges; }

private:
    // Searches depth first and returns the first match. Rows in a closed folder are found too,
    // provided that they are loaded.
    static CListSheetSlot* Search(CListSheetNode& node, const std::string& name)
    {
        for (int32_t index = 0; index < node.GetChildCount(); ++index) {
            CListSheetSlot& child = node.GetChild(index);
            if (NameOf(&child) == name)
                return &child;
            CListSheetNode* folder = child.AsNode();
            // Passes over folders that are not loaded, so that looking for a name does not disturb
            // the counts.
            if (CListSheetSlot* found = folder && folder->AreChildrenLoaded() ? Search(*folder, name) : nullptr)
                return found;
        }
        return nullptr;
    }
};

void OnRemoved(CListSheet& sheet)
{
    // The cast holds because the rows in these tests live only in an Outline.
    static_cast<Outline&>(sheet).contextAfterRemoval = sheet.GetContextRow();
}

void Folder::CreateChildren()
{
    // The folder's name, slash included, is its key in the contents.
    mOutline.Fill(*this, GetName());
}

std::unique_ptr<CListSheetSlot> MakeRow(const std::string& name, Outline& outline)
{
    // The slash is what decides the type, so a folder listed without one would become a file that
    // cannot open.
    if (name.ends_with('/'))
        return std::make_unique<Folder>(name, outline);
    return std::make_unique<File>(name);
}

struct ListSheet : PaneTest {
    ListSheet()
    {
        Open("CPane(view_id: 'place', width: 200, height: 150, view_target: true);");
        tree = &Find("place").AddChild<Outline>(PaneSetup{.frame = {0, 0, 200, 150},
                                                          .options = kView_Target | kView_Bullseye | kView_ContextClick,
                                                          .binding = kBind_Scrollable | kBind_LimitTopLeft,
                                                          .id = CObjID::ConstructViewId("test/tree")},
                                                contents);
        // The sheet is added by code after Open has returned, so the fixture prepares it and makes
        // it the target itself.
        tree->Prepare();
        EXPECT_TRUE(tree->BecomeTarget());
        Settle();
    }

    // The middle of the line, counted from 0 at the top.
    CPoint Line(int32_t line) const { return {30, line * kRowHeight + kRowHeight / 2}; }
    void ClickLine(int32_t line) { ClickAt(*tree, Line(line)); }
    void DoubleClickLine(int32_t line) { DoubleClickAt(*tree, Line(line)); }

    // Three rows at the top, two in "photos/" and two in "2025/" make 7 lines when those folders
    // are open.
    Contents contents{
        {"", {"photos/", "notes", "empty/"}},
        {"photos/", {"2025/", "beach"}},
        {"2025/", {"june", "july"}},
        {"empty/", {}},
    };
    Outline* tree = nullptr;
};

TEST_F(ListSheet, IsAsLargeAsItsShownRows)
{
    EXPECT_EQ(tree->GetImage(), (CRect{0, 0, WidthOf("photos/"), 3 * kRowHeight}));
    // Just the root has been loaded, as no folder has been opened yet.
    EXPECT_EQ(tree->loads, (std::map<std::string, int>{{"", 1}}));

    tree->SetNodeExpanded(tree->Node("photos/"), true);
    EXPECT_EQ(tree->GetImage().Height(), 5 * kRowHeight);
    tree->SetNodeExpanded(tree->Node("2025/"), true);
    EXPECT_EQ(tree->GetImage().Height(), 7 * kRowHeight);
    // "july" is the fourth line, after "photos/", "2025/" and "june". Its rectangle spans the 200
    // of the sheet, although the image is narrower.
    EXPECT_EQ(tree->Row("july")->GetRowRect(), (CRect{0, 3 * kRowHeight, 200, 4 * kRowHeight}));
    tree->SetNodeExpanded(tree->Node("photos/"), false);
    EXPECT_EQ(tree->GetImage().Height(), 3 * kRowHeight);
    // Its own folder is still open, but a closed folder further up is enough to leave it without a
    // place.
    EXPECT_EQ(tree->Row("july")->GetRowRect(), std::nullopt);
}

TEST_F(ListSheet, LoadsAFoldersChildrenWhenItFirstOpens)
{
    DoubleClickLine(0);
    EXPECT_TRUE(tree->Node("photos/").IsExpanded());
    EXPECT_EQ(tree->loads["photos/"], 1);
    EXPECT_EQ(tree->loads["2025/"], 0);
    EXPECT_EQ(tree->SelectedName(), "photos/");

    DoubleClickLine(0);
    EXPECT_FALSE(tree->Node("photos/").IsExpanded());
    DoubleClickLine(0);
    EXPECT_TRUE(tree->Node("photos/").IsExpanded());
    // Closing keeps the children, so opening again does not load them a second time.
    EXPECT_EQ(tree->loads["photos/"], 1);

    // Lines: photos/, 2025/, beach, notes, empty/.
    const int32_t heightBefore = tree->GetImage().Height();
    DoubleClickLine(2);
    EXPECT_EQ(tree->SelectedName(), "beach");
    DoubleClickLine(4);
    EXPECT_EQ(tree->loads["empty/"], 1);
    // The folder had to be loaded to find out that it is empty, and with nothing to show it stays
    // closed.
    EXPECT_FALSE(tree->Node("empty/").IsExpanded());
    EXPECT_EQ(tree->GetImage().Height(), heightBefore);
}

TEST_F(ListSheet, KeysWalkTheShownLinesAndOpenAndCloseNodes)
{
    // With nothing selected, Down begins at the first line.
    Press(VK_DOWN);
    EXPECT_EQ(tree->SelectedName(), "photos/");
    Press(VK_RIGHT, kCtrl);
    EXPECT_TRUE(tree->Node("photos/").IsExpanded());
    Press(VK_UP);
    EXPECT_EQ(tree->SelectedName(), "photos/");

    std::vector<std::string> walked;
    // Four steps reach the last line, and the fifth stays there.
    for (int step = 0; step < 5; ++step) {
        Press(VK_DOWN);
        walked.push_back(tree->SelectedName());
    }
    EXPECT_THAT(walked, testing::ElementsAre("2025/", "beach", "notes", "empty/", "empty/"));
    Press(VK_RIGHT, kCtrl);
    EXPECT_FALSE(tree->Node("empty/").IsExpanded());

    Press(VK_UP);
    Press(VK_UP);
    Press(VK_UP);
    EXPECT_EQ(tree->SelectedName(), "2025/");
    // "2025/" is closed already, and Ctrl+Left does not move on to its parent.
    Press(VK_LEFT, kCtrl);
    EXPECT_EQ(tree->SelectedName(), "2025/");
    Press(VK_UP);
    Press(VK_LEFT, kCtrl);
    EXPECT_FALSE(tree->Node("photos/").IsExpanded());

    // Three lines end at y = 54, so this point lies below them and clears the selection. Up then
    // begins at the last line.
    ClickAt(*tree, {30, 140});
    EXPECT_EQ(tree->GetSelectedRow(), nullptr);
    Press(VK_UP);
    EXPECT_EQ(tree->SelectedName(), "empty/");
}

TEST_F(ListSheet, DrawsTheSelectedLineAcrossTheSheet)
{
    ClickLine(1);
    const Screenshot shot = Look(*tree);
    // The mask drops the alpha byte, which the pixels of the screenshot are compared without.
    const uint32_t selection = GetDrawTools().GetSelectionFill().GetColor().argb & 0xFFFFFF;
    // At x = 190 there is no text, as the widest name ends long before, so this shows the fill
    // alone.
    EXPECT_EQ(shot.At({190, Line(1).y}), selection);
    EXPECT_EQ(shot.At({190, Line(0).y}), 0xFFFFFFu);
    EXPECT_EQ(shot.At({190, Line(5).y}), 0xFFFFFFu);
    EXPECT_EQ(tree->selectionChanges, 1);
}

TEST_F(ListSheet, ForgetsEverythingInARemovedSubtree)
{
    // The child has to exist before it can be shown. ShowRow then opens the folder above it and,
    // because of expand, "2025/" itself.
    tree->Node("photos/").LoadChildren();
    tree->ShowRow(tree->Node("photos/").GetChild(0), {.expand = true, .updateNow = true});
    // Lines: photos/, 2025/, june, july, beach, notes, empty/.
    ASSERT_EQ(tree->GetImage().Height(), 7 * kRowHeight);
    // Selected and hovered rows both lie two levels below the node that is removed, so the sheet
    // must let go of descendants as well as of the node itself.
    ClickLine(2);
    HoverAt(*tree, Line(3));
    ASSERT_EQ(tree->SelectedName(), "june");
    ASSERT_EQ(Outline::NameOf(tree->GetHoverRow()), "july");

    tree->GetRoot().RemoveChild(tree->Node("photos/"));
    EXPECT_EQ(tree->GetSelectedRow(), nullptr);
    EXPECT_EQ(tree->GetHoverRow(), nullptr);
    EXPECT_EQ(tree->GetImage().Height(), 2 * kRowHeight);

    // The keys and the mouse are tried again, to show that they work from the rows that are left.
    Press(VK_DOWN);
    EXPECT_EQ(tree->SelectedName(), "notes");
    HoverAt(*tree, Line(1));
    EXPECT_EQ(Outline::NameOf(tree->GetHoverRow()), "empty/");
}

TEST_F(ListSheet, SurvivesAContextCommandThatRemovesTheRowsParent)
{
    CMenu menu(CObjID::ConstructMenuId("test/menu/rows"));
    AddCommand(menu, "remove");
    tree->SetContextMenu(&menu);
    tree->SetNodeExpanded(tree->Node("photos/"), true);
    // Selects "beach", so that the removal takes both the selected row and the context row "2025/"
    // with "photos/".
    ClickLine(2);

    Play([&](Driver& user) {
        user.RightClick(At(*tree, Line(1)));
        EXPECT_EQ(user.OnUi([&] { return Outline::NameOf(tree->GetContextRow()); }), "2025/");
        user.ChooseMenuItem("remove");
    });
    Settle();
    // A value that holds null shows that the command ran, and that the sheet had let go of the row
    // before RemoveChild returned.
    EXPECT_EQ(tree->contextAfterRemoval, std::optional<const CListSheetSlot*>(nullptr));
    EXPECT_EQ(tree->GetContextRow(), nullptr);
    EXPECT_EQ(tree->GetSelectedRow(), nullptr);
    EXPECT_EQ(tree->Row("photos/"), nullptr);
    EXPECT_EQ(Outline::NameOf(&tree->GetRoot().GetChild(0)), "notes");
    ClickLine(0);
    EXPECT_EQ(tree->SelectedName(), "notes");
}

TEST_F(ListSheet, LoadsAndOpensWholeLevels)
{
    CListSheetRoot& root = tree->GetRoot();
    EXPECT_TRUE(root.LoadExpanded());
    EXPECT_EQ(tree->loads["photos/"], 1);
    EXPECT_EQ(tree->loads["2025/"], 0);
    EXPECT_TRUE(root.LoadAll());
    EXPECT_EQ(tree->loads["2025/"], 1);
    // False, because there was nothing left to load.
    EXPECT_FALSE(root.LoadAll());

    // Opens the direct children only. "2025/" lies one level deeper and stays closed, and "empty/"
    // has nothing to show.
    tree->SetChildrenExpanded(root, true);
    EXPECT_TRUE(tree->Node("photos/").IsExpanded());
    EXPECT_FALSE(tree->Node("empty/").IsExpanded());
    EXPECT_FALSE(tree->Node("2025/").IsExpanded());
    EXPECT_EQ(tree->GetImage().Height(), 5 * kRowHeight);

    CListSheetNode& photos = tree->Node("photos/");
    // A row in a closed folder can be selected, and unloading the folder above must still clear
    // it.
    tree->SetSelectedRow(tree->Row("july"));
    photos.UnloadChildren();
    EXPECT_FALSE(photos.AreChildrenLoaded());
    EXPECT_EQ(tree->GetSelectedRow(), nullptr);
    // "photos/" is still open, so the layout has to load its children again, which brings the
    // count to 2.
    tree->UpdateLayout();
    EXPECT_EQ(tree->GetImage().Height(), 5 * kRowHeight);
    EXPECT_EQ(tree->loads["photos/"], 2);

    tree->SetChildrenExpanded(root, false);
    EXPECT_EQ(tree->GetImage().Height(), 3 * kRowHeight);
}

TEST_F(ListSheet, EditsTheTreeInPlace)
{
    CListSheetRoot& root = tree->GetRoot();
    CListSheetSlot& notes = *tree->Row("notes");
    EXPECT_EQ(root.IndexOfChild(&notes), 1);
    const File stray("stray");
    EXPECT_EQ(root.IndexOfChild(&stray), 0);

    root.MoveChild(notes, root.GetChildCount());
    EXPECT_EQ(root.IndexOfChild(&notes), 1);
    root.MoveChild(notes, 0);
    EXPECT_EQ(root.IndexOfChild(&notes), 0);
    // The row has its new place without a call to UpdateLayout.
    EXPECT_EQ(notes.GetRowRect(), (CRect{0, 0, 200, kRowHeight}));

    // A selection that is hidden stays, until its folder is loaded again.
    CListSheetNode& photos = tree->Node("photos/");
    photos.LoadChildren();
    // Selecting a row this way opens the folder that holds it, although expand is not asked for.
    tree->ShowRow(photos.GetChild(1), {.select = true});
    EXPECT_TRUE(photos.IsExpanded());
    tree->SetNodeExpanded(photos, false);
    EXPECT_EQ(tree->SelectedName(), "beach");
    // The rows are made anew even while the folder is closed, so the old selection has nothing
    // left to refer to.
    tree->ReloadNode(photos);
    EXPECT_EQ(tree->GetSelectedRow(), nullptr);
    EXPECT_EQ(tree->loads["photos/"], 2);

    root.RemoveAllChildren();
    EXPECT_EQ(tree->GetImage(), (CRect{0, 0, 0, 0}));
    EXPECT_EQ(tree->FindRowAt({10, 5}), std::nullopt);
}

} // namespace
} // namespace Orvalo
