/*
 * Turns cursor ids into loaded handles, and lets the wait cursor borrow the shared hourglass.
 */
#include "graphics/skin/Cursor.h"

#include "runtime/errors/SystemError.h"
#include "runtime/system/Module.h"

namespace Orvalo {
namespace {

HCURSOR LoadCursorById(int32_t id)
{
    const struct {
        CursorId id;
        const wchar_t* name;
    } systemCursors[] = {
        {kCursor_Arrow, IDC_ARROW},
        {kCursor_IBeam, IDC_IBEAM},
        {kCursor_Cross, IDC_CROSS},
        {kCursor_Wait, IDC_WAIT},
        {kCursor_AppStarting, IDC_APPSTARTING},
        {kCursor_No, IDC_NO},
        {kCursor_UpArrow, IDC_UPARROW},
        {kCursor_SizeAll, IDC_SIZEALL},
        {kCursor_SizeNS, IDC_SIZENS},
        {kCursor_SizeWE, IDC_SIZEWE},
        {kCursor_SizeNWSE, IDC_SIZENWSE},
        {kCursor_SizeNESW, IDC_SIZENESW},
    };
    for (const auto& cursor : systemCursors) {
        if (cursor.id == id)
            return ::LoadCursorW(nullptr, cursor.name);
    }
    // An id that the table lacks is used as the resource number itself, so kCursor_OpenHand asks
    // the module for cursor 25005.
    return ::LoadCursorW(GetModuleInstance(), MAKEINTRESOURCEW(id));
}

} // namespace

CSystemCursor::CSystemCursor(int32_t id) : mId(id), mHandle(LoadCursorById(id))
{
    // Throwing from the constructor leaves the static in GetSharedCursor unset, so the next call
    // tries to load again.
    CSystemError::ThrowIfNullHandle(mHandle);
}

void CWaitCursor::Set() const
{
    // The hourglass is loaded at the first Set, not when the wait cursor is made.
    GetHourglassCursor().Set();
}

const CWaitCursor& GetWaitCursor()
{
    static const CWaitCursor cursor;
    return cursor;
}

} // namespace Orvalo
