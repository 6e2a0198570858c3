// What the kernels that treat a sample as an opaque unit of 8, 16 or 32 bits have in common.
#pragma once

#include <cstdint>
#include <span>

namespace Orvalo {

// A sample of any depth, in the low bits. A floating-point sample is given as its bit pattern.
using SampleValue = uint64_t;

// One value for each plane of a range. Planes beyond the list's end get 0.
using PlaneValues = std::span<const SampleValue>;

template <typename Sample>
constexpr Sample GetPlaneValue(PlaneValues values, int32_t plane)
{
    const auto index = static_cast<size_t>(plane);
    return static_cast<Sample>(index < values.size() ? values[index] : 0);
}

// Null for any other depth.
template <typename Kernel>
constexpr Kernel* ChooseKernel(int32_t bitsPerSample, Kernel* for8, Kernel* for16, Kernel* for32)
{
    switch (bitsPerSample) {
    case 8:
        return for8;
    case 16:
        return for16;
    case 32:
        return for32;
    default:
        return nullptr;
    }
}

} // namespace Orvalo
