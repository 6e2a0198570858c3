// The set of the dialog's tools. The tool selected last is kept in the settings, for the next run to start with, and
// the preview pane follows the selection while it is attached.
#pragma once

#include "views/tools/ToolSet.h"

#include <memory>

namespace Project {

class PDialogHost;
class PPreviewPane;
class PTools;

class PToolSet final : public Orvalo::CToolSet {
public:
    explicit PToolSet(PDialogHost& host);
    ~PToolSet() override;

    // Null detaches. A pane that is attached has the current tool.
    void AttachPane(PPreviewPane* pane);
    PPreviewPane* GetPane() const { return mPane; }

protected:
    void OnToolChanged(const Orvalo::ToolChoice& now, const Orvalo::ToolChoice& before) override;

private:
    PDialogHost& mHost;
    std::unique_ptr<PTools> mTools;
    PPreviewPane* mPane = nullptr;
};

} // namespace Project
