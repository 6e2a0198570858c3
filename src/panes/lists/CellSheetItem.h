// The object behind one cell of a cell sheet. It measures and draws the cell, and takes the mouse on it; whatever a
// subclass does not override is done as the sheet does it for a cell without an item.
#pragma once

#include "panes/lists/ItemSheet.h"

namespace Orvalo {

class CCellSheet;

// A cell that is to be drawn. The frame is its rectangle with the spacing around it.
struct CellPlace {
    int32_t index;
    CRect rect;
    CRect frame;
};

// What the cells leave for the sheet to paint: the extra region, the gaps, and last whatever else remains.
struct CellRegions {
    CRegion remaining;
    CRegion gap{};
    CRegion extra{};

    void MarkDrawn(const CellPlace& cell)
    {
        gap |= cell.frame;
        remaining -= cell.rect;
    }
};

// A cell under the mouse, and the mouse's place from its top-left corner.
struct CellHit {
    int32_t index;
    CPoint point;
};

class CCellSheetItem : public CSheetItem {
public:
    explicit CCellSheetItem(CCellSheet& sheet) : mSheet(sheet) {}
    ~CCellSheetItem() override;

    CCellSheet& GetSheet() const { return mSheet; }

    // The item is measured when its size is first needed.
    CPoint GetSize() const;
    void InvalidateSize() { mSize.reset(); }
    void EnsureSize() const;
    void Remeasure();

    void Invalidate(bool now = false);
    // An override ends with `regions.MarkDrawn(cell)`.
    virtual void Draw(CSystemPort& port, const CellPlace& cell, CellRegions& regions);

    // The part of the cell that the mouse hovers over, if any does react to it.
    virtual std::optional<int32_t> HitTestPart(const CellHit& hit);
    virtual ContextMenuOffer GetContextMenu(const CellHit& hit, KeyModifiers modifiers);
    virtual void AdjustCursor(const InputEvent& event, const CellHit& hit);
    virtual void AdjustContextCursor(const InputEvent& event, const CellHit& hit);
    virtual void Click(const MouseEvent& event, const CellHit& hit);
    virtual void ContextClick(const MouseEvent& event, const CellHit& hit);
    virtual bool MultiClick(const MouseEvent& event, uint32_t count, const CellHit& hit);

protected:
    // `available` is the sheet's frame less its margins.
    virtual CPoint MeasureContent(CPoint available) const;

private:
    CCellSheet& mSheet;
    mutable std::optional<CPoint> mSize;
};

} // namespace Orvalo
