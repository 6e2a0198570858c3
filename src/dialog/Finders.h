// The two views that others than the dialog look for. Null when there is none below the given view.
#pragma once

namespace Orvalo {
class CSystemProgress;
class CView;
} // namespace Orvalo

namespace Project {

class PPreviewPane;

PPreviewPane* FindPreviewPane(const Orvalo::CView& view);
// The bar that shows how far the preview is.
Orvalo::CSystemProgress* FindZoomComboProgress(const Orvalo::CView& view);

} // namespace Project
