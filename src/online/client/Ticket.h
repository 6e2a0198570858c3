// The proof that an account has signed in. The empty ticket asks as nobody in particular.
#pragma once

#include <string>

namespace tvclientlib {

class Ticket {
public:
    Ticket() = default;
    Ticket(std::string accountId, std::string ticket, std::string nonce)
        : mAccountId(std::move(accountId)), mTicket(std::move(ticket)), mNonce(std::move(nonce))
    {
    }

    // The one that all of the process's asset requests use.
    static Ticket& GetShared()
    {
        static Ticket shared;
        return shared;
    }

    const std::string& GetAccountId() const { return mAccountId; }
    const std::string& GetTicket() const { return mTicket; }
    const std::string& GetNonce() const { return mNonce; }

private:
    std::string mAccountId;
    std::string mTicket;
    std::string mNonce;
};

} // namespace tvclientlib
