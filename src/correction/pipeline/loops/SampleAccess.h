// Getting samples out of a plane and into lanes, and back. This is the one step that AVX2 does in a way of its own.
#pragma once

#include "correction/pipeline/loops/InstructionSet.h"
#include "correction/pipeline/loops/Lanes.h"

#include <immintrin.h>

namespace Project {

// Each lane reads two samples that lie side by side, at an offset of its own, into its low and its high half.
template <typename Sample, typename Set>
Words<Set> ReadPairsOneByOne(const Sample* samples, const Ints<Set>& offsets)
{
    Words<Set> pairs{};
#pragma GCC unroll 8
    for (int lane = 0; lane < Words<Set>::kCount; ++lane) {
        std::conditional_t<sizeof(Sample) == 1, uint16_t, uint32_t> pair;
        std::memcpy(&pair, samples + offsets[lane], sizeof(pair));
        pairs.v[lane] = pair;
    }
    return pairs;
}

// The pairs of one set of offsets, in any number of planes or rows. Of the samples given to Read, `length` are there.
template <typename Sample, typename Set>
class PairReader {
public:
    PairReader(const Ints<Set>& offsets, int32_t /*length*/) : mOffsets(offsets) {}

    Words<Set> Read(const Sample* samples) const { return ReadPairsOneByOne(samples, mOffsets); }

private:
    Ints<Set> mOffsets;
};

// Neighbouring pixels nearly always come from neighbouring samples of one row. Then each half of the lanes finds all
// its pairs in one short load, and a shuffle deals them out.
template <typename Sample>
class PairReader<Sample, Avx2> {
public:
    [[gnu::target("avx2")]] PairReader(const Ints<Avx2>& offsets, int32_t length) : mOffsets(offsets)
    {
        const Ints<Avx2> starts = __builtin_shufflevector(offsets.v, offsets.v, 0, 0, 0, 0, 4, 4, 4, 4);
        const Words<Avx2> places = (offsets - starts).As<uint32_t>();
        const Ints<Avx2> strays = (places > kLoadSamples - 2) | (starts > length - kLoadSamples);
        mAreClose = _mm256_movemask_ps(strays.As<float>().v) == 0;
        // The numbers of the bytes that each lane takes; 0x80 stands for a byte of zeros.
        mShuffle = sizeof(Sample) == 1 ? places * 0x0101 + 0x80800100 : places * 0x02020202 + 0x03020100;
    }

    [[gnu::target("avx2")]] Words<Avx2> Read(const Sample* samples) const
    {
        if (!mAreClose) [[unlikely]]
            return ReadPairsOneByOne(samples, mOffsets);
        const __m256i loads = _mm256_loadu2_m128i(reinterpret_cast<const __m128i_u*>(samples + mOffsets[4]),
                                                  reinterpret_cast<const __m128i_u*>(samples + mOffsets[0]));
        return reinterpret_cast<Words<Avx2>::Vector>(_mm256_shuffle_epi8(loads, reinterpret_cast<__m256i>(mShuffle.v)));
    }

private:
    static constexpr int32_t kLoadSamples = sizeof(__m128i) / sizeof(Sample);

    Ints<Avx2> mOffsets;
    Words<Avx2> mShuffle;
    bool mAreClose;
};

// The values are within the samples' range.
template <typename Sample>
void WriteSamples(Sample* samples, const Ints<Portable>& values)
{
    values.To<Sample>().Store(samples);
}

template <typename Sample>
[[gnu::target("avx2")]] void WriteSamples(Sample* samples, const Ints<Avx2>& values)
{
    const auto whole = reinterpret_cast<__m256i>(values.v);
    __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(whole), _mm256_extracti128_si256(whole, 1));
    if constexpr (sizeof(Sample) == 1)
        packed = _mm_packus_epi16(packed, packed);
    std::memcpy(samples, &packed, Ints<Avx2>::kCount * sizeof(Sample));
}

} // namespace Project
