// The area of an MDI frame in which its documents lie. It hosts their native parent, the MDI client, and leaves the
// mouse to that, as well as the keys that the framework does not want.
#pragma once

#include "controls/native/NativePane.h"

namespace Orvalo {

class CMDIPane : public CNativePane {
public:
    CMDIPane(CView& supervisor, const PaneSetup& setup);
    CMDIPane(CView& supervisor, const UlaLayoutRecord& record);

protected:
    CRect GetNativeRect() const override { return GetLocalFrame(); }
    void MoveNativeWindow() override;
    // The documents stay usable while the frame is not the active window.
    bool ShouldEnableNativeWindow() const override { return IsEnabled(); }

    LRESULT OnNativeMouseButton(const NativeMessage& message) override { return CallDefaultProc(message); }
    LRESULT OnNativeSetCursor(const NativeMessage& message) override { return CallDefaultProc(message); }
    LRESULT OnNativeKey(const NativeMessage& message) override { return OfferKeyToFramework(message); }
    LRESULT OnNativeSetFocus(const NativeMessage& message) override;
};

} // namespace Orvalo
