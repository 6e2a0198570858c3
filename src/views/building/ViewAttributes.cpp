#include "views/building/ViewAttributes.h"

#include "layout/AttributeKinds.h"
#include "views/tree/View.h"

namespace Orvalo {

namespace {

struct TipAttribute {
    AttributeNames names;
    TipKind kind;
};

constexpr TipAttribute kTipAttributes[] = {
    {{"view_tip_win", "view_tip"}, TipKind::kTip},
    {{"view_tip_enabled_win", "view_tip_enabled"}, TipKind::kEnabledTip},
    {{"view_tip_disabled_win", "view_tip_disabled"}, TipKind::kDisabledTip},
    {{"view_help_win", "view_help"}, TipKind::kHelp},
    {{"view_help_enabled_win", "view_help_enabled"}, TipKind::kEnabledHelp},
    {{"view_help_disabled_win", "view_help_disabled"}, TipKind::kDisabledHelp},
};

} // namespace

CRect ComputeFrameInteriorRect(const UlaLayoutRecord& record, const CView* parent)
{
    if (!parent)
        return ComputeCushionedRect(record);
    if (const std::optional<int32_t> kind = FindIntAttribute(record, "frame_interior"))
        return parent->GetImageAdjusted(static_cast<InteriorKind>(*kind));
    return ComputeCushionedRect(record).Offset(parent->GetImage().TopLeft());
}

int32_t ComputeInteriorWidth(const UlaLayoutRecord& record, const CView* parent)
{
    return ComputeFrameInteriorRect(record, parent).Width();
}

int32_t ComputeInteriorHeight(const UlaLayoutRecord& record, const CView* parent)
{
    return ComputeFrameInteriorRect(record, parent).Height();
}

void ApplyViewTipAttributes(const UlaLayoutRecord& record, CView& view)
{
    const TipPlacement placement = ReadIntAttribute(record, "tip_placement", kTip_PlaceDefault);
    for (const TipAttribute& attribute : kTipAttributes) {
        if (const std::optional<CString> text = FindStringAttribute(record, attribute.names.NameIn(record)))
            view.AddTipInRect(*text, placement, attribute.kind);
    }
}

} // namespace Orvalo
