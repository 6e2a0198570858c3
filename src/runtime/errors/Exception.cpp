#include "runtime/errors/Exception.h"

namespace Orvalo {

CString CException::GetTaskText() const
{
    return "$$$/Orvalo/Exception/Task=The operation could not be completed.";
}

const char* CException::what() const noexcept
{
    try {
        if (mWhat.IsEmpty())
            mWhat = GetErrorText();
    } catch (...) {
        return "out of memory";
    }
    return mWhat.GetTemporaryCString();
}

CString CAbort::GetTaskText() const
{
    return "$$$/Orvalo/Abort/Task=The operation was not completed.";
}

CString CAbort::GetErrorText() const
{
    return "$$$/Orvalo/Abort/Error=The operation has been canceled.";
}

} // namespace Orvalo
