// The rows of a tree list sheet. A slot is one line; a node is a line with children below it, which it makes only when
// they are first needed; the root is the invisible node at the top, which the sheet owns. Each node owns its children.
//
// An application derives its rows from `CListSheetSlot` or `CListSheetNode`: it measures them in `MeasureContent`,
// draws them in `Draw` (where the depth tells how far to indent), and a node makes its children in `CreateChildren`
// with `AppendChild(..., false)`. Children are numbered from 0.
#pragma once

#include "controls/menus/MenuOpening.h"
#include "panes/lists/ItemSheet.h"

#include <memory>
#include <vector>

namespace Orvalo {

class CListSheet;
class CListSheetNode;
class CListSheetRoot;

// The rows that are being drawn, and what they leave of the area for the sheet to paint.
struct RowDrawing {
    CSystemPort& port;
    CRegion remaining;
    int32_t top;
    int32_t bottom;
};

class CListSheetSlot : public CSheetItem {
public:
    CListSheetSlot() = default;
    ~CListSheetSlot() override = default;

    virtual const CListSheetNode* AsNode() const { return nullptr; }
    virtual CListSheetNode* AsNode() { return nullptr; }
    virtual const CListSheetRoot* AsRoot() const { return nullptr; }
    virtual CListSheetRoot* AsRoot() { return nullptr; }

    // Both are null while the row is in no sheet.
    CListSheetNode* GetParent() const { return mParent; }
    virtual CListSheet* GetSheet() const;
    virtual CListSheetRoot* GetRoot();
    // This row, or one below it.
    bool IsOrContains(const CListSheetSlot* row) const;

    // The neighbours in the order of the lines. With `descend`, an open node leads into its children; with `toParent`
    // the first child leads back to its parent; with `ascend` the last child leads on after its parent.
    CListSheetSlot* GetPreviousRow(bool descend, bool toParent) const;
    virtual CListSheetSlot* GetNextRow(bool descend, bool ascend) const;

    // Sizes. The row's own is measured when it is first needed; the full size adds the open children.
    void InvalidateRowSize();
    // Answers whether the size changed.
    bool EnsureRowSize();
    CPoint GetRowSize();
    virtual CPoint GetChildrenSize() { return {}; }
    virtual CPoint GetFullSize();

    // Places, in the sheet's coordinates. They are known only while every parent above the row is open.
    virtual std::optional<int32_t> GetRowTop();
    std::optional<CRect> GetRowRect();
    std::optional<CRect> GetFullRect();
    virtual bool IsShown() const;
    // Opens the nodes above the row.
    void RevealInTree();
    void InvalidateRow(bool now = false);

    // The background. An override paints the row within `rect`, indented by the depth.
    virtual void Draw(CSystemPort& port, const CRect& rect, int32_t depth);
    virtual void DrawRows(RowDrawing& drawing, int32_t y, int32_t depth);
    // The row under the point, whose y is in the sheet's coordinates; `top` is where the row starts, and afterwards
    // where the row found starts.
    virtual CListSheetSlot* HitTest(CPoint point, int32_t& top);

    // The mouse. Points are relative to the left of the sheet's image and to the top of the row.
    virtual std::optional<int32_t> HitTestPart(CPoint) { return 0; }
    virtual ContextMenuOffer GetContextMenu(KeyModifiers modifiers);
    virtual MenuAnchor GetPopupPosition(CPoint point);
    virtual void AdjustCursor(const InputEvent& event);
    virtual void AdjustContextCursor(const InputEvent& event);
    virtual void Click(const MouseEvent& event, CPoint point);
    virtual void ContextClick(const MouseEvent& event, CPoint point);
    virtual bool MultiClick(const MouseEvent& event, uint32_t count, CPoint point);

protected:
    virtual CPoint MeasureContent() = 0;

private:
    friend class CListSheetNode;

    CListSheetNode* mParent = nullptr;
    bool mRowSizeValid = false;
    uint16_t mRowWidth = 0;
    uint16_t mRowHeight = 0;
};

class CListSheetNode : public CListSheetSlot {
public:
    ~CListSheetNode() override;

    const CListSheetNode* AsNode() const override { return this; }
    CListSheetNode* AsNode() override { return this; }

    void SetSelected(bool selected) override;
    // Whether selecting the node selects everything below it.
    virtual bool SelectsChildren() const { return false; }

    // Opening and closing. A node without children never counts as open.
    bool IsExpanded() const { return mExpanded; }
    void SetExpanded(bool expanded);

    // Children exist only once they are loaded; a stale node makes them anew when next asked.
    bool AreChildrenLoaded() const { return mChildrenLoaded; }
    void MarkChildrenStale();
    // Answers whether it loaded them now.
    bool LoadChildren();
    bool ReloadChildren();
    void UnloadChildren();
    // Loads the children of every node below, or of every open one; answers whether any loaded.
    bool LoadAll();
    bool LoadExpanded();

    bool HasChildren() const { return !mChildren.empty(); }
    int32_t GetChildCount() const { return static_cast<int32_t>(mChildren.size()); }
    CListSheetSlot& GetChild(int32_t index) const { return *mChildren.at(index); }
    // 0, too, when it is no child.
    int32_t IndexOfChild(const CListSheetSlot* row) const;

    // These load the children first. With `update` the sheet lays itself out again, and with `now` redraws at once.
    CListSheetSlot& InsertChild(std::unique_ptr<CListSheetSlot> row, int32_t index, bool update = true,
                                bool now = false);
    CListSheetSlot& AppendChild(std::unique_ptr<CListSheetSlot> row, bool update = true, bool now = false);
    CListSheetSlot& PrependChild(std::unique_ptr<CListSheetSlot> row, bool update = true, bool now = false);
    void MoveChild(const CListSheetSlot& row, int32_t index, bool update = true, bool now = false);
    // A removed row is deleted, and the sheet forgets it and everything below it.
    void RemoveChild(const CListSheetSlot& row, bool update = true, bool now = false);
    void RemoveChildAt(int32_t index, bool update = true, bool now = false);
    void RemoveAllChildren(bool update = true, bool now = false);

    CPoint GetChildrenSize() override;
    CPoint GetFullSize() override;
    CListSheetSlot* GetNextRow(bool descend, bool ascend) const override;

    virtual std::optional<int32_t> GetChildrenTop();
    std::optional<int32_t> GetChildTop(const CListSheetSlot& row);
    std::optional<CRect> GetChildrenRect();
    virtual void InvalidateParentLayout();
    void InvalidateSubtreeSize();
    // Answers whether the size changed.
    bool EnsureSubtreeSize();
    void InvalidateFull(bool now = false);

    void DrawRows(RowDrawing& drawing, int32_t y, int32_t depth) override;
    void DrawChildren(RowDrawing& drawing, int32_t y, int32_t depth);
    CListSheetSlot* HitTest(CPoint point, int32_t& top) override;
    CListSheetSlot* HitTestChildren(CPoint point, int32_t& top);

protected:
    // Makes the children, with `AppendChild(..., false)`.
    virtual void CreateChildren() {}
    void DeleteChildren();
    CPoint MeasureChildren();

    virtual bool CanExpand() { return HasChildren(); }
    virtual void OnExpanded() {}
    virtual bool CanCollapse() { return true; }
    virtual void OnCollapsed() {}

private:
    std::vector<std::unique_ptr<CListSheetSlot>> mChildren;
    bool mSubtreeSizeValid = false;
    bool mChildrenLoaded = false;
    bool mExpanded = false;
    CPoint mSubtreeSize;
};

class CListSheetRoot : public CListSheetNode {
public:
    explicit CListSheetRoot(CListSheet& sheet) : mSheet(sheet) {}

    const CListSheetRoot* AsRoot() const override { return this; }
    CListSheetRoot* AsRoot() override { return this; }

    CListSheet* GetSheet() const override { return &mSheet; }
    CListSheetRoot* GetRoot() override { return this; }
    std::optional<int32_t> GetRowTop() override { return GetChildrenTop(); }
    bool IsShown() const override { return true; }
    std::optional<int32_t> GetChildrenTop() override;
    void InvalidateParentLayout() override;

protected:
    void CreateChildren() override;
    CPoint MeasureContent() override { return {}; }

private:
    CListSheet& mSheet;
};

} // namespace Orvalo
