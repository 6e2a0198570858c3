// The runtime has no windows of its own. It reaches the user through this interface, which the views implement.
#pragma once

#include "runtime/text/String.h"

namespace Orvalo {

// The texts may still be localized-string keys.
struct ErrorAlert {
    CString title;
    CString message;
    CString explanation; // Goes under the message; may be empty.
};

class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;

    // A system-modal alert with the error icon and a single OK button.
    virtual void ShowErrorAlert(const ErrorAlert& alert) = 0;
    // The system's exclamation sound, unless overridden.
    virtual void PlayBeep();
};

// Installs a presenter, or none, and returns the one before. It must stay alive while it is installed.
AlertPresenter* SetAlertPresenter(AlertPresenter* presenter);

// Without a presenter, both play the exclamation sound.
void ShowErrorAlert(const ErrorAlert& alert);
void PlayAlertBeep();

} // namespace Orvalo
