// The history behind the process's standard undo and redo commands.
#pragma once

#include "runtime/text/String.h"

#include <optional>

namespace Orvalo {

class CUndoHandler {
public:
    virtual ~CUndoHandler() = default;

    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    // The menu item's text, when the step is possible.
    virtual std::optional<CString> GetUndoText() const = 0;
    virtual std::optional<CString> GetRedoText() const = 0;
    // Which of the two `UndoRedo` would do.
    virtual bool IsUndoNext() const = 0;

    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void UndoRedo() = 0;
};

} // namespace Orvalo
