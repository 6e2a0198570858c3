// What the process does with the commands, menu items and keys that nobody below it has handled.
#include "runtime/process/Process.h"

#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"
#include "runtime/process/UserInterface.h"

namespace Orvalo {
namespace {

bool DoUndoCommand(CUndoHandler& history, CObjID command)
{
    if (command == Ids::kUndoCommand || command == Ids::kStepBackwardCommand) {
        if (history.CanUndo())
            history.Undo();
    } else if (command == Ids::kRedoCommand || command == Ids::kStepForwardCommand) {
        if (history.CanRedo())
            history.Redo();
    } else if (command == Ids::kUndoRedoCommand) {
        if (history.CanUndo() || history.CanRedo())
            history.UndoRedo();
    } else {
        return false;
    }
    return true;
}

bool EnableItemIf(const CMenuMessage& message, bool possible)
{
    if (possible)
        message.SetItemEnabled(true);
    return possible;
}

bool EnableItemWithText(const CMenuMessage& message, const std::optional<CString>& text)
{
    if (!EnableItemIf(message, text.has_value()))
        return false;
    message.SetItemText(*text);
    return true;
}

bool UpdateUndoItem(const CUndoHandler& history, const CMenuMessage& message)
{
    CObjID command = message.GetCode();
    if (command == Ids::kUndoRedoCommand)
        command = history.IsUndoNext() ? Ids::kUndoCommand : Ids::kRedoCommand;

    if (command == Ids::kUndoCommand)
        return EnableItemWithText(message, history.GetUndoText());
    if (command == Ids::kRedoCommand)
        return EnableItemWithText(message, history.GetRedoText());
    if (command == Ids::kStepBackwardCommand)
        return EnableItemIf(message, history.CanUndo());
    if (command == Ids::kStepForwardCommand)
        return EnableItemIf(message, history.CanRedo());
    return false;
}

} // namespace

bool CProcess::DoCommand(const CCommandMessage& message)
{
    if (message.GetCode() == Ids::kQuitCommand) {
        CExecutable* modal = GetCurrentModal();
        (modal ? modal : this)->SetCloseRequestedUpward(true);
        return true;
    }
    CUndoHandler* history = GetLazyObject();
    return history && DoUndoCommand(*history, message.GetCode());
}

bool CProcess::DoMenu(const CMenuMessage& message)
{
    if (!IsActive() || CUserInterface::Get().IsDesktopHeld())
        return false;
    const CUndoHandler* history = GetLazyObject();
    return history && UpdateUndoItem(*history, message);
}

bool CProcess::DoKey(const CKeyboardMessage& message)
{
    CUserInterface& ui = CUserInterface::Get();
    if (message.IsEnter() && ui.LeaveFloatingWindow(*GetCurrentTarget()))
        return true;
    return ui.HandleKeyCommandInFloatingWindows(message);
}

} // namespace Orvalo
