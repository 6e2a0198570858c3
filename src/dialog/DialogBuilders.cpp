/*
 * Gives the layout loader the classes it needs to build the dialog by name, and takes the dialog's
 * minimum size from the layout's own record.
 */
#include "dialog/DialogBuilders.h"

#include "dialog/Dialog.h"
#include "dialog/preview/ColorPane.h"
#include "dialog/preview/PreviewPane.h"
#include "dialog/preview/PreviewScroller.h"
#include "dialog/profiles/LensProfileList.h"
#include "panes/PaneBuilders.h"
#include "views/building/Builders.h"

using namespace Orvalo;

namespace Project {
namespace {

// It makes no window: the plug-in does, and the layout is built into that.
class PDialogBuilder : public CWindowBuilder<PDialog> {
public:
    using CWindowBuilder::CWindowBuilder;

    void FinishWindow(CWindow& window, const UlaLayoutRecord& record) const override
    {
        CWindowBuilder::FinishWindow(window, record);
        // A width or height missing from the record counts as 0, which sets no lower bound on that
        // side.
        if (auto* dialog = dynamic_cast<PDialog*>(&window))
            dialog->SetMinimumSize({record.width.value_or(0), record.height.value_or(0)});
    }
};

} // namespace

const CViewBuilderBase& PDialog::GetBuilder()
{
    static const PDialogBuilder builder("PDialog");
    return builder;
}

void RegisterDialogBuilders()
{
    RegisterPaneBuilders();

    RegisterBuilder<PColorPane>("PColorPane");
    // Called only so that the static builder is constructed; later calls return the same one.
    PDialog::GetBuilder();
    RegisterBuilder<PLensProfileList>("PLensProfileList");
    RegisterBuilder<PPreviewPane>("PPreviewPane");
    RegisterBuilder<PPreviewScroller>("PPreviewScroller");
}

} // namespace Project
