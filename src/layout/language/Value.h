// The one kind of value of the layout language, and the arithmetic on its integers.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace Orvalo {

constexpr int32_t kUlaUnset = std::numeric_limits<int32_t>::min();

// A number has the empty text and a text the unset integer. Only a text of four characters has both parts.
struct UlaValue {
    int32_t integer = kUlaUnset;
    std::string text{};

    friend bool operator==(const UlaValue&, const UlaValue&) = default;
};

// A signed 32-bit integer that wraps around, since a layout text can give any value to anything.
class WrappingInt {
public:
    constexpr WrappingInt(int64_t value = 0) : mValue(static_cast<int32_t>(value)) {}

    constexpr int32_t Get() const { return mValue; }

    constexpr WrappingInt& operator+=(WrappingInt other) { return *this = *this + other; }
    friend constexpr WrappingInt operator+(WrappingInt a, WrappingInt b) { return int64_t{a.mValue} + b.mValue; }
    friend constexpr WrappingInt operator-(WrappingInt a, WrappingInt b) { return int64_t{a.mValue} - b.mValue; }
    friend constexpr WrappingInt operator*(WrappingInt a, WrappingInt b) { return int64_t{a.mValue} * b.mValue; }
    // The divisor must not be 0.
    friend constexpr WrappingInt operator/(WrappingInt a, WrappingInt b) { return int64_t{a.mValue} / b.mValue; }
    friend constexpr WrappingInt operator%(WrappingInt a, WrappingInt b) { return int64_t{a.mValue} % b.mValue; }
    friend constexpr auto operator<=>(WrappingInt, WrappingInt) = default;

private:
    int32_t mValue;
};

} // namespace Orvalo
