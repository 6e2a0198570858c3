// Owns a native popup menu or menu bar, and edits its entries by position. An edit that Windows refuses does nothing.
#pragma once

#include "runtime/UniqueHandle.h"
#include "runtime/Win32.h"
#include "runtime/messages/ObjID.h"
#include "runtime/text/String.h"

namespace Orvalo {

struct NativeMenuEntry {
    CObjID id;
    CString text;
    bool enabled = true;
    bool checked = false;
    HMENU submenu = nullptr; // to be removed again before this menu goes, which would destroy it
};

class CNativeMenu {
public:
    // Raises out of memory for null.
    explicit CNativeMenu(HMENU handle);

    HMENU GetHandle() const { return mHandle.get(); }

    void Insert(uint32_t position, const NativeMenuEntry& entry);
    void InsertSeparator(uint32_t position);
    void Remove(uint32_t position) { ::RemoveMenu(GetHandle(), position, MF_BYPOSITION); }

    void SetEnabled(uint32_t position, bool enabled) { SetState(position, MFS_DISABLED, !enabled); }
    void SetChecked(uint32_t position, bool checked) { SetState(position, MFS_CHECKED, checked); }
    void SetText(uint32_t position, const CString& text);

private:
    void SetState(uint32_t position, UINT state, bool on);

    UniqueHandle<HMENU, ::DestroyMenu> mHandle;
};

} // namespace Orvalo
