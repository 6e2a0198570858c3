// An application's main window, which holds its document windows in a `CMDIPane`. It shows the process's menu bar, and
// its close box ends the whole process.
#pragma once

#include "views/window/Window.h"

namespace Orvalo {

class CMDIPane;

class CMDIFrame : public CWindow {
public:
    CMDIFrame(CExecutable* parent, const UlaLayoutRecord& record);
    ~CMDIFrame() override { Dispose(); }

    // Null unless the messenger's window is an MDI frame.
    static CMDIFrame* FromMessenger(const CMessenger* messenger);

    // The one that the layout text names with "mdi_id", or else `Ids::kMDIPane`. Null when there is none.
    CMDIPane* GetMDIPane() const;
    HWND GetMDIClientHandle() const override;

protected:
    bool DoCommand(const CCommandMessage& message) override;

private:
    CObjID mPaneId;
};

} // namespace Orvalo
