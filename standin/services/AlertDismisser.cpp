#include "standin/services/AlertDismisser.h"

#include "standin/Text.h"

namespace StandIn {
namespace {

// Null for any other dialog.
HWND FindMessageBoxText(HWND dialog)
{
    constexpr int kTextId = 0xFFFF;
    const bool hasControlsToSet =
        ::FindWindowExW(dialog, nullptr, L"Edit", nullptr) || ::FindWindowExW(dialog, nullptr, L"ComboBox", nullptr);
    return hasControlsToSet ? nullptr : ::GetDlgItem(dialog, kTextId);
}

std::string TextOf(HWND window)
{
    std::wstring text(::GetWindowTextLengthW(window), L'\0');
    ::GetWindowTextW(window, text.data(), text.size() + 1);
    return ToUtf8(text);
}

} // namespace

AlertDismisser::AlertDismisser(std::function<void(const std::string&)> report)
    : mReport(std::move(report)),
      mHook(::SetWindowsHookExW(WH_CALLWNDPROCRET, Serve<&AlertDismisser::AfterMessage>(), nullptr,
                                ::GetCurrentThreadId()))
{
}

AlertDismisser::~AlertDismisser()
{
    ::UnhookWindowsHookEx(mHook);
}

LRESULT AlertDismisser::AfterMessage(int code, WPARAM sender, LPARAM details)
{
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(details);
    if (code == HC_ACTION && message->message == WM_INITDIALOG) {
        if (const HWND text = FindMessageBoxText(message->hwnd)) {
            mReport(TextOf(text));
            ::EndDialog(message->hwnd, IDCANCEL);
        }
    }
    return ::CallNextHookEx(mHook, code, sender, details);
}

} // namespace StandIn
