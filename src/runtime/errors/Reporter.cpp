#include "runtime/errors/Reporter.h"

#include "runtime/errors/AlertPresenter.h"
#include "runtime/system/Service.h"

namespace Orvalo {
namespace {

ErrorAlert AlertFor(const CException& exception)
{
    ErrorAlert alert{"$$$/Orvalo/Reporter/Title=Error", exception.GetTaskText(), exception.GetErrorText()};
    if (alert.message.IsEmpty())
        alert.message = std::exchange(alert.explanation, {});
    if (alert.message.IsEmpty())
        alert.message = "$$$/Orvalo/Reporter/Default=The operation could not be completed.";
    return alert;
}

} // namespace

CReporter* CReporter::GetInstance(bool create)
{
    static CServiceT<CReporter> service;
    return service.GetInstance(create);
}

void CReporter::Report(const CException& exception) const
{
    if (exception.ShouldShowAlert())
        ShowErrorAlert(AlertFor(exception));
    else if (!exception.IsSilent())
        PlayAlertBeep();
}

void CReporter::ReportFailure() const
{
    Report(CException());
}

void ReportCurrentException()
{
    const CReporter& reporter = *CReporter::GetInstance();
    try {
        throw;
    } catch (const CException& exception) {
        reporter.Report(exception);
    } catch (const std::exception&) {
        reporter.Report(CError());
    } catch (...) {
        reporter.ReportFailure();
    }
}

} // namespace Orvalo
