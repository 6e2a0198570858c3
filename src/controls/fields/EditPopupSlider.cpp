/*
 * Draws a drop button beside a number field and opens a slider popup from it. The popup is made at
 * the first press on the button, then kept, and gets the current value and range at each opening.
 * While it exists, FollowField passes new field values on to it. Its closing comes back as a
 * command, which DoCommand turns into the button's released look. SetButtonState is the one place
 * that changes the two button flags, so a repaint goes with each real change.
 */
#include "controls/fields/EditPopupSlider.h"

#include "controls/fields/DropFieldGraphic.h"
#include "layout/NamedAttributes.h"
#include "runtime/messages/FrameworkIds.h"

namespace Orvalo {
namespace {

constexpr int32_t kButtonWidth = CDropFieldGraphic::kButtonWidth;
// What the frame and the button add to the size of the field.
constexpr CPoint kTrim = CEditString::kFrameInsets.Total() + CPoint{kButtonWidth, 0};
// What the field adds to the size of its text.
constexpr CPoint kTextSpacing{4, 2};
// Between the control and its popup.
constexpr int32_t kPopupGap = 3;

// Of the longest whole number in the range, with its sign.
int32_t CountCharacters(const SliderValues& values)
{
    // A range of -5 to 100 gives the larger magnitude 100, so three digits, and one more for the
    // sign: 4. A minimum of -0.4 rounds to zero and adds no sign.
    const double minimum = RoundHalfAwayFromZero(values.minimum);
    const double largest = std::max(std::abs(minimum), std::abs(RoundHalfAwayFromZero(values.maximum)));
    return static_cast<int32_t>(std::to_string(RoundToInteger(largest)).size()) + (minimum < 0 ? 1 : 0);
}

} // namespace

CEditPopupSlider::CEditPopupSlider(CView& supervisor, const UlaLayoutRecord& record)
    : CFieldWithSlider(supervisor, record), mPopupSetup(ReadSliderPopupSetup(record))
{
    mPopupSetup.look.size = kControlSize_Small;
    mPopupSetup.look.orientation = kControlOrient_Horizontal;

    EditSetup edit = ReadFieldSetup(record);
    // This replaces whatever options the record gave. The field needs no frame of its own, as
    // GetFieldRect has already taken the frame's room out of the well.
    edit.options = kEdit_NoFrame;
    const CRect frame = GetFieldRect().Inset(CInsets{.left = 1, .top = 1});
    AddField({.frame = frame, .binding = kBind_Sizeable, .id = Ids::kEditPopupSliderEdit}, edit, record);
}

// The popup tells of its closing, which must find the control whole.
CEditPopupSlider::~CEditPopupSlider()
{
    mPopup.reset();
}

void CEditPopupSlider::PrepareLayout(CContext& context, UlaLayoutRecord& record)
{
    CSystemPort& port = context.GetWindowPort();
    const CFont font = ReadControlFontAttribute(record);
    const FontMetrics metrics = port.GetFontMetricsWithFont(font);
    // The range sets the least number of digits and the record can only raise it, so that both
    // ends of the range fit as whole numbers.
    const int32_t digits = std::max(CountCharacters(ReadSliderValues(record)), ReadTextDigitsAttribute(record));
    const CPoint text{std::max(port.MeasureTextWidthWithFont("0", font) * digits,
                               metrics.widestCharacter * ReadTextCharactersAttribute(record)),
                      metrics.LineHeight()};
    const CPoint pad{ReadPadWidthAttribute(record), ReadPadHeightAttribute(record)};
    SetDefaultSize(record, text + kTextSpacing + kTrim + pad);
}

// Geometry and drawing

CRect CEditPopupSlider::GetWellRect() const
{
    return GetImage().Inset(CInsets{.right = kButtonWidth});
}

CRect CEditPopupSlider::GetButtonRect() const
{
    return CAxis::Horizontal().WithSpan(GetImage(), GetFieldRect().right, GetImage().right);
}

CPoint CEditPopupSlider::GetMinimumSize() const
{
    return GetField().GetMinimumSize() + kTrim;
}

CPoint CEditPopupSlider::GetPreferredSize() const
{
    return GetField().GetPreferredSize() + kTrim;
}

void CEditPopupSlider::DrawContent(const CDrawRequest& request)
{
    DrawSupervisorBehind(request);
    request.port.DrawGraphicObject(
        CDropFieldGraphic(GetImage(), GetButtonVisualState(IsEnabled(), IsActive(), mPopupOpen, mButtonHover)));
}

// The button

void CEditPopupSlider::UpdateButtonHover(CPoint point)
{
    SetButtonState(mPopupOpen, IsEnabled() && IsActive() && GetButtonRect().Contains(point));
}

void CEditPopupSlider::SetButtonState(bool popupOpen, bool hover)
{
    // Mouse moves arrive here again and again, and anything past this test repaints the button at
    // once.
    if (popupOpen == mPopupOpen && hover == mButtonHover)
        return;
    mPopupOpen = popupOpen;
    mButtonHover = hover;
    DrawExposedRegionNow(GetButtonRect());
}

void CEditPopupSlider::OnPrimaryDown(const MouseEvent& event)
{
    // A press beside the button, or on a control that is disabled or inactive, opens nothing. The
    // popup is still null here until the first opening.
    if (!IsEnabled() || !IsActive() || !GetButtonRect().Contains(event.point)) {
        CPopup::CloseOthers(mPopup.get());
        return;
    }
    if (!mPopup)
        mPopup = std::make_unique<CSliderPopup>(*this, Ids::kEditPopupSliderPopup, mPopupSetup);
    if (mPopup->IsOpen()) {
        CPopup::CloseThrough(mPopup.get());
        return;
    }
    SetButtonState(true, false);
    // The range may have changed since the last opening, and FollowField passes on the value
    // alone.
    mPopup->SetValues(mValue, mMinimum, mMaximum);
    mPopup->OpenForPress(event, {.point = GetImage().BottomRight() + CPoint{0, kPopupGap}, .menuX = 1});
}

bool CEditPopupSlider::DoCommand(const CCommandMessage& message)
{
    if (!CSliderPopup::IsClosingNotice(message, Ids::kEditPopupSliderPopup))
        return CFieldWithSlider::DoCommand(message);
    // Hover stays as the last mouse event left it.
    SetButtonState(false, mButtonHover);
    return true;
}

// The field

double CEditPopupSlider::GetIncrement(bool major) const
{
    const Increments& increments = GetField().GetIncrements();
    return major ? increments.major : increments.minor;
}

void CEditPopupSlider::FollowField(double value)
{
    // Before the first opening nothing needs updating, since OnPrimaryDown supplies the value
    // then.
    if (!mPopup)
        return;
    mPopup->SetValue(value);
    if (mPopup->IsOpen())
        mPopup->UpdateAlias();
}

CMessenger* CEditPopupSlider::GetBullseye()
{
    return FieldTakesTarget() ? &GetField() : CFieldWithSlider::GetBullseye();
}

CMessenger* CEditPopupSlider::FindTargetForResign()
{
    // The same test as in GetBullseye, so that the field stands in for the control in both or in
    // neither.
    return FieldTakesTarget() ? &GetField() : CFieldWithSlider::FindTargetForResign();
}

} // namespace Orvalo
