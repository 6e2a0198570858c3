// A progress bar in a sunken frame.
#pragma once

#include "controls/progress/ProgressBar.h"

namespace Orvalo {

class CSystemProgress : public CProgressBar {
public:
    static constexpr CPoint kDefaultSize{100, 14};

    using CProgressBar::CProgressBar;

    static void PrepareLayout(CContext&, UlaLayoutRecord& record) { SetDefaultSize(record, kDefaultSize); }

    // Only the width can shrink, down to 16; the height stays at the default 14.
    CPoint GetMinimumSize() const override { return {16, kDefaultSize.y}; }
    CPoint GetPreferredSize() const override { return kDefaultSize; }

protected:
    CRegion GetBarRegion() const override { return GetBarRect(); }
    void DrawBar(const CDrawRequest& request) override;
    void DrawFrame(const CDrawRequest& request) override;

private:
    // Both the reported bar region and the drawing use this rectangle, so they cannot drift apart.
    // At the default size it is 96 by 10.
    CRect GetBarRect() const { return GetImage().Inset(2); }
};

} // namespace Orvalo
