// Turns member functions into the plain procedures that a plug-in calls.
//
//     class Memory : public Service<Memory> { ... };
//     table.create = Serve<&Memory::NewHandle>();
//
// The member function fails by throwing; the plug-in then sees an error code, or null, or false. One that returns
// nothing has succeeded.
#pragma once

#include "tavenir/Types.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace StandIn {

// The host declines, as any host might.
struct Refusal {
    Tavenir::Error error = Tavenir::kBadParameter;
};

// The plug-in broke the interface's rules.
class Misuse : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw Misuse(complaint);
}

// The error code for the exception being handled. A misuse is noted in the ledger.
Tavenir::Error AccountForException() noexcept;

// The newest living object of the class is the one that answers.
template <typename Derived>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return sCurrent; }

    static Derived& Current()
    {
        Require(Exists(), "a call to the host outside a run");
        return static_cast<Derived&>(*sCurrent);
    }

protected:
    Service() : mPrevious(std::exchange(sCurrent, this)) {}
    ~Service() { sCurrent = mPrevious; }

private:
    static inline Service* sCurrent = nullptr;
    Service* mPrevious;
};

template <auto Method>
class Serve {
public:
    template <typename Result, typename... Arguments>
    using Procedure = Result (*)(Arguments...);

    template <typename Result, typename... Arguments>
    constexpr operator Procedure<Result, Arguments...>() const
    {
        return Answer<Result, Arguments...>;
    }

private:
    template <typename Signature, typename Class>
    static Class& OwnerOf(Signature Class::*)
    {
        return Class::Current();
    }

    template <typename Result, typename... Arguments>
    static Result Answer(Arguments... arguments) noexcept
    {
        try {
            const auto call = [&] { return std::invoke(Method, OwnerOf(Method), arguments...); };
            if constexpr (std::is_void_v<decltype(call())>)
                return call(), Result();
            else
                return call();
        } catch (...) {
            [[maybe_unused]] const Tavenir::Error error = AccountForException();
            if constexpr (std::is_signed_v<Result>)
                return error;
            else
                return Result();
        }
    }
};

} // namespace StandIn
