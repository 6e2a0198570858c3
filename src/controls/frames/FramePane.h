// The general container: a pane with a margin around its interior, and perhaps a frame drawn in that margin. The margin
// is the frame size, but never less than the frame itself needs.
#pragma once

#include "graphics/skin/FrameGraphic.h"
#include "views/tree/Pane.h"

namespace Orvalo {

struct FrameSetup {
    FrameKind kind = kFrameEmpty;
    CInsets sizes{};

    CInsets GetInteriorInsets() const;
};

FrameSetup ReadFrameSetup(const UlaLayoutRecord& record);

class CFramePane : public CPane {
public:
    CFramePane(CView& supervisor, const PaneSetup& setup, const FrameSetup& frame = {});
    CFramePane(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext&, UlaLayoutRecord& record);
    // Keeps the children clear of the frame, wherever the layout text names no margin of its own.
    static void SetDefaultMargins(UlaLayoutRecord& record, const CInsets& margins);

    FrameKind GetFrameKind() const { return mFrame.kind; }
    const CInsets& GetFrameSizes() const { return mFrame.sizes; }
    virtual void SetFrameSizes(const CInsets& sizes);
    CInsets GetInteriorInsets() const { return mFrame.GetInteriorInsets(); }

    // The interior, or one of the four bands of the margin.
    CRect GetContentArea(InteriorKind kind) const override;
    void DrawContent(const CDrawRequest& request) override;

protected:
    virtual void DrawFrameBackground(const CDrawRequest& request) { DrawSupervisorBehind(request); }
    // The outer edge of the frame, which runs along the middle of the margin.
    CRect GetFrameOutline() const;

private:
    FrameSetup mFrame;
};

} // namespace Orvalo
