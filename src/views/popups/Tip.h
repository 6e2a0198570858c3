// A text that belongs to a view: a tooltip, or a line of help for the window's status bar. One tip and one help text
// are current at a time, those of the view under the mouse. The current tip has a native tooltip, which appears by
// itself once the mouse rests, or at once if another was showing a moment ago.
#pragma once

#include "layout/options/ViewOptions.h"
#include "runtime/Geometry.h"
#include "runtime/UniqueHandle.h"
#include "runtime/Win32.h"
#include "runtime/text/String.h"
#include "views/tree/TipKind.h"

namespace Orvalo {

class CView;

class CTip {
public:
    // The text may be a localized-string key. For an empty text or an empty rectangle, the view is asked when needed.
    CTip(CView& view, CString text, const CRect& rect = {}, TipPlacement placement = kTip_PlaceDefault,
         TipKind kind = TipKind::kTip);
    CTip(const CTip&) = delete;
    CTip& operator=(const CTip&) = delete;
    ~CTip();

    CView& GetView() const { return mView; }
    const CString& GetText() const { return mText; }
    TipPlacement GetPlacement() const { return mPlacement; }
    TipKind GetKind() const { return mKind; }
    bool IsShowing() const { return ::IsWindowVisible(mTooltip.get()); }

    static CTip* GetCurrentTip() { return sCurrentTip; }
    static void SetCurrentTip(CTip* tip);
    static void ClearCurrentTip() { SetCurrentTip(nullptr); }
    static void SetTipsEnabled(bool enabled);
    static bool AreTipsEnabled();

    static void SetCurrentHelp(CTip* tip);
    static void ClearCurrentHelp() { SetCurrentHelp(nullptr); }

    // Must see every message before it is dispatched.
    static void RelayMessageHook(const MSG& message);
    // Answers the native tooltip of a tip without a text.
    static void ProvideText(NMTTDISPINFOW& request);

private:
    void Show(bool immediate);
    void Hide();
    void HideIfVisible();
    void RelayEvent(const MSG& message);

    static inline CTip* sCurrentTip = nullptr;
    static inline CTip* sCurrentHelp = nullptr;

    CView& mView;
    CString mText;
    CRect mRect;
    TipPlacement mPlacement;
    TipKind mKind;
    UniqueHandle<HWND, ::DestroyWindow> mTooltip;
};

} // namespace Orvalo
