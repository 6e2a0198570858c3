// A pane of equal cells. A child whose "frame_interior" is a number gets that cell, counted row by row.
#pragma once

#include "views/tree/Pane.h"

namespace Orvalo {

struct GridSetup {
    CPoint cellCount{1, 1};
    CPoint cellSize{1, 1};
    CPoint cellSpacing{};
    CInsets frameSizes{};

    CPoint GetTotalSize() const;
};

class CGridPane : public CPane {
public:
    CGridPane(CView& supervisor, const PaneSetup& setup, const GridSetup& grid);
    CGridPane(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext&, UlaLayoutRecord& record);

    CRect GetCellRect(int32_t column, int32_t row) const;
    CRect GetContentArea(InteriorKind cell) const override;

private:
    GridSetup mGrid;
};

} // namespace Orvalo
