// Stands in for the user while it lives: alerts and beeps are noted down instead of shown and played.
#pragma once

#include <vector>

#include "runtime/errors/AlertPresenter.h"

namespace Testing {

class AlertRecorder : public Orvalo::AlertPresenter {
public:
    AlertRecorder() : mPrevious(Orvalo::SetAlertPresenter(this)) {}
    ~AlertRecorder() override { Orvalo::SetAlertPresenter(mPrevious); }
    AlertRecorder(const AlertRecorder&) = delete;
    AlertRecorder& operator=(const AlertRecorder&) = delete;

    void ShowErrorAlert(const Orvalo::ErrorAlert& alert) override
    {
        using Orvalo::Localized;
        alerts.push_back({Localized(alert.title), Localized(alert.message), Localized(alert.explanation)});
    }
    void PlayBeep() override { ++beeps; }

    // With their texts as the user would read them.
    std::vector<Orvalo::ErrorAlert> alerts;
    int beeps = 0;

private:
    Orvalo::AlertPresenter* mPrevious;
};

} // namespace Testing
