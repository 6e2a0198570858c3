#include "views/popups/Tip.h"

#include "runtime/Clock.h"
#include "runtime/errors/Reporter.h"
#include "runtime/process/Process.h"
#include "runtime/system/ActivationScope.h"
#include "runtime/system/Module.h"
#include "views/window/Window.h"

#include <utility>

namespace Orvalo {
namespace {

constexpr double kReshowSeconds = 1.0;
constexpr LPARAM kMaxTipWidth = 300;

bool gAreTipsEnabled = true;
// When a tip that was showing made way, unless another has been set up since.
std::optional<double> gHiddenAt;

bool IsKeyOrButton(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_UNICHAR) ||
           (message >= WM_LBUTTONDOWN && message <= WM_XBUTTONDBLCLK);
}

// Windows makes every tooltip a popup whatever its creator asks; Wine takes the style as given, and would hand an
// overlapped tip, caption and all, to the window manager, which gives it the focus and never hands it back. Owned by
// the tool's window, it stays above that window and goes with it.
HWND CreateTooltip(HWND owner)
{
    const CActivationScope activation;
    return ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetHostModuleHandle(),
                             nullptr);
}

void ShowHelp(const CString& text, CView* view)
{
    if (CProcess* process = CProcess::GetCurrent())
        process->ShowHelpText(text, view);
}

} // namespace

CTip::CTip(CView& view, CString text, const CRect& rect, TipPlacement placement, TipKind kind)
    : mView(view), mText(std::move(text)), mRect(rect), mPlacement(placement), mKind(kind)
{
}

CTip::~CTip()
{
    if (sCurrentTip == this)
        ClearCurrentTip();
    // A view deletes its tips while it is still whole enough to name its window, where the help line is.
    if (sCurrentHelp == this)
        RunAndReport([] { ClearCurrentHelp(); });
}

void CTip::SetCurrentTip(CTip* tip)
{
    if (!gAreTipsEnabled)
        tip = nullptr;
    CTip* previous = std::exchange(sCurrentTip, tip);
    if (previous == tip)
        return;
    if (previous) {
        const bool wasShowing = previous->IsShowing();
        previous->Hide();
        if (wasShowing)
            gHiddenAt = GetTickSeconds();
    }
    if (tip)
        tip->Show(gHiddenAt && SecondsBetween(*gHiddenAt, GetTickSeconds()) <= kReshowSeconds);
}

bool CTip::AreTipsEnabled()
{
    return gAreTipsEnabled;
}

void CTip::SetTipsEnabled(bool enabled)
{
    gAreTipsEnabled = enabled;
    if (!enabled)
        ClearCurrentTip();
}

void CTip::Show(bool immediate)
{
    Hide();
    const CWindow* window = GetViewWindow(mView);
    if (!window || !window->GetNativeWindow())
        return;
    const CRect area = mView.LocalToContextRect(mRect.IsEmpty() ? mView.GetTipRect(*this) : mRect);
    if (area.IsEmpty())
        return;

    std::wstring text = Localized(mText).ToStdWString();
    TTTOOLINFOW tool{
        .cbSize = TTTOOLINFOW_V2_SIZE,
        .uFlags = TTF_TRANSPARENT,
        .hwnd = window->GetNativeWindow(),
        .uId = static_cast<UINT_PTR>(mKind),
        .rect = ToNative(area),
        .lpszText = text.empty() ? LPSTR_TEXTCALLBACKW : text.data(),
    };
    if (HWND control = mView.GetNativeHandle(); control != tool.hwnd) {
        tool.uFlags |= TTF_IDISHWND;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
    }

    mTooltip.reset(CreateTooltip(tool.hwnd));
    ::SendMessageW(mTooltip.get(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    ::SendMessageW(mTooltip.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (immediate)
        ::SendMessageW(mTooltip.get(), TTM_SETDELAYTIME, TTDT_INITIAL, 0);
    // Once shown, the tooltip looks at every reshow time whether the pointer has left its tool, for as long as the
    // pointer stays, and so the event step would turn ten times a second at rest. The framework's hover tracking hides
    // the tip as the pointer leaves anyway, and with one tool a tooltip the reshow time means nothing else.
    const LRESULT popTime = ::SendMessageW(mTooltip.get(), TTM_GETDELAYTIME, TTDT_AUTOPOP, 0);
    ::SendMessageW(mTooltip.get(), TTM_SETDELAYTIME, TTDT_RESHOW, popTime);
}

void CTip::Hide()
{
    gHiddenAt.reset();
    if (mTooltip)
        ::SendMessageW(mTooltip.get(), TTM_POP, 0, 0);
    mTooltip.reset();
}

void CTip::HideIfVisible()
{
    if (IsShowing())
        Hide();
    else if (sCurrentTip == this)
        ClearCurrentTip();
}

void CTip::RelayEvent(const MSG& message)
{
    if (mTooltip && message.message == WM_MOUSEMOVE && IsWindowOfThisProcess(message.hwnd))
        ::SendMessageW(mTooltip.get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

void CTip::RelayMessageHook(const MSG& message)
{
    if (sCurrentTip)
        sCurrentTip->RelayEvent(message);
    if (sCurrentTip && IsKeyOrButton(message.message))
        sCurrentTip->HideIfVisible();
}

void CTip::ProvideText(NMTTDISPINFOW& request)
{
    // The tooltip reads it after this has returned.
    static std::wstring text;
    text = sCurrentTip ? sCurrentTip->mView.GetTipText(*sCurrentTip).ToStdWString() : std::wstring();
    if (text.empty())
        return;
    request.lpszText = text.data();
    request.uFlags |= TTF_DI_SETITEM;
    ::SendMessageW(request.hdr.hwndFrom, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

void CTip::SetCurrentHelp(CTip* tip)
{
    CTip* previous = std::exchange(sCurrentHelp, tip);
    if (previous == tip)
        return;
    if (!tip) {
        ShowHelp({}, &previous->mView);
        return;
    }
    const CString text = Localized(tip->mText);
    ShowHelp(text.IsEmpty() ? tip->mView.GetHelpText(*tip) : text, &tip->mView);
}

} // namespace Orvalo
