#include "runtime/errors/SystemError.h"

#include "runtime/Win32.h"

namespace Orvalo {
namespace {

CString GetSystemMessage(uint32_t code)
{
    wchar_t message[256];
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                          LANG_USER_DEFAULT, message, std::size(message), nullptr);
    return CString(std::wstring_view(message, length));
}

} // namespace

CString CSystemError::GetErrorText() const
{
    if (mCode != ERROR_SUCCESS) {
        if (const CString message = GetSystemMessage(mCode); message.IsNotEmpty())
            return message;
    }
    return "$$$/Orvalo/SystemError/Win/Unknown=An unknown operating system error has occurred.";
}

void CSystemError::ThrowIfError(uint32_t code)
{
    ThrowIfFailedWithCode(code == ERROR_SUCCESS, code);
}

void CSystemError::ThrowLastError()
{
    ThrowIfError(::GetLastError());
}

void CSystemError::ThrowIfFailed(bool succeeded)
{
    ThrowIfFailedWithCode(succeeded, ::GetLastError());
}

void CSystemError::ThrowIfFailedWithCode(bool succeeded, uint32_t code)
{
    if (!succeeded)
        throw CSystemError(code);
}

void CSystemError::ThrowIfNullHandle(const void* handle)
{
    if (handle)
        return;
    ThrowLastError();
    throw CSystemError(kOutOfMemory);
}

void CSystemError::ThrowIfNullPointer(const void* pointer)
{
    ThrowIfFailedWithCode(pointer != nullptr, kOutOfMemory);
}

} // namespace Orvalo
