// The grid that holds the buttons of a tool palette, with a divider along one side if that is asked for.
#pragma once

#include "controls/frames/GridPane.h"

namespace Orvalo {

enum ToolFrame : uint32_t {
    kToolFrame_Normal,
    kToolFrame_LDiv,
    kToolFrame_TDiv,
    kToolFrame_RDiv,
    kToolFrame_BDiv,
};

class CToolGrid : public CGridPane {
public:
    CToolGrid(CView& supervisor, const UlaLayoutRecord& record);

    static void RegisterConstants(UlaLayoutRecord& record);
    static void PrepareLayout(CContext&, UlaLayoutRecord& record);

    void DrawContent(const CDrawRequest& request) override;

private:
    ToolFrame mToolFrame;
};

} // namespace Orvalo
