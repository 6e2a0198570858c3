// One button of a tool palette. Its id names a tool of a tool set, or a group, which stands for its current tool. It
// selects the tool as soon as it is pressed, sends no message, and is on while the set says so.
#pragma once

#include "controls/buttons/CustomButton.h"
#include "views/tools/ToolSet.h"

namespace Orvalo {

class CToolButton : public CCustomButton, public CToolSetView {
public:
    CToolButton(CView& supervisor, const UlaLayoutRecord& record);
    ~CToolButton() override;

    static void PrepareLayout(CContext&, UlaLayoutRecord& record) { SetDefaultSize(record, {24, 20}); }

    bool NamesGroup() const { return GetGroup() && !NamesTool(); }
    bool NamesTool() const { return GetNamed().tool != nullptr; }
    // Each is null when there is none, or when it has gone.
    CToolSet* GetToolSet() const { return mSet; }
    CToolGroup* GetGroup() const { return GetNamed().group; }
    CTool* GetTool() const;
    CStateImageSet GetToolImages() const;

    void SyncWithToolSet(bool redraw);
    void UpdateFromToolSet(const ToolChoice& current, bool redraw) override;
    void ForgetToolSet(const CToolSet& set) override;

    void SendClick(KeyModifiers modifiers, double time) override;
    void DrawContent(const CDrawRequest& request) override;
    void OnPrimaryDown(const MouseEvent& event) override;
    bool OnPrimaryMultiClick(const MouseEvent& event, uint32_t count) override;

protected:
    virtual void DrawOffFace(CSystemPort& port, bool hot);
    virtual void DrawOnFace(CSystemPort& port, bool hot);
    virtual void DrawDisabledFace(CSystemPort& port);

private:
    ToolChoice GetNamed() const { return mSet ? mSet->FindToolAndGroup(GetId()) : ToolChoice{}; }
    bool DrawThemed(CSystemPort& port, int themeState) const;
    void DrawToolImage(CSystemPort& port, SkinState state, int32_t inset) const;

    CToolSet* mSet;
};

} // namespace Orvalo
