// The functions that the lens formulas need, for lanes. Each is as exact as the single-precision result that it feeds.
#pragma once

#include "correction/pipeline/loops/InstructionSet.h"
#include "correction/pipeline/loops/Lanes.h"

#include <immintrin.h>

#include <numbers>

namespace Project {

// The coefficients start with the constant term.
template <typename Number, typename... Rest>
Number Polynomial(const Number& x, double first, Rest... rest)
{
    if constexpr (sizeof...(rest) == 0)
        return first;
    else
        return Polynomial(x, rest...) * x + first;
}

// What is not a number becomes the lower bound.
template <typename Number>
Number Clamp(const Number& x, const std::type_identity_t<Number>& low, const std::type_identity_t<Number>& high)
{
    return min(max(x, low), high);
}

inline Doubles<Portable> sqrt(const Doubles<Portable>& x)
{
    return _mm_sqrt_pd(x.v);
}

[[gnu::target("avx2")]] inline Doubles<Avx2> sqrt(const Doubles<Avx2>& x)
{
    return _mm256_sqrt_pd(x.v);
}

// For x of 0 and above, within 1e-12.
template <typename Set>
Doubles<Set> atan(const Doubles<Set>& x)
{
    using Number = Doubles<Set>;
    using std::numbers::pi, std::numbers::sqrt2;

    // Measured from the nearest of 0, 45 and 90 degrees, the tangent is small enough for a short polynomial,
    // which interpolates at the Chebyshev points.
    const auto isSteep = x > sqrt2 + 1;
    const auto isSlanted = x > sqrt2 - 1;
    const auto choose = [&](const Number& flat, const Number& slanted, const Number& steep) {
        return Select(isSteep, steep, Select(isSlanted, slanted, flat));
    };
    const Number t = choose(x, x - 1, -1) / choose(1, x + 1, x);
    return choose(0, pi / 4, pi / 2) + t * Polynomial(t * t, 0.9999999999992, -0.3333333327692, 0.1999999305309,
                                                      -0.1428538653932, 0.1110345668313, -0.0899255103869,
                                                      0.0697418991063, -0.0376549776493);
}

constexpr int kFloatMantissaBits = 23;

// For x of 0 and above. That of 0 is -127.
template <typename Set>
Floats<Set> Log2(const Floats<Set>& x)
{
    // Takes out the power of two that leaves a number between the roots of 1/2 and of 2.
    const Ints<Set> bits = x.template As<int32_t>();
    const Ints<Set> power = (bits - Floats<Set>(std::numbers::sqrt2 / 2).template As<int32_t>()) >> kFloatMantissaBits;
    const Floats<Set> rest = (bits - (power << kFloatMantissaBits)).template As<float>();

    // The series of 2 artanh(s), which is the natural logarithm of the rest.
    constexpr double kScale = 2 * std::numbers::log2e;
    const Floats<Set> s = (rest - 1) / (rest + 1);
    return power.template To<float>() + s * Polynomial(s * s, kScale, kScale / 3, kScale / 5, kScale / 7);
}

template <typename Set>
Floats<Set> Exp2(const Floats<Set>& x)
{
    constexpr int32_t kExponentBias = 127;
    const Floats<Set> finite = Clamp(x, 1 - kExponentBias, kExponentBias);
    const Ints<Set> biasedPower = (finite + (kExponentBias + 0.5)).template To<int32_t>();
    const Floats<Set> rest = (finite - (biasedPower - kExponentBias).template To<float>()) * std::numbers::ln2;
    return (biasedPower << kFloatMantissaBits).template As<float>() *
           Polynomial(rest, 1, 1, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720);
}

// For a base of 0 and above, and an exponent above 0.
template <typename Set>
Floats<Set> pow(const Floats<Set>& base, double exponent)
{
    return Select(base > 0, Exp2(Log2(base) * exponent), Floats<Set>(0));
}

} // namespace Project
