// The port through which a native list's row is drawn. It borrows the list's device context, and leaves it as it was.
#pragma once

#include "graphics/ports/SystemPort.h"

namespace Orvalo {

class CRadioPort final : public CSystemPort {
public:
    explicit CRadioPort(const DRAWITEMSTRUCT& request)
        : mDC(request.hDC), mRow(FromNative(request.rcItem)), mSavedState(::SaveDC(mDC))
    {
    }
    ~CRadioPort() override { ::RestoreDC(mDC, mSavedState); }

    HDC GetDC() const override { return mDC; }
    CRect GetBounds() const override { return mRow.Offset(-GetOrigin()); }
    CRect GetLocalBounds() const override { return mRow; }

private:
    HDC mDC;
    CRect mRow;
    int mSavedState;
};

} // namespace Orvalo
