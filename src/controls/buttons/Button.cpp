#include "controls/buttons/Button.h"

#include "controls/buttons/ButtonStyles.h"
#include "layout/NamedAttributes.h"

namespace Orvalo {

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

CPoint CButton::GetFaceMargin() const
{
    return mFace ? mFace->GetInsets().Total() + mFace->GetOuterInsets().Total() : CPoint{};
}

CPoint CButton::GetMinimumSize() const
{
    return mFace ? mFace->GetBaseSize() + GetFaceMargin() : kDefaultSize;
}

void CButton::DrawContent(const CDrawRequest& request)
{
    const CRect faceRect = mFace ? GetImage().Inset(mFace->GetOuterInsets()) : CRect{};
    if (faceRect.IsEmpty())
        return DrawSupervisorBehind(request);

    mFace->SetRect(faceRect);
    mFace->SetVisualState(GetVisualState());
    mFace->SetValue(GetValue());

    const CRegion uncovered = mFace->IsFaceless() ? request.region : request.region - faceRect;
    if (!uncovered.IsEmpty())
        DrawSupervisorBehind({request, uncovered});
    request.port.DrawGraphicObject(*mFace);
    DrawButtonContent(request, mFace->GetContentRect());
}

} // namespace Orvalo
