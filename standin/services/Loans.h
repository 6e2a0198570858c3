// What the host has lent to the plug-in under opaque tokens. No token is used twice, so a stale one is always noticed.
#pragma once

#include "standin/services/Ledger.h"

namespace StandIn {

template <typename Token, typename Value>
class Loans {
public:
    explicit Loans(std::string name) : mName(std::move(name)) {}

    Token Lend(Value value)
    {
        const auto token = reinterpret_cast<Token>(++mLastNumber);
        mValues.emplace(token, std::move(value));
        return token;
    }

    Value& operator[](Token token) { return Find(token)->second; }
    Value TakeBack(Token token) { return std::move(mValues.extract(Find(token)).mapped()); }

    void ListLeaks(std::vector<std::string>& leaks) const { ListLeak(leaks, mName, mValues.size()); }

private:
    auto Find(Token token)
    {
        const auto loan = mValues.find(token);
        if (loan == mValues.end())
            throw Misuse("unknown " + mName);
        return loan;
    }

    std::string mName;
    std::map<Token, Value> mValues;
    uintptr_t mLastNumber = 0;
};

} // namespace StandIn
