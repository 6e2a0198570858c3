/*
 * Puts an answer of its own in place of MessageBoxW for each module covered, passing the box's
 * text to the report function.
 */
#include "standin/services/AlertDismisser.h"

#include "standin/Text.h"

namespace StandIn {
namespace {

using MessageBoxFunction = decltype(::MessageBoxW);

// As the system bound it, whatever a module's import table holds now.
MessageBoxFunction* SystemMessageBox()
{
    const FARPROC function = ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "MessageBoxW");
    return reinterpret_cast<MessageBoxFunction*>(reinterpret_cast<void*>(function));
}

} // namespace

AlertDismisser::AlertDismisser(std::function<void(const std::string&)> report) : mReport(std::move(report)) {}

void AlertDismisser::Cover(const void* code)
{
    HMODULE module = nullptr;
    // The flags make the second argument an address within the module, not a name, and leave the
    // module's reference count alone.
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<const wchar_t*>(code), &module) ||
        mCovered.contains(module))
        return;
    MessageBoxFunction* const answer = Serve<&AlertDismisser::AnswerMessageBox>();
    // The first argument is the map's key; the rest construct the override in place.
    mCovered.try_emplace(module, module, SystemMessageBox(), answer);
}

int AlertDismisser::AnswerMessageBox(HWND, const wchar_t* text, const wchar_t*, UINT)
{
    mReport(ToUtf8(text ? text : L""));
    // Given whatever buttons the flags asked for.
    return IDCANCEL;
}

} // namespace StandIn
