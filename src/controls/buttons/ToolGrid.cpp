/*
 * Lays out a grid of tool cells and draws a divider along one side. GetDivider is the one source
 * for both: its insets go into the grid's setup and its kind into the drawing, so the line has its
 * room. PrepareLayout takes the default size from the same setup that the constructor uses.
 */
#include "controls/buttons/ToolGrid.h"

#include "graphics/skin/FrameGraphic.h"
#include "layout/LayoutConstants.h"
#include "layout/NamedAttributes.h"

namespace Orvalo {
namespace {

struct Divider {
    FrameKind kind = kFrameEmpty;
    CInsets frameSizes{};
};

// The insets run left, top, right, bottom. The divider's side takes 4 at the left or top and 3 at
// the right or bottom, the opposite side 0, and the other two 1 each.
Divider GetDivider(ToolFrame frame)
{
    switch (frame) {
    case kToolFrame_LDiv:
        return {kDividerLeft, {4, 1, 0, 1}};
    case kToolFrame_TDiv:
        return {kDividerTop, {1, 4, 1, 0}};
    case kToolFrame_RDiv:
        return {kDividerRight, {0, 1, 3, 1}};
    case kToolFrame_BDiv:
        return {kDividerBottom, {1, 0, 1, 3}};
    default:
        return {};
    }
}

// A record that gives no cell count gets a single cell.
GridSetup ReadToolGridSetup(const UlaLayoutRecord& record)
{
    return {
        .cellCount = ReadCellCountAttributes(record, {1, 1}),
        .cellSize = {25, 21},
        .cellSpacing = {1, 1},
        .frameSizes = GetDivider(ReadToolFrameAttribute(record, kToolFrame_Normal)).frameSizes,
    };
}

} // namespace

// The base class is built before mToolFrame, so the frame attribute is read once for the setup and
// again for the member.
CToolGrid::CToolGrid(CView& supervisor, const UlaLayoutRecord& record)
    : CGridPane(supervisor, ReadPaneSetup(supervisor, record), ReadToolGridSetup(record)),
      mToolFrame(ReadToolFrameAttribute(record, kToolFrame_Normal))
{
}

void CToolGrid::RegisterConstants(UlaLayoutRecord& record)
{
    DefineLayoutConstants(record, {
                                      ORVALO_LAYOUT_CONSTANT(kToolFrame_Normal),
                                      ORVALO_LAYOUT_CONSTANT(kToolFrame_LDiv),
                                      ORVALO_LAYOUT_CONSTANT(kToolFrame_TDiv),
                                      ORVALO_LAYOUT_CONSTANT(kToolFrame_RDiv),
                                      ORVALO_LAYOUT_CONSTANT(kToolFrame_BDiv),
                                  });
}

void CToolGrid::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    SetDefaultSize(record, ReadToolGridSetup(record).GetTotalSize());
}

void CToolGrid::DrawContent(const CDrawRequest& request)
{
    const CFrameGraphic divider(GetImage(), GetDivider(mToolFrame).kind);
    request.port.DrawGraphicObject(divider);
    // The background is drawn only where the request meets the interior; a redraw that touches the
    // divider alone stops here.
    if (const CRegion interior = request.region & divider.GetInteriorRect(); !interior.IsEmpty())
        DrawSupervisorBehind({request, interior});
}

} // namespace Orvalo
