// The five tools of the dialog's tool column, which act on the preview: remove distortion, straighten, move the grid,
// pan and zoom. Alt or Ctrl over any but the zoom tool gives the zoom tool; Ctrl over the zoom tool gives the hand.
#pragma once

#include "views/tools/Tool.h"
#include "views/tools/ToolGroup.h"

#include <memory>

namespace Project {

class PPreviewPane;

class PTool : public Orvalo::CTool {
public:
    using CTool::CTool;

protected:
    void AdjustCursor(Orvalo::CView& view, const Orvalo::InputEvent& event) override;
    void AdjustContextMenuCursor(Orvalo::CView& view, const Orvalo::InputEvent& event) override;

    // The view as the preview that it must be; anything else is a programming error, and raises.
    static PPreviewPane& AsPreview(Orvalo::CView& view);
    // The zoom tool, for the modifiers that call for it.
    Orvalo::CTool* GetZoomToolFor(Orvalo::InputEvent& event) const;
};

class PDistortTool final : public PTool {
public:
    explicit PDistortTool(Orvalo::CToolGroup& group);

protected:
    Orvalo::CTool* GetSubstituteTool(Orvalo::InputEvent& event) override { return GetZoomToolFor(event); }
    void AdjustCursor(Orvalo::CView& view, const Orvalo::InputEvent& event) override;
    void PrimaryDown(Orvalo::CView& view, const Orvalo::MouseEvent& event) override;
};

class PRotateTool final : public PTool {
public:
    explicit PRotateTool(Orvalo::CToolGroup& group);

protected:
    Orvalo::CTool* GetSubstituteTool(Orvalo::InputEvent& event) override { return GetZoomToolFor(event); }
    void AdjustCursor(Orvalo::CView& view, const Orvalo::InputEvent& event) override;
    void PrimaryDown(Orvalo::CView& view, const Orvalo::MouseEvent& event) override;
};

class PMoveGridTool final : public PTool {
public:
    explicit PMoveGridTool(Orvalo::CToolGroup& group);

    // Choosing the tool shows the grid that it moves.
    void OnButtonPressed(Orvalo::CView& button, const Orvalo::MouseEvent& event) override;

protected:
    Orvalo::CTool* GetSubstituteTool(Orvalo::InputEvent& event) override { return GetZoomToolFor(event); }
    void AdjustCursor(Orvalo::CView& view, const Orvalo::InputEvent& event) override;
    void PrimaryDown(Orvalo::CView& view, const Orvalo::MouseEvent& event) override;
};

class PHandTool final : public PTool {
public:
    explicit PHandTool(Orvalo::CToolGroup& group);

    // A double click fits the image into the preview, also above 100%.
    bool OnButtonClicked(uint32_t count) override;

protected:
    Orvalo::CTool* GetSubstituteTool(Orvalo::InputEvent& event) override { return GetZoomToolFor(event); }
    void AdjustCursor(Orvalo::CView& view, const Orvalo::InputEvent& event) override;
    void PrimaryDown(Orvalo::CView& view, const Orvalo::MouseEvent& event) override;
    void ContextDown(Orvalo::CView& view, const Orvalo::MouseEvent& event) override;
};

class PZoomTool final : public PTool {
public:
    explicit PZoomTool(Orvalo::CToolGroup& group);

    // A double click shows the image pixel for pixel.
    bool OnButtonClicked(uint32_t count) override;

protected:
    Orvalo::CTool* GetSubstituteTool(Orvalo::InputEvent& event) override;
    void AdjustCursor(Orvalo::CView& view, const Orvalo::InputEvent& event) override;
    void PrimaryDown(Orvalo::CView& view, const Orvalo::MouseEvent& event) override;
    void ContextDown(Orvalo::CView& view, const Orvalo::MouseEvent& event) override;
};

// The one group, which owns its tools.
class PTools final : public Orvalo::CToolGroup {
public:
    explicit PTools(Orvalo::CToolSet& set);
    ~PTools() override;

private:
    std::unique_ptr<PDistortTool> mDistort;
    std::unique_ptr<PRotateTool> mRotate;
    std::unique_ptr<PMoveGridTool> mMoveGrid;
    std::unique_ptr<PHandTool> mHand;
    std::unique_ptr<PZoomTool> mZoom;
};

// Pops the dialog's zoom menu up beside a context click in the preview.
void PopUpZoomMenu(PPreviewPane& pane, const Orvalo::MouseEvent& click);

} // namespace Project
