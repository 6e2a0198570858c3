// A failure reported by the host. The selector handlers hand its code back to the host instead of showing an alert.
#pragma once

#include "runtime/errors/Exception.h"

namespace Orvalo {

class CTavenirError : public CException {
public:
    explicit CTavenirError(int16_t code) : mCode(code) {}

    int16_t GetCode() const { return mCode; }
    CString GetErrorText() const override;

private:
    int16_t mCode;
};

} // namespace Orvalo
