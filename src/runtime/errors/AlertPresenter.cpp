#include "runtime/errors/AlertPresenter.h"

#include <utility>

#include "runtime/Win32.h"

namespace Orvalo {
namespace {

AlertPresenter* gPresenter = nullptr;

void PlayExclamation()
{
    ::MessageBeep(MB_ICONEXCLAMATION);
}

} // namespace

void AlertPresenter::PlayBeep()
{
    PlayExclamation();
}

AlertPresenter* SetAlertPresenter(AlertPresenter* presenter)
{
    return std::exchange(gPresenter, presenter);
}

void ShowErrorAlert(const ErrorAlert& alert)
{
    if (gPresenter)
        gPresenter->ShowErrorAlert(alert);
    else
        PlayExclamation();
}

void PlayAlertBeep()
{
    if (gPresenter)
        gPresenter->PlayBeep();
    else
        PlayExclamation();
}

} // namespace Orvalo
