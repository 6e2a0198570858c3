// The correction dialog, as the plug-in object sees it. The plug-in runs it, and, being the last in the chain of
// messengers, receives the View menu's commands and their shortcuts on its behalf.
#pragma once

#include "dialog/ZoomCommand.h"
#include "views/window/WindowKinds.h"

namespace Project {

class PDialogWindow : public Orvalo::CDialog {
public:
    using CDialog::CDialog;

    // Builds the views, and opens the window at its placement.
    virtual void Build() = 0;
    // OK was pressed, and the whole image was rendered.
    virtual bool IsAccepted() const = 0;

    // Where the keyboard goes when a field is done with it. Null when there is no preview.
    virtual Orvalo::CMessenger* FindPreviewTarget() = 0;
    // Only fitting on the screen works without a preview, and the steps stop at the limits of its zoom.
    virtual bool CanZoom(ZoomCommand command) = 0;
    virtual void Zoom(ZoomCommand command) = 0;
};

} // namespace Project
