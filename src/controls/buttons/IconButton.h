// A drawn button with a picture in the middle of its face, in the look that goes with the button's state.
#pragma once

#include "controls/buttons/Button.h"

namespace Orvalo {

class CIconButton : public CButton {
public:
    CIconButton(CView& supervisor, const PaneSetup& setup, const CStateImageSet& icon, CPoint iconOffset = {},
                const ButtonSetup& button = {});
    CIconButton(CView& supervisor, const UlaLayoutRecord& record);

    const CStateImageSet& GetIcon() const { return mIcon; }
    void SetIcon(const CStateImageSet& icon, bool now = false);
    // From the middle of the face.
    void SetIconOffset(CPoint offset, bool now = false);

    CPoint GetMinimumSize() const override { return mIcon.GetSize() + GetFaceMargin(); }

protected:
    void DrawButtonContent(const CDrawRequest& request, const CRect& content) override;
    void DrawIconIn(CSystemPort& port, const CRect& area, SkinState state) const;

private:
    CStateImageSet mIcon;
    CPoint mIconOffset;
};

} // namespace Orvalo
