/*
 * Routes messages up the messenger tree and answers questions that a messenger passes to its
 * parent, such as its native window. Dispatch sorts a message by its class once, at the first
 * messenger; from there the matching Handle method tries the Do hook and then calls the parent's
 * Handle method. The climb ends at the first hook that returns true, or at the root with false.
 */
#include "runtime/messages/Messenger.h"

#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/MenuMessage.h"
#include "runtime/messages/ValueMessage.h"
#include "runtime/process/Process.h"

namespace Orvalo {

CMessenger::~CMessenger()
{
    // Clears the pointer directly, without target hooks: in a destructor, virtual calls no longer
    // reach the derived class.
    if (sCurrentTarget == this)
        sCurrentTarget = nullptr;
    SetParentMessenger(nullptr);
    if (CProcess* process = CProcess::GetCurrent())
        process->CancelTasksFor(*this);
}

void CMessenger::SetParentMessenger(CMessenger* parent)
{
    // Setting the same parent again keeps its remembered sub-target.
    if (mParentMessenger && mParentMessenger != parent)
        mParentMessenger->ClearSubTargetIf(this);
    mParentMessenger = parent;
}

CMessenger* CMessenger::FindById(CObjID id)
{
    return id == mId ? this : FindChildById(id);
}

HWND CMessenger::GetNativeHandle() const
{
    // Climbs until an override supplies a handle; a root without one ends the search with null.
    return GetParentNativeHandle();
}

HWND CMessenger::GetWindowHandle() const
{
    return mParentMessenger ? mParentMessenger->GetWindowHandle() : nullptr;
}

HWND CMessenger::GetParentNativeHandle() const
{
    return mParentMessenger ? mParentMessenger->GetNativeHandle() : nullptr;
}

HWND CMessenger::GetOwnerWindowHandle() const
{
    // The qualified call bypasses overrides and so starts at the parent. A messenger that
    // overrides GetWindowHandle to return its own window would otherwise be named as the owner.
    const HWND parentWindow = CMessenger::GetWindowHandle();
    return parentWindow ? parentWindow : ::GetActiveWindow();
}

CExecutable* CMessenger::GetExecutable()
{
    return mParentMessenger ? mParentMessenger->GetExecutable() : nullptr;
}

void CMessenger::NotifyUpward(CMenu* menu, bool keysOnly)
{
    for (CMessenger* messenger = this; messenger; messenger = messenger->mParentMessenger)
        messenger->OnNotifyUpward(menu, keysOnly);
}

bool CMessenger::DispatchMessage(const CMessage& message)
{
    // The casts also match derived classes, so a CValMsg of any type goes to HandleValue. A kind
    // not tested here, such as CScrollMessage, ends in HandleMessage.
    if (const auto* menu = dynamic_cast<const CMenuMessage*>(&message))
        return HandleMenu(*menu);
    if (const auto* key = dynamic_cast<const CKeyboardMessage*>(&message))
        return HandleKey(*key);
    if (const auto* command = dynamic_cast<const CCommandMessage*>(&message))
        return HandleCommand(*command);
    if (const auto* value = dynamic_cast<const CValueMessage*>(&message))
        return HandleValue(*value);
    return HandleMessage(message);
}

bool CMessenger::DispatchToParent(const CMessage& message)
{
    return mParentMessenger && mParentMessenger->DispatchMessage(message);
}

bool CMessenger::HandleCommand(const CCommandMessage& message)
{
    return DoCommand(message) || PassCommandToParent(message);
}

bool CMessenger::HandleValue(const CValueMessage& message)
{
    return DoValue(message) || PassValueToParent(message);
}

bool CMessenger::HandleKey(const CKeyboardMessage& message)
{
    return DoKey(message) || PassKeyToParent(message);
}

bool CMessenger::HandleMenu(const CMenuMessage& message)
{
    return DoMenu(message) || PassMenuToParent(message);
}

bool CMessenger::HandleMessage(const CMessage& message)
{
    return DoMessage(message) || PassMessageToParent(message);
}

// A control's messages carry its id, and a control without one sends nothing. Every control's send passes here.
bool CMessenger::PassCommandToParent(const CCommandMessage& message)
{
    // The code is tested on the way up, not in HandleCommand: a command with the null id is still
    // offered to the messenger it was dispatched to, but to none of its ancestors. Values follow
    // the same rule, while keys, menus and other messages climb whatever their code.
    return message.GetCode() && mParentMessenger && mParentMessenger->HandleCommand(message);
}

bool CMessenger::PassValueToParent(const CValueMessage& message)
{
    return message.GetCode() && mParentMessenger && mParentMessenger->HandleValue(message);
}

bool CMessenger::PassKeyToParent(const CKeyboardMessage& message)
{
    return mParentMessenger && mParentMessenger->HandleKey(message);
}

bool CMessenger::PassMenuToParent(const CMenuMessage& message)
{
    return mParentMessenger && mParentMessenger->HandleMenu(message);
}

bool CMessenger::PassMessageToParent(const CMessage& message)
{
    return mParentMessenger && mParentMessenger->HandleMessage(message);
}

} // namespace Orvalo
