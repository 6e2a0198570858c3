// Undoing things on the way out of a scope, by return or by exception.
#pragma once

#include <type_traits>
#include <utility>

namespace Orvalo {

// Runs an action, which must not throw, unless it was dismissed.
template <typename Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : mAction(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard()
    {
        if (mArmed)
            mAction();
    }

    void Dismiss() { mArmed = false; }

private:
    Action mAction;
    bool mArmed = true;
};

// Gives a variable another value for the length of a scope.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : mVariable(variable), mSaved(std::exchange(variable, std::move(value)))
    {
    }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { mVariable = std::move(mSaved); }

private:
    T& mVariable;
    T mSaved;
};

} // namespace Orvalo
