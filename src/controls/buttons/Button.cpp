#include "controls/buttons/Button.h"

#include "controls/buttons/ButtonStyles.h"
#include "layout/NamedAttributes.h"

namespace Orvalo {

CPoint GetButtonFaceMargin(const CButtonGraphic* face)
{
    return face ? face->GetInsets().Total() + face->GetOuterInsets().Total() : CPoint{};
}

bool DrawButtonFace(CPane& pane, const CDrawRequest& request, CButtonGraphic* face, SkinState state, EButtonValue value)
{
    const CRect faceRect = face ? pane.GetImage().Inset(face->GetOuterInsets()) : CRect{};
    if (faceRect.IsEmpty()) {
        pane.DrawSupervisorBehind(request);
        return false;
    }

    face->SetRect(faceRect);
    face->SetVisualState(state);
    face->SetValue(value);

    const CRegion uncovered = face->IsFaceless() ? request.region : request.region - faceRect;
    if (!uncovered.IsEmpty())
        pane.DrawSupervisorBehind({request, uncovered});
    request.port.DrawGraphicObject(*face);
    return true;
}

CButton::CButton(CView& supervisor, const PaneSetup& setup, const ButtonSetup& button)
    : CCustomButton(supervisor, setup.Outset(GetButtonGraphicInsets(button.style)), button.kind, button.value),
      mFace(CreateButtonGraphicForStyle(button.style)),
      mStyle(button.style)
{
}

CButton::CButton(CView& supervisor, const UlaLayoutRecord& record)
    : CCustomButton(supervisor, ReadPaneSetup(supervisor, record).Outset(GetButtonGraphicInsets(record)),
                    ReadButtonKindAttribute(record, kPushButton), ReadButtonValueAttribute(record, kOff)),
      mFace(CreateButtonGraphicFromRecord(record)),
      mStyle(ReadButtonStyleAttribute(record, kButtonStyle_Default))
{
}

void CButton::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    const std::unique_ptr<CButtonGraphic> face = CreateButtonGraphicFromRecord(record);
    const CPoint base = face ? face->GetBaseSize() : kDefaultSize;
    const CPoint interior{ReadInteriorWidthAttribute(record, base.x), ReadInteriorHeightAttribute(record, base.y)};
    SetDefaultSize(record, face ? interior + face->GetInsets().Total() : interior);
}

CPoint CButton::GetMinimumSize() const
{
    return mFace ? mFace->GetBaseSize() + GetFaceMargin() : kDefaultSize;
}

void CButton::DrawContent(const CDrawRequest& request)
{
    if (DrawButtonFace(*this, request, mFace.get(), GetVisualState(), GetValue()))
        DrawButtonContent(request, mFace->GetContentRect());
}

} // namespace Orvalo
