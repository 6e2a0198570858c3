#include "runtime/system/Service.h"

#include <utility>

namespace Orvalo {
namespace {

// The list is threaded through the holders, which are statics of many files: a container could die before they do.
CService* gNewest = nullptr;

} // namespace

void CService::DestroyAll()
{
    // A service that is first asked for by another's destructor joins the list, and goes next.
    while (CService* service = gNewest) {
        service->Unlink();
        service->DestroyInstance();
    }
}

void CService::Link()
{
    Unlink();
    mOlder = std::exchange(gNewest, this);
}

void CService::Unlink()
{
    CService** link = &gNewest;
    while (*link && *link != this)
        link = &(*link)->mOlder;
    if (*link)
        *link = std::exchange(mOlder, nullptr);
}

} // namespace Orvalo
