// A tool interprets the mouse on a view's behalf, so that one view can behave in several ways. The view passes its
// events to the `Handle...` operations; a subclass overrides the hooks of the same names without the prefix.
#pragma once

#include "graphics/skin/StateImageSet.h"
#include "runtime/input/InputEvent.h"

namespace Orvalo {

class CToolGroup;
class CToolSet;
class CView;

class CTool {
public:
    // Joins the group, which does not own it. The images are those of its button.
    CTool(CToolGroup& group, const CString& imageName, CObjID id);
    CTool(const CTool&) = delete;
    CTool& operator=(const CTool&) = delete;
    virtual ~CTool();

    CObjID GetId() const { return mId; }
    void SetId(CObjID id) { mId = id; }
    const CStateImageSet& GetImages() const { return mImages; }

    // Null once they are gone.
    CToolGroup* GetGroup() const { return mGroup; }
    CToolSet* GetToolSet() const;
    void ClearReferenceIf(const CToolGroup& group);

    void HandleAdjustCursor(CView& view, const InputEvent& event);
    void HandleAdjustContextMenuCursor(CView& view, const InputEvent& event);

    void HandlePrimaryDown(CView& view, const MouseEvent& event);
    void HandleContextDown(CView& view, const MouseEvent& event);
    void HandleTertiaryDown(CView& view, const MouseEvent& event);
    void HandleBackwardDown(CView& view, const MouseEvent& event);
    void HandleForwardDown(CView& view, const MouseEvent& event);

    // These answer whether the tool made use of the release.
    bool HandlePrimaryUp(CView& view, const MouseEvent& event);
    bool HandleContextUp(CView& view, const MouseEvent& event);
    bool HandleTertiaryUp(CView& view, const MouseEvent& event);
    bool HandleBackwardUp(CView& view, const MouseEvent& event);
    bool HandleForwardUp(CView& view, const MouseEvent& event);

    // The tool's button was pressed; it was clicked several times in a row.
    virtual void OnButtonPressed(CView& /*button*/, const MouseEvent&) {}
    virtual bool OnButtonClicked(uint32_t /*count*/) { return false; }

protected:
    // Another tool that is to take this event, or null. It gets the event as this call leaves it, which as a rule is
    // without the modifiers that chose it.
    virtual CTool* GetSubstituteTool(InputEvent&) { return nullptr; }

    virtual void AdjustCursor(CView& view, const InputEvent& event);
    virtual void AdjustContextMenuCursor(CView& view, const InputEvent& event);

    virtual void PrimaryDown(CView&, const MouseEvent&) {}
    virtual void ContextDown(CView&, const MouseEvent&) {}
    virtual void TertiaryDown(CView&, const MouseEvent&) {}
    virtual void BackwardDown(CView&, const MouseEvent&) {}
    virtual void ForwardDown(CView&, const MouseEvent&) {}

    virtual bool PrimaryUp(CView&, const MouseEvent&) { return false; }
    virtual bool ContextUp(CView&, const MouseEvent&) { return false; }
    virtual bool TertiaryUp(CView&, const MouseEvent&) { return false; }
    virtual bool BackwardUp(CView&, const MouseEvent&) { return false; }
    virtual bool ForwardUp(CView&, const MouseEvent&) { return false; }

private:
    template <typename Result, typename Event>
    Result Route(Result (CTool::*hook)(CView&, const Event&), CView& view, const Event& event);

    CToolGroup* mGroup;
    CObjID mId;
    CStateImageSet mImages;
};

} // namespace Orvalo
