/*
 * Makes a chosen call fail by throwing, and turns what a procedure threw into the error code to
 * return.
 */
#include "standin/services/Ledger.h"

namespace StandIn {

void Ledger::Count(Call call)
{
    // Equality makes the fault strike once: with ordinal 3 the third matching call throws and the
    // fourth passes.
    if (mFault && (mFault->call == Call::kAny || mFault->call == call) && ++mCalls == mFault->ordinal)
        throw Refusal{mFault->error};
}

void MayFail(Call call)
{
    Ledger::Current().Count(call);
}

void ListLeak(std::vector<std::string>& leaks, std::string_view what, size_t count)
{
    if (count > 0)
        leaks.push_back(std::to_string(count) + " x " + std::string(what));
}

Tavenir::Error AccountForException() noexcept
{
    try {
        // Rethrows the exception being handled, so this may be called only from within a catch
        // block.
        throw;
    } catch (const Refusal& refusal) {
        return refusal.error;
    } catch (const std::bad_alloc&) {
        return Tavenir::kOutOfMemory;
    } catch (const std::exception& misuse) {
        if (Ledger::Exists())
            Ledger::Current().NoteMisuse(misuse.what());
        return Tavenir::kBadParameter;
    }
}

} // namespace StandIn
