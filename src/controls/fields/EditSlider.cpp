/*
 * Lays out a number field above a slider and passes values between the two. PrepareLayout computes
 * the default size and LayoutParts the real frames, both from the same record and the same
 * helpers, so a change to one has to be matched in the other. LayoutParts also keeps the distances
 * from which GetContentArea later finds the room for a label.
 */
#include "controls/fields/EditSlider.h"

#include "controls/labels/StaticText.h"
#include "layout/NamedAttributes.h"
#include "runtime/messages/FrameworkIds.h"
#include "views/tree/Context.h"

namespace Orvalo {
namespace {

// Between the field and the slider, unless the layout says otherwise.
constexpr int32_t kDefaultGap = 2;
// The slider takes up to this much of that gap, and so is easier to hit.
constexpr int32_t kLargestSliderGain = 4;
// Between the field and a view beside it.
constexpr int32_t kLabelGap = 4;

SliderLook ReadTrackLook(const UlaLayoutRecord& record)
{
    // Size and orientation are fixed, whatever the record says. Measuring and building both read
    // the look here, and so agree on the thumb and the track.
    SliderLook look = ReadSliderLook(record);
    look.size = kControlSize_Small;
    look.orientation = kControlOrient_Horizontal;
    return look;
}

int32_t ReadEditIndent(const UlaLayoutRecord& record)
{
    return ReadIntAttribute(record, "edit_indent");
}

CPoint Stacked(CPoint field, CPoint slider)
{
    // A field of 40 by 20 over a slider of 120 by 16 gives 120 by 38.
    return {std::max(field.x, slider.x), field.y + kDefaultGap + slider.y};
}

} // namespace

CEditSlider::CEditSlider(CView& supervisor, const UlaLayoutRecord& record) : CFieldWithSlider(supervisor, record)
{
    // This creates the field and the slider, so it has to come before any use of mSlider.
    LayoutParts(record);
    mSlider->ApplyFillAndDefault(record);
    SetMultiOnMouseUp(true);
}

EditSetup CEditSlider::ReadSpacedFieldSetup(const UlaLayoutRecord& record)
{
    EditSetup edit = ReadFieldSetup(record);
    edit.whiteSpace = ReadWhiteSpaceAttributes(record, edit.whiteSpace);
    return edit;
}

void CEditSlider::PrepareLayout(CContext& context, UlaLayoutRecord& record)
{
    const SliderLook look = ReadTrackLook(record);
    const CPoint field = MeasureField(context.GetWindowPort(), record, ReadSpacedFieldSetup(record));
    const int32_t halfThumb = GetThumbExtent(look) / 2;
    // Half a thumb is kept free on each side of the field. The halves are whole numbers: a thumb
    // of 11 gives 5 a side, 10 in all.
    SetDefaultSize(record,
                   {std::max(ReadEditIndent(record) + field.x + 2 * halfThumb, MeasureTrackLength(record, look)),
                    field.y + ReadIntAttribute(record, "edit_gap", kDefaultGap) + GetTrackThickness(look)});
}

void CEditSlider::LayoutParts(const UlaLayoutRecord& record)
{
    const CRect image = GetImage();
    const SliderLook look = ReadTrackLook(record);
    const EditSetup edit = ReadSpacedFieldSetup(record);
    const int32_t halfThumb = GetThumbExtent(look) / 2;

    // Without an indent, the field ends above the thumb's last position.
    const CPoint fieldSize = MeasureField(GetPort(), record, edit);
    const CRect field =
        CRect::At({image.right - halfThumb - ReadEditIndent(record) - fieldSize.x, image.top}, fieldSize);
    CRect slider{image.left, image.bottom - GetTrackThickness(look), image.right, image.bottom};
    // With a gap of 2 the slider grows by 2 and touches the field; with a gap of 10 it grows by 4
    // and leaves 6. Where the parts overlap, the clamp gives 0, so the slider is not pushed down.
    slider.top -= std::clamp(slider.top - field.bottom, 0, kLargestSliderGain);

    // The slider's top is taken after its gain, so that content reaching down to the slider stops
    // above the enlarged part.
    mMetrics = {
        .halfThumb = halfThumb,
        .fieldLeft = field.left - image.left,
        .fieldRight = image.right - field.right,
        .fieldBottom = field.bottom - image.top,
        .sliderTop = slider.top - image.top,
    };
    AddField({.frame = field, .binding = kBind_FixedTopRight, .id = Ids::kEditSliderEdit}, edit, record);
    mSlider = &AddChild<CCorvaneSlider>(
        PaneSetup{.frame = slider, .binding = kBind_XSizeable | kBind_Bottom, .id = Ids::kEditSliderSlider},
        GetValues(), look);
}

CRect CEditSlider::GetContentArea(InteriorKind kind) const
{
    const CRect& image = GetImage();
    // The kind decides two things apart from each other: how far down the area reaches, and on
    // which side of the field it lies.
    const bool asHighAsField = kind == kBesideField || kind == kAfterField;
    const int32_t bottom = image.top + (asHighAsField ? mMetrics.fieldBottom : mMetrics.sliderTop);
    if (kind == kAfterFieldToSlider || kind == kAfterField)
        return {image.right - mMetrics.fieldRight + kLabelGap, image.top, image.right - mMetrics.halfThumb, bottom};
    return {image.left + mMetrics.halfThumb, image.top, image.left + mMetrics.fieldLeft - kLabelGap, bottom};
}

CPoint CEditSlider::GetMinimumSize() const
{
    return Stacked(GetField().GetMinimumSize(), mSlider->GetMinimumSize());
}

CPoint CEditSlider::GetPreferredSize() const
{
    return Stacked(GetField().GetPreferredSize(), mSlider->GetPreferredSize());
}

CStaticText* CEditSlider::FindLabel() const
{
    // The first static text among the direct children counts as the label; a second one gets no
    // hotkey or scrub id from OnPrepare.
    for (CPane& child : Children()) {
        if (auto* label = dynamic_cast<CStaticText*>(&child))
            return label;
    }
    return nullptr;
}

void CEditSlider::OnPrepare()
{
    CStaticText* label = FindLabel();
    // An id that the label already has is kept, so it can still serve another control.
    if (label && !label->GetHotkeyId())
        label->SetHotkeyId(GetId());
    if (label && !label->GetScrubId())
        label->SetScrubId(GetId());
}

void CEditSlider::SetTrackedFlag()
{
    CPane::SetTrackedFlag();
    GetField().SetTrackedFlag();
    mSlider->SetTrackedFlag();
    if (CStaticText* label = FindLabel())
        label->SetTrackedFlag();
}

void CEditSlider::StepBy(double delta)
{
    delta < 0 ? mSlider->StepDown(delta) : mSlider->StepUp(delta);
}

void CEditSlider::FollowField(double value)
{
    mSlider->SetValue(value);
    mSlider->UpdateAlias();
}

void CEditSlider::FollowSlider(double value)
{
    // The base class handles the value first. The field then takes the target, unless the control
    // is set not to take the focus on a click.
    CFieldWithSlider::FollowSlider(value);
    if (!IsNoFocusOnClick() && GetField().IsBullseye())
        GetField().BecomeTarget();
}

} // namespace Orvalo
