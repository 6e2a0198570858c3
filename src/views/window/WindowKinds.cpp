/*
 * Gives document windows, dialogs and toolbars their own answers to menu, command and key
 * messages, and passes other commands and the keys on to CWindow.
 */
#include "views/window/WindowKinds.h"

#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"

namespace Orvalo {
namespace {

WindowStyle DocumentKindUnder(const CExecutable* parent)
{
    const CWindow* window = parent ? CWindow::FromHandle(parent->GetWindowHandle()) : nullptr;
    return window && window->IsMDIFrame() ? kWin_MDIDocument : kWin_Document;
}

bool EnableItemIf(const CMenuMessage& message, CObjID id)
{
    if (message.GetCode() != id)
        return false;
    message.SetItemEnabled(true);
    return true;
}

} // namespace

CDocumentWindow::CDocumentWindow(CExecutable* parent, const UlaLayoutRecord& record)
    : CWindow(parent, DocumentKindUnder(parent), record)
{
}

bool CDocumentWindow::DoMenu(const CMenuMessage& message)
{
    return EnableItemIf(message, Ids::kCloseCommand);
}

bool CDocumentWindow::DoCommand(const CCommandMessage& message)
{
    if (message.GetCode() != Ids::kWindowCloseBox && message.GetCode() != Ids::kCloseCommand)
        return CWindow::DoCommand(message);
    // A document closes together with its windows, so the request goes to the document when it is
    // the parent; otherwise this window alone gets it.
    CExecutable* document = dynamic_cast<CDocument*>(GetParentExecutable());
    (document ? document : this)->SetCloseRequested(true);
    return true;
}

bool CDialog::DoMenu(const CMenuMessage& message)
{
    return EnableItemIf(message, Ids::kAppleMenu);
}

bool CToolbar::DoKey(const CKeyboardMessage& message)
{
    // The focus moves up first, yet the key still goes on to CWindow, where Enter can press a
    // button.
    if (IsResponsive() && message.IsEnter())
        PassTargetUp();
    return CWindow::DoKey(message);
}

} // namespace Orvalo
