// A drawn button with a face, chosen by a style. A derived class puts something on the face.
#pragma once

#include "controls/buttons/ButtonGraphic.h"
#include "controls/buttons/CustomButton.h"

namespace Orvalo {

struct ButtonSetup {
    ButtonStyleKind style = kButtonStyle_Default;
    ButtonKind kind = kPushButton;
    EButtonValue value = kOff;
};

// For any pane that wears a face, which may be null. The margin is what the face adds to the size of the content.
CPoint GetButtonFaceMargin(const CButtonGraphic* face);
// Paints all of the request. False when there is no face, or no room for one, and so no content either.
bool DrawButtonFace(CPane& pane, const CDrawRequest& request, CButtonGraphic* face, SkinState state,
                    EButtonValue value);

class CButton : public CCustomButton {
public:
    // The setup's frame is that of the face; the pane also covers what the face draws outside it.
    CButton(CView& supervisor, const PaneSetup& setup, const ButtonSetup& button = {});
    CButton(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext&, UlaLayoutRecord& record);

    ButtonStyleKind GetStyle() const { return mStyle; }

    CPoint GetMinimumSize() const override;
    void DrawContent(const CDrawRequest& request) override;

protected:
    virtual void DrawButtonContent(const CDrawRequest&, const CRect& /*content*/) {}
    CPoint GetFaceMargin() const { return GetButtonFaceMargin(mFace.get()); }

private:
    std::unique_ptr<CButtonGraphic> mFace; // null for a class name that is not registered
    ButtonStyleKind mStyle;
};

} // namespace Orvalo
