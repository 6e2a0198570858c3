#include "runtime/process/Idler.h"

#include "runtime/errors/Reporter.h"

#include <algorithm>
#include <vector>

namespace Orvalo {
namespace {

// The next to run comes first.
std::vector<CIdler*>& ActiveIdlers()
{
    static std::vector<CIdler*> idlers;
    return idlers;
}

// Safe to ask about an idler that has been destroyed.
bool IsListed(const CIdler* idler)
{
    return std::ranges::find(ActiveIdlers(), idler) != ActiveIdlers().end();
}

} // namespace

CIdler::CIdler(int16_t priority) : mPriority(priority)
{
    // Made first, the list outlives even a static idler.
    ActiveIdlers();
}

CIdler::~CIdler()
{
    Unlink();
}

bool CIdler::AnyActive()
{
    return !ActiveIdlers().empty();
}

bool CIdler::RunNext()
{
    if (AnyActive())
        RunOnce(ActiveIdlers().front());
    return AnyActive();
}

void CIdler::RunOnce(CIdler* idler)
{
    // A stopped idler has nothing to do until it is started again, which also tells it so.
    if (!idler->IsActive())
        return;
    idler->Unlink();
    idler->Link(false);
    RunAndReport([idler] {
        if (!idler->Idle() && IsListed(idler))
            idler->Stop();
    });
}

bool CIdler::IsActive() const
{
    return IsListed(this);
}

void CIdler::SetActive(bool active, bool atFront)
{
    if (!active) {
        Stop();
    } else if (!IsActive()) {
        Link(atFront);
        OnStart();
    }
}

void CIdler::Stop()
{
    if (!IsActive())
        return;
    Unlink();
    OnStop();
}

void CIdler::Link(bool atFront)
{
    const auto runsLater = [&](const CIdler* other) {
        return atFront ? other->mPriority <= mPriority : other->mPriority < mPriority;
    };
    ActiveIdlers().insert(std::ranges::find_if(ActiveIdlers(), runsLater), this);
}

void CIdler::Unlink()
{
    std::erase(ActiveIdlers(), this);
}

} // namespace Orvalo
