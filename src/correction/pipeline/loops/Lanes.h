// Several numbers that are computed in step, as one value. This is the Number of the lens formulas when they run over a
// row of pixels. It is plain C++ on the compiler's vector types, and becomes whatever instructions its caller may use.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Project {

// The Set is one of those in InstructionSet.h. Unless told otherwise, the lanes fill one of its registers.
template <typename T, typename Set, int Count = Set::kRegisterBytes / sizeof(T)>
struct Lanes {
    using Vector [[gnu::vector_size(Count * sizeof(T))]] = T;
    // Lane by lane, all bits set or none.
    using Mask = Lanes<std::conditional_t<sizeof(T) == 8, int64_t, int32_t>, Set, Count>;
    static constexpr int kCount = Count;

    Vector v;

    Lanes() = default;
    Lanes(const Vector& vector) : v(vector) {}
    // The same in every lane. Spelled any plainer way, GCC fills the lanes one at a time.
    template <typename Scalar>
    requires std::is_arithmetic_v<Scalar> Lanes(Scalar value)
        : v(__builtin_shuffle(Vector{static_cast<T>(value)}, typename Mask::Vector{}))
    {
    }

    // 0, 1, 2 and so on.
    static Lanes Ramp()
    {
        static constexpr T kNumbers[] = {0, 1, 2, 3, 4, 5, 6, 7};
        return Load(kNumbers);
    }
    static Lanes Load(const T* numbers)
    {
        Lanes lanes;
        std::memcpy(&lanes.v, numbers, sizeof(Vector));
        return lanes;
    }
    void Store(T* numbers) const { std::memcpy(numbers, &v, sizeof(Vector)); }
    T operator[](int lane) const { return v[lane]; }

    // The same values, truncated if need be; and the same bits.
    template <typename U>
    Lanes<U, Set, Count> To() const
    {
        return __builtin_convertvector(v, typename Lanes<U, Set, Count>::Vector);
    }
    template <typename U>
    Lanes<U, Set, Count> As() const
    {
        return reinterpret_cast<typename Lanes<U, Set, Count>::Vector>(v);
    }

    friend Lanes operator+(const Lanes& a, const Lanes& b) { return a.v + b.v; }
    friend Lanes operator-(const Lanes& a, const Lanes& b) { return a.v - b.v; }
    friend Lanes operator*(const Lanes& a, const Lanes& b) { return a.v * b.v; }
    friend Lanes operator/(const Lanes& a, const Lanes& b) { return a.v / b.v; }
    friend Lanes operator&(const Lanes& a, const Lanes& b) { return a.v & b.v; }
    friend Lanes operator|(const Lanes& a, const Lanes& b) { return a.v | b.v; }
    friend Lanes operator^(const Lanes& a, const Lanes& b) { return a.v ^ b.v; }
    friend Lanes operator<<(const Lanes& a, int bits) { return a.v << bits; }
    friend Lanes operator>>(const Lanes& a, int bits) { return a.v >> bits; }

    friend Mask operator==(const Lanes& a, const Lanes& b) { return a.v == b.v; }
    friend Mask operator>(const Lanes& a, const Lanes& b) { return a.v > b.v; }
    friend Lanes Select(const Mask& mask, const Lanes& a, const Lanes& b) { return mask.v < 0 ? a.v : b.v; }

    // Where a is not a number, both give b.
    friend Lanes min(const Lanes& a, const Lanes& b) { return a.v < b.v ? a.v : b.v; }
    friend Lanes max(const Lanes& a, const Lanes& b) { return a.v > b.v ? a.v : b.v; }
};

template <typename Set>
using Floats = Lanes<float, Set>;
template <typename Set>
using Doubles = Lanes<double, Set>;
template <typename Set>
using Ints = Lanes<int32_t, Set>;
template <typename Set>
using Words = Lanes<uint32_t, Set>;

} // namespace Project
