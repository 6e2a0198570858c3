// Each loop over the pixels is written once, as a template, and compiled twice: for any processor, and for AVX2. The
// two give the same result, bit for bit.
//
// Only the functions marked here may use AVX2, so it cannot leak into code that every processor runs, as it would from
// a whole file compiled for it. RunWith draws all that a loop calls into one such function.
#pragma once

namespace Project {

enum class InstructionSet { kPortable, kAvx2 };

inline InstructionSet GetBestInstructionSet()
{
    return __builtin_cpu_supports("avx2") ? InstructionSet::kAvx2 : InstructionSet::kPortable;
}

struct Portable {
    static constexpr int kRegisterBytes = 16;

    template <typename Loop>
    [[gnu::flatten, gnu::noinline]] static void Run(Loop loop)
    {
        loop(Portable{});
    }
};

struct Avx2 {
    static constexpr int kRegisterBytes = 32;

    template <typename Loop>
    [[gnu::flatten, gnu::noinline, gnu::target("avx2")]] static void Run(Loop loop)
    {
        loop(Avx2{});
    }
};

// Calls loop(Portable) or loop(Avx2).
template <typename Loop>
void RunWith(InstructionSet set, const Loop& loop)
{
    if (set == InstructionSet::kAvx2)
        Avx2::Run(loop);
    else
        Portable::Run(loop);
}

} // namespace Project
