/*
 * Finds views by type and id among the descendants of a given view, keeping nothing between calls.
 */
#include "dialog/Finders.h"

#include "controls/zoom/ZoomProgressCombo.h"
#include "dialog/DialogIds.h"
#include "dialog/preview/PreviewPane.h"

using namespace Orvalo;

namespace Project {

PPreviewPane* FindPreviewPane(const CView& view)
{
    return view.FindDescendant<PPreviewPane>(DialogIds::kPreviewPane);
}

CSystemProgress* FindZoomComboProgress(const CView& view)
{
    // The bar belongs to the combo, so without a combo there is none.
    const auto* combo = view.FindDescendant<CZoomProgressCombo>(DialogIds::kZoomCombo);
    return combo ? combo->GetProgress() : nullptr;
}

} // namespace Project
