// A border is drawn around a pane, outside its frame, and takes no room in the layout.
#pragma once

#include "graphics/ports/DrawRequest.h"
#include "graphics/skin/FrameGraphic.h"

namespace Orvalo {

class CPane;

class CBorder {
public:
    virtual ~CBorder() = default;

    // For a pane with the given local frame: pane and border together, the pane alone, and the border alone.
    virtual CRegion GetOuterRegion(const CRect& frame) const = 0;
    virtual CRegion GetContentRegion(const CRect& frame) const = 0;
    virtual CRegion GetBorderRegion(const CRect& frame) const = 0;

    virtual void Draw(CPane& owner, const CDrawRequest& request) const = 0;
};

class CFrameBorder final : public CBorder {
public:
    explicit CFrameBorder(FrameKind kind) : mKind(kind) {}

    CRegion GetOuterRegion(const CRect& frame) const override;
    CRegion GetContentRegion(const CRect& frame) const override;
    CRegion GetBorderRegion(const CRect& frame) const override;
    void Draw(CPane& owner, const CDrawRequest& request) const override;

private:
    FrameKind mKind;
};

} // namespace Orvalo
