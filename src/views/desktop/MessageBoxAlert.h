// An alert through the system's message box.
#pragma once

#include "runtime/Win32.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/text/String.h"

namespace Orvalo {

enum class AlertButtons {
    kOk,
    kOkCancel,
    kYesNo,
    kYesNoCancel,
    kRetryCancel,
    kAbortRetryIgnore,
};

enum class AlertIcon { kNone, kInformation, kQuestion, kWarning, kError };
enum class AlertModality { kApplication, kTask, kSystem };

// The texts may be localized-string keys.
struct MessageBoxAlert {
    CString title{};
    CString message{};
    CString explanation{}; // Goes under the message, after a blank line.
    AlertButtons buttons = AlertButtons::kOk;
    AlertIcon icon = AlertIcon::kNone;
    AlertModality modality = AlertModality::kApplication;
    CObjID defaultAnswer = Ids::kAlertOk;
    HWND owner = nullptr; // The process's window unless given.
};

// OK, Yes and Retry answer `Ids::kAlertOk`; No and Ignore `Ids::kAlertOther`; Cancel and Abort `Ids::kAlertCancel`.
// So does an alert that cannot be shown, with a beep.
CObjID RunMessageBoxAlert(const MessageBoxAlert& alert) noexcept;

} // namespace Orvalo
