#include "controls/menus/NativeMenu.h"

#include "runtime/errors/SystemError.h"

namespace Orvalo {
namespace {

constexpr BOOL kByPosition = TRUE;

MENUITEMINFOW EntryInfo(UINT fields)
{
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = fields;
    return info;
}

} // namespace

CNativeMenu::CNativeMenu(HMENU handle) : mHandle(handle)
{
    CSystemError::ThrowIfNullPointer(handle);
}

void CNativeMenu::Insert(uint32_t position, const NativeMenuEntry& entry)
{
    std::wstring text = entry.text.ToStdWString();
    MENUITEMINFOW info = EntryInfo(MIIM_STATE | MIIM_ID | MIIM_TYPE | (entry.submenu ? MIIM_SUBMENU : 0));
    info.fType = MFT_STRING;
    info.fState = (entry.enabled ? MFS_ENABLED : MFS_DISABLED) | (entry.checked ? MFS_CHECKED : MFS_UNCHECKED);
    info.wID = entry.id.Value();
    info.hSubMenu = entry.submenu;
    info.dwTypeData = text.data();
    ::InsertMenuItemW(GetHandle(), position, kByPosition, &info);
}

void CNativeMenu::InsertSeparator(uint32_t position)
{
    MENUITEMINFOW info = EntryInfo(MIIM_TYPE);
    info.fType = MFT_SEPARATOR;
    ::InsertMenuItemW(GetHandle(), position, kByPosition, &info);
}

void CNativeMenu::SetText(uint32_t position, const CString& text)
{
    std::wstring units = text.ToStdWString();
    MENUITEMINFOW info = EntryInfo(MIIM_TYPE);
    info.fType = MFT_STRING;
    info.dwTypeData = units.data();
    ::SetMenuItemInfoW(GetHandle(), position, kByPosition, &info);
}

void CNativeMenu::SetState(uint32_t position, UINT state, bool on)
{
    MENUITEMINFOW info = EntryInfo(MIIM_STATE);
    if (!::GetMenuItemInfoW(GetHandle(), position, kByPosition, &info))
        return;
    info.fState = on ? info.fState | state : info.fState & ~state;
    ::SetMenuItemInfoW(GetHandle(), position, kByPosition, &info);
}

} // namespace Orvalo
