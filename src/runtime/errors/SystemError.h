// A failure reported by Windows, explained in Windows' own words, and the checks that raise it.
#pragma once

#include "runtime/errors/Exception.h"

namespace Orvalo {

class CSystemError : public CException {
public:
    static constexpr uint32_t kOutOfMemory = 14;
    static constexpr uint32_t kInvalidName = 123;

    explicit CSystemError(uint32_t code) : mCode(code) {}

    uint32_t GetCode() const { return mCode; }
    CString GetErrorText() const override;

    // Nothing happens when the code, or the thread's last error, is 0.
    static void ThrowIfError(uint32_t code);
    static void ThrowLastError();
    // Raises the last error, even when that is 0.
    static void ThrowIfFailed(bool succeeded);
    static void ThrowIfFailedWithCode(bool succeeded, uint32_t code);
    // Raises the last error, or out of memory when there is none.
    static void ThrowIfNullHandle(const void* handle);
    // Raises out of memory.
    static void ThrowIfNullPointer(const void* pointer);

private:
    uint32_t mCode;
};

} // namespace Orvalo
