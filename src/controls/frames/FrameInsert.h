// Holds what sits on a frame pane's line, such as a group's title. It widens the frame pane's margin to make room for
// itself, and cuts the line away around its children.
#pragma once

#include "views/tree/Pane.h"

namespace Orvalo {

class CFrameInsert : public CPane {
public:
    struct Regions {
        CRegion outer; // where the frame pane shows through
        CRegion inner; // where its line is cut away
    };

    // The side is the one that the record aligns the insert with.
    CFrameInsert(CView& supervisor, const UlaLayoutRecord& record);

    virtual Regions GetInsertRegions() const;

    ViewBackground GetBackgroundFill() const override;
    void DrawContent(const CDrawRequest& request) override;

private:
    void DrawBehindSupervisor(const CDrawRequest& request);
};

} // namespace Orvalo
