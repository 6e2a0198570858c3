// The usual kinds of window. Each fixes its native styles, and adds a little behaviour at most.
#pragma once

#include "views/window/Window.h"

namespace Orvalo {

// Marks an executable whose windows close together.
class CDocument : public CExecutable {
public:
    using CExecutable::CExecutable;
};

// Inside an MDI frame it is one of the frame's documents.
class CDocumentWindow : public CWindow {
public:
    CDocumentWindow(CExecutable* parent, const UlaLayoutRecord& record);

protected:
    bool DoMenu(const CMenuMessage& message) override;
    bool DoCommand(const CCommandMessage& message) override;
};

class CAlert : public CWindow {
public:
    CAlert(CExecutable* parent, const UlaLayoutRecord& record) : CWindow(parent, kWin_Alert, record) {}
};

class CDialog : public CWindow {
public:
    CDialog(CExecutable* parent, const UlaLayoutRecord& record) : CWindow(parent, kWin_Dialog, record) {}
    CDialog(CExecutable* parent, WindowFeatures features, const WindowPlacement& placement, CObjID id = {})
        : CWindow(parent, kWin_Dialog, features, placement, id)
    {
    }

protected:
    bool DoMenu(const CMenuMessage& message) override;
};

class CFloater : public CWindow {
public:
    CFloater(CExecutable* parent, const UlaLayoutRecord& record) : CWindow(parent, kWin_Palette, record) {}
};

// Enter hands the keyboard focus back.
class CToolbar : public CWindow {
public:
    CToolbar(CExecutable* parent, const UlaLayoutRecord& record) : CWindow(parent, kWin_Toolbar, record) {}

protected:
    bool DoKey(const CKeyboardMessage& message) override;
};

} // namespace Orvalo
