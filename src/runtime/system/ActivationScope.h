// While one of these lives, Windows goes by this module's manifest instead of the host's. Native controls and common
// dialogs made in the meantime are those of common controls version 6. The thread's last error survives its end.
#pragma once

#include "runtime/Win32.h"

namespace Orvalo {

class [[nodiscard]] CActivationScope {
public:
    // Does nothing in a module without a manifest.
    CActivationScope();
    ~CActivationScope();
    CActivationScope(const CActivationScope&) = delete;
    CActivationScope& operator=(const CActivationScope&) = delete;

private:
    ULONG_PTR mCookie = 0;
    bool mIsActive = false;
};

} // namespace Orvalo
