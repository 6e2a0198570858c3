// A picture in the middle of a frame pane, dimmed while the pane is disabled or its window is inactive.
#pragma once

#include "controls/frames/FramePane.h"
#include "graphics/skin/StateImageSet.h"

namespace Orvalo {

class CStaticImage : public CFramePane {
public:
    CStaticImage(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext& context, UlaLayoutRecord& record);

    void SetImage(const CStateImageSet& images, bool now = false);

    CPoint GetMinimumSize() const override { return mImages.GetSize() + GetInteriorInsets().Total(); }

protected:
    void DrawFrameBackground(const CDrawRequest& request) override;

private:
    CStateImageSet mImages;
};

} // namespace Orvalo
