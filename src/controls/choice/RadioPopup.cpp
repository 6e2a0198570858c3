#include "controls/choice/RadioPopup.h"

#include "layout/NamedAttributes.h"

namespace Orvalo {

CRadioPopup::CRadioPopup(CView& supervisor, const PaneSetup& setup, const CFont& font, RadioOptions options,
                         int32_t maxItems)
    : CChoiceControl(supervisor, setup, font), mOptions(options)
{
    CreateNativeList(WindowCategory::kPopup, CBS_DROPDOWNLIST, options.Has(kRadio_CustomItems), maxItems);
}

CRadioPopup::CRadioPopup(CView& supervisor, const UlaLayoutRecord& record)
    : CRadioPopup(supervisor, ReadPaneSetup(supervisor, record), ReadControlFontAttribute(record),
                  ReadRadioOptionsAttribute(record, {}), ReadMaxItemsAttribute(record, kDefaultMaxItems))
{
    if (const auto width = FindIntAttribute(record, "min_dropdown_width"))
        SetDropDownWidth(*width);
}

void CRadioPopup::PrepareLayout(CContext& context, UlaLayoutRecord& record)
{
    SetDefaultChoiceSize(context, record, kListPadding);
}

CPoint CRadioPopup::GetMinimumSize() const
{
    return MeasureFor(CountItems() ? kSampleText : "", kListPadding);
}

void CRadioPopup::DrawContent(const CDrawRequest& request)
{
    DrawSupervisorBehind(request);
    CChoiceControl::DrawContent(request);
}

} // namespace Orvalo
