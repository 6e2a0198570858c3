/*
 * Shows an alert as a system message box and turns the pressed button into an answer id. The
 * alert's enumerations index constant tables that give the box its flags, and the texts are
 * localized and joined before the box opens. The desktop is told of the modal state around the
 * call, and a failure along the way ends as a beep and the cancel answer, so no exception reaches
 * the caller.
 */
#include "views/desktop/MessageBoxAlert.h"

#include "runtime/errors/AlertPresenter.h"
#include "runtime/errors/SystemError.h"
#include "runtime/process/Process.h"
#include "views/desktop/Desktop.h"
#include "views/desktop/MessageBoxFit.h"

namespace Orvalo {
namespace {

// In the order of their enumerations.
constexpr struct {
    UINT flags;
    CObjID secondAnswer;
    CObjID thirdAnswer;
} kButtonSets[] = {
    {MB_OK, {}, {}},
    {MB_OKCANCEL, Ids::kAlertCancel, {}},
    {MB_YESNO, Ids::kAlertOther, {}},
    {MB_YESNOCANCEL, Ids::kAlertOther, Ids::kAlertCancel},
    {MB_RETRYCANCEL, Ids::kAlertCancel, {}},
    {MB_ABORTRETRYIGNORE, Ids::kAlertOk, Ids::kAlertOther},
};
constexpr UINT kIcons[] = {0, MB_ICONINFORMATION, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONSTOP};
constexpr UINT kModalities[] = {MB_APPLMODAL, MB_TASKMODAL, MB_SYSTEMMODAL};

UINT FlagsFor(const MessageBoxAlert& alert)
{
    const auto& buttons = kButtonSets[static_cast<size_t>(alert.buttons)];
    UINT flags =
        buttons.flags | kIcons[static_cast<size_t>(alert.icon)] | kModalities[static_cast<size_t>(alert.modality)];
    // The first button is the default unless a later one gives the wanted answer. With
    // MB_ABORTRETRYIGNORE, a default of kAlertOk picks the second button, Retry. Empty ids in the
    // table stand for no such button and are skipped.
    if (buttons.secondAnswer && buttons.secondAnswer == alert.defaultAnswer)
        flags |= MB_DEFBUTTON2;
    if (buttons.thirdAnswer && buttons.thirdAnswer == alert.defaultAnswer)
        flags |= MB_DEFBUTTON3;
    return flags;
}

CObjID AnswerFor(int button)
{
    switch (button) {
    case IDOK:
    case IDYES:
    case IDRETRY:
        return Ids::kAlertOk;
    case IDNO:
    case IDIGNORE:
        return Ids::kAlertOther;
    default:
        return Ids::kAlertCancel;
    }
}

HWND OwnerFor(const MessageBoxAlert& alert)
{
    const CProcess* process = CProcess::GetCurrent();
    return alert.owner || !process ? alert.owner : process->GetWindowHandle();
}

int ShowMessageBox(const MessageBoxAlert& alert)
{
    CString text = Localized(alert.message);
    if (const CString explanation = Localized(alert.explanation); explanation.IsNotEmpty())
        text += "\n\n" + explanation;
    const std::wstring message = text.ToStdWString();
    const std::wstring title = Localized(alert.title).ToStdWString();

    // The texts are ready by now, so a failure in localizing them leaves no modal state to undo.
    CDesktop& desktop = *CDesktop::Get();
    try {
        desktop.BeginModal();
    } catch (...) {
        desktop.EndModal();
        throw;
    }
    const CMessageBoxFit fit;
    const int button = ::MessageBoxW(OwnerFor(alert), message.c_str(), title.c_str(), FlagsFor(alert));
    desktop.EndModal();
    // MessageBoxW returns 0 when it fails. EndModal has run by then, so the throw leaves the calls
    // paired.
    CSystemError::ThrowIfFailed(button != 0);
    return button;
}

} // namespace

CObjID RunMessageBoxAlert(const MessageBoxAlert& alert) noexcept
{
    try {
        return AnswerFor(ShowMessageBox(alert));
    } catch (...) {
        PlayAlertBeep();
        return Ids::kAlertCancel;
    }
}

} // namespace Orvalo
