/*
 * Lets the scroller reach the running dialog and the preview pane below it, looking each up afresh
 * on every call.
 */
#include "dialog/preview/PreviewScroller.h"

#include "dialog/Dialog.h"
#include "dialog/Finders.h"

namespace Project {

PDialog* PPreviewScroller::GetDialog() const
{
    return PDialog::GetRunning();
}

PPreviewPane* PPreviewScroller::FindPreviewPane() const
{
    // The qualified name is needed, since this member hides the free function.
    return Project::FindPreviewPane(*this);
}

} // namespace Project
