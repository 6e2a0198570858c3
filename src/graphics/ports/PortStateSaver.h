// Puts a port's origin and clip back at the end of a scope.
#pragma once

#include "graphics/ports/SystemPort.h"

namespace Orvalo {

class [[nodiscard]] CPortStateSaver {
public:
    explicit CPortStateSaver(CSystemPort& port) : mPort(port), mSaved(port.GetOriginAndClip()) {}
    CPortStateSaver(const CPortStateSaver&) = delete;
    CPortStateSaver& operator=(const CPortStateSaver&) = delete;
    ~CPortStateSaver() { mPort.SetOriginAndClip(mSaved.origin, mSaved.clip); }

private:
    CSystemPort& mPort;
    OriginAndClip mSaved;
};

} // namespace Orvalo
