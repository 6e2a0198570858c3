/*
 * Keeps a number behind an icon button and edits it through a popup that is made on the first
 * accepted press and then kept. Before each opening the popup receives the present values. Its
 * messages come back through `DoValue`, which stores the new number and relays it, and its closing
 * arrives in `DoCommand`, which ends the pressed look.
 */
#include "controls/sliders/PopupSlider.h"

#include "controls/buttons/Button.h"
#include "controls/buttons/ButtonStyles.h"
#include "layout/NamedAttributes.h"
#include "runtime/messages/FrameworkIds.h"

#include <utility>

namespace Orvalo {

CPopupSlider::CPopupSlider(CView& supervisor, const UlaLayoutRecord& record)
    : CPopupSlider(supervisor, record, ReadSliderValues(record))
{
}

CPopupSlider::CPopupSlider(CView& supervisor, const UlaLayoutRecord& record, const SliderValues& values)
    : CPane(supervisor, ReadPaneSetup(supervisor, record).With(kView_Target | kView_InvalidOnActivate)),
      CSliderControl(values.value, values.minimum, values.maximum),
      mFace(CreateButtonGraphicFromRecord(record)),
      mIcon(ReadIconAttribute(record)),
      mIconOffset(ReadIconOffsetAttributes(record)),
      mPlacement(ReadPopupPositions(record)),
      mPopupSetup(ReadSliderPopupSetup(record))
{
    Normalize();
}

// The popup tells of its closing, which must find the button whole.
CPopupSlider::~CPopupSlider()
{
    mPopup.reset();
}

void CPopupSlider::PrepareLayout(CContext& context, UlaLayoutRecord& record)
{
    CButton::PrepareLayout(context, record);
}

void CPopupSlider::SetValues(double value, double minimum, double maximum)
{
    StoreValues(value, minimum, maximum);
    if (mPopup)
        mPopup->SetValues(mValue, mMinimum, mMaximum);
}

void CPopupSlider::SetState(ButtonFlags state, bool now)
{
    // The mouse handlers set the rollover flag again on each move, so an unchanged state must not
    // cause a redraw.
    if (std::exchange(mState, state) != state)
        DrawExposedNow(now);
}

void CPopupSlider::OnPrimaryDown(const MouseEvent& event)
{
    if (!IsEnabled() || !IsActive() || !GetImage().Contains(event.point)) {
        // `mPopup` is still null here if no press has been accepted yet.
        CPopup::CloseOthers(mPopup.get());
        return;
    }
    if (!mPopup)
        mPopup = std::make_unique<CSliderPopup>(*this, Ids::kPopupSliderPopup, mPopupSetup);
    if (mPopup->IsOpen()) {
        CPopup::CloseThrough(mPopup.get());
        return;
    }
    // The popup may already have closed again when `OpenForPress` returns, so the flag is set
    // before it. Set afterwards, it could stay on with no closing notice left to clear it. The
    // values go first too, because the popup builds its slider from them.
    SetState(mState.With(ButtonFlag::kPressed));
    mPopup->SetValues(mValue, mMinimum, mMaximum);
    mPopup->OpenForPress(event, GetPopupAnchor());
}

bool CPopupSlider::DoValue(const CValueMessage& message)
{
    const auto* number = message.As<CNumber>();
    if (!number || message.GetCode() != Ids::kPopupSliderPopup)
        return CPane::DoValue(message);
    // Stored directly, as `SetValues` would hand the number back to the popup it came from. The
    // relay comes last because a listener may delete this button.
    mValue = number->GetNewValue();
    RelayNumber(*this, *number);
    return true;
}

bool CPopupSlider::DoCommand(const CCommandMessage& message)
{
    if (!CSliderPopup::IsClosingNotice(message, Ids::kPopupSliderPopup))
        return CPane::DoCommand(message);
    SetState(mState.Without(ButtonFlag::kPressed));
    return true;
}

CPoint CPopupSlider::GetMinimumSize() const
{
    const CPoint base = mFace ? mFace->GetBaseSize() : CButton::kDefaultSize;
    const CPoint icon = mIcon.GetSize();
    // Each axis falls back by itself: an icon of 16 by 0 on a base of 20 by 20 makes a content of
    // 16 by 20.
    const CPoint content{icon.x > 0 ? icon.x : base.x, icon.y > 0 ? icon.y : base.y};
    return content + GetButtonFaceMargin(mFace.get());
}

SkinState CPopupSlider::GetVisualState() const
{
    return GetButtonVisualState(IsEnabled(), IsActive(), mState.Has(ButtonFlag::kPressed),
                                mState.Has(ButtonFlag::kRollover));
}

void CPopupSlider::DrawContent(const CDrawRequest& request)
{
    if (DrawButtonFace(*this, request, mFace.get(), GetVisualState(), kOff))
        DrawIcon(request.port, mFace->GetContentRect());
}

void CPopupSlider::DrawIcon(CSystemPort& port, const CRect& content)
{
    port.DrawImageAligned(mIcon.GetImageAt(GetVisualState()), content.Center() + mIconOffset, kCentered);
}

} // namespace Orvalo
