#include "runtime/errors/TavenirError.h"

namespace Orvalo {
namespace {

struct Explanation {
    int16_t code;
    const char* text;
};

constexpr Explanation kExplanations[] = {
    {-128, "$$$/Orvalo/TavenirError/userCanceledErr=The operation was canceled."},
    {-111, "$$$/Orvalo/TavenirError/memWZErr=An attempt was made to operate on a free memory block."},
    {-109, "$$$/Orvalo/TavenirError/nilHandleErr=An attempt was made to use a NULL handle."},
    {-108, "$$$/Orvalo/TavenirError/memFullErr=There is not enough memory."},
    {-50, "$$$/Orvalo/TavenirError/paramErr=There is an error in the parameter list."},
    {-46, "$$$/Orvalo/TavenirError/vLckdErr=The disk volume is locked."},
    {-45, "$$$/Orvalo/TavenirError/fLckdErr=The file is locked."},
    {-43, "$$$/Orvalo/TavenirError/fnfErr=The file or directory could not be found."},
    {-39, "$$$/Orvalo/TavenirError/eofErr=The end of the data was prematurely reached."},
    {-36, "$$$/Orvalo/TavenirError/ioErr=A file system error has occurred."},
    {-34, "$$$/Orvalo/TavenirError/dskFulErr=The disk is full."},
    {-23, "$$$/Orvalo/TavenirError/openErr=The requested read or write permission is not allowed."},
    {-20, "$$$/Orvalo/TavenirError/writErr=The data could not be written."},
    {-19, "$$$/Orvalo/TavenirError/readErr=The data could not be read."},
};

} // namespace

CString CTavenirError::GetErrorText() const
{
    for (const auto& [code, text] : kExplanations) {
        if (code == mCode)
            return text;
    }
    return "$$$/Orvalo/TavenirError/Unknown=An unknown host error has occurred.";
}

} // namespace Orvalo
