/*
 * Computes a tile row by row, with a loop compiled for each combination of sample size, colour
 * planes and transparency. For each row it lays out the pixels, maps them to source positions,
 * works out the vignette's gains from green's positions, and then samples group by group into a
 * local row that is copied to the destination. Positions are clamped before anything is read, so
 * even leftover lanes stay within the source, and a mask remembers which of them were inside. That
 * mask later decides between the sample and the fill.
 */
#include "correction/pipeline/loops/Resample.h"

#include "correction/pipeline/loops/LaneMath.h"
#include "correction/pipeline/loops/Positions.h"
#include "correction/pipeline/loops/SampleAccess.h"

using namespace Orvalo;

namespace Project {
namespace {

// Where a position can lie in the source's window, and still have a sample to its right and one below it.
CFloatRect GetReach(const TileJob& job)
{
    // A source from 0 to 100 gives a reach from 0 to 98: at 98, the neighbour to the right is 99,
    // the last sample. The origin is taken off because positions are counted from the image's
    // corner.
    return ConvertRectToFloat(job.source.GetRect().Offset(-job.imageOrigin).Inset({.right = 2, .bottom = 2}));
}

template <typename Set>
struct ClampedPositions {
    ClampedPositions(const PositionRun& run, int32_t index, const CFloatRect& reach)
    {
        const auto freeX = Floats<Set>::Load(&run.x[index]);
        const auto freeY = Floats<Set>::Load(&run.y[index]);
        x = Clamp(freeX, reach.left, reach.right);
        y = Clamp(freeY, reach.top, reach.bottom);
        // Clamping leaves a position unchanged only if it was inside, edges included. What is not
        // a number equals nothing, and so counts as outside.
        wereInside = (x == freeX) & (y == freeY);
    }

    Floats<Set> x, y;
    Ints<Set> wereInside;
};

// The vignette

template <typename Formula>
void ComputeGainsBy(const TileJob& job, const PositionRun& run, PositionRun::Numbers& gains, Formula formula)
{
    // The gains come from green's clamped positions, one per pixel, and serve all colour planes.
    RunWith(job.instructionSet, [&, terms = job.terms.vignette->terms, reach = GetReach(job)]<typename Set>(Set) {
        for (int32_t i = 0; i < run.count; i += Floats<Set>::kCount) {
            const ClampedPositions<Set> at(run, i, reach);
            formula(terms, RayThrough<Floats<Set>>(terms.frame, {at.x, at.y}).radiusSquared).Store(&gains[i]);
        }
    });
}

void ComputeGains(const TileJob& job, const PositionRun& run, PositionRun::Numbers& gains)
{
    // The choice is made once for a row, which keeps it out of the loop. The job must have a
    // vignette.
    switch (job.terms.vignette->manual) {
    case ManualVignette::kNone:
        return ComputeGainsBy(job, run, gains, [](const auto&... at) { return ProfileGain(at...); });
    case ManualVignette::kBrighten:
        return ComputeGainsBy(job, run, gains, [](const auto&... at) { return BrighteningGain(at...); });
    case ManualVignette::kDarken:
        return ComputeGainsBy(job, run, gains, [](const auto&... at) { return DarkeningGain(at...); });
    }
}

// Noise from 0 to 1 in 32768 steps. It is a hash of the pixel's place, so a tile comes out the same whenever it is
// computed, and so does a whole image.
template <typename Set>
class Dither {
public:
    explicit Dither(CPoint firstPixel)
    {
        mBits = (Words<Set>::Ramp() + firstPixel.x) * kOdd[0] + static_cast<uint32_t>(firstPixel.y) * kOdd[1];
        // The shift binds tighter than the exclusive or: the upper bits are folded into the lower
        // ones before the multiplication.
        mBits = (mBits ^ mBits >> 15) * kOdd[2];
    }

    // Each call moves the hash on, so each plane gets noise of its own, and the order of the calls
    // is part of the result.
    Floats<Set> Next()
    {
        constexpr int kBits = 15;
        mBits = (mBits ^ mBits >> 13) * kOdd[3];
        // Takes the top 15 bits, because the low bits of a product depend only on the low bits of
        // its factors. They run from 0 to 32767, which also keeps the signed conversion from
        // seeing a negative number.
        return (mBits >> (32 - kBits)).template As<int32_t>().template To<float>() * (1.0 / ((1 << kBits) - 1));
    }

private:
    static constexpr uint32_t kOdd[] = {0x9E3779B1, 0x7FEB352D, 0x846CA68B, 0x2C1B3C6D};

    Words<Set> mBits;
};

// Sampling

struct SourceWindow {
    CFloatRect reach;
    // From one row to the next, including any padding.
    int32_t rowSamples;
    int32_t upperSamples; // In all rows but the last.
};

// The four samples around each of a group of positions, and their weights. They are the same in every plane.
template <typename Sample, typename Set>
class Footprint {
public:
    Footprint(const ClampedPositions<Set>& at, const SourceWindow& window)
        : Footprint(Split(at.x - window.reach.left), Split(at.y - window.reach.top), window)
    {
    }

    Floats<Set> Interpolate(const Sample* plane) const
    {
        // Reads the upper pair and the one a row below, blends each across, and then blends the
        // two results down.
        return Blend(BlendPairs(mReader.Read(plane)), BlendPairs(mReader.Read(plane + mRowSamples)), mDown);
    }

private:
    struct Coordinate {
        Ints<Set> whole;
        Floats<Set> fraction;
    };

    // The offset counts samples from the window's first one: row 3, column 5 with 128 samples to a
    // row is 389.
    Footprint(const Coordinate& x, const Coordinate& y, const SourceWindow& window)
        : mReader(y.whole * window.rowSamples + x.whole, window.upperSamples),
          mAcross(x.fraction),
          mDown(y.fraction),
          mRowSamples(window.rowSamples)
    {
    }

    static Coordinate Split(const Floats<Set>& position)
    {
        // Truncation rounds down here, since clamped positions less the reach's corner are not
        // negative. 5.25 becomes sample 5 and a weight of 0.25 for its neighbour.
        const Ints<Set> whole = position.template To<int32_t>();
        return {whole, position - whole.template To<float>()};
    }

    // In this form equal samples blend to exactly themselves, and truncation cannot take a level off a flat area.
    static Floats<Set> Blend(const Floats<Set>& a, const Floats<Set>& b, const Floats<Set>& weight)
    {
        return a + (b - a) * weight;
    }

    Floats<Set> BlendPairs(const Words<Set>& pairs) const
    {
        constexpr int kBits = 8 * sizeof(Sample);
        const auto toFloats = [](const Words<Set>& words) { return words.template As<int32_t>().template To<float>(); };
        // The low half is the left sample. For 8 bits, the pair 0x4020 is 32 and 64, and a weight
        // of 0.25 gives 40.
        return Blend(toFloats(pairs & ((1 << kBits) - 1)), toFloats(pairs >> kBits), mAcross);
    }

    PairReader<Sample, Set> mReader;
    Floats<Set> mAcross;
    Floats<Set> mDown;
    int32_t mRowSamples;
};

// Lives for one tile and keeps the buffers that its rows share. The colour planes come first, and
// the transparency, if any, is the last plane.
template <typename Sample, int ColorPlanes, bool HasAlpha>
class TileResampler {
public:
    static void Run(const TileJob& job)
    {
        TileResampler resampler(job);
        for (int32_t y = 0; y < job.destination.GetHeight(); ++y)
            resampler.MakeRow(y);
    }

private:
    static constexpr int kPlanes = ColorPlanes + HasAlpha;
    static constexpr int32_t kFullScale = GetFullScale(8 * sizeof(Sample));
    using Row = std::array<std::array<Sample, PositionRun::kCapacity>, kPlanes>;

    explicit TileResampler(const TileJob& job)
        : mJob(job), mPositions(job.terms.mapping, job.instructionSet), mFill(job.terms.fill)
    {
        const int32_t rowSamples = job.source.GetRowBytes() / job.source.GetBytesPerSample();
        // With 100 rows of 100 pixels, 128 samples apart, this is 98 * 128 + 100 = 12644. Reads of
        // the lower row begin one row later, and from there the same count ends at the source's
        // last sample.
        mWindow = {GetReach(job), rowSamples, (job.source.GetHeight() - 2) * rowSamples + job.source.GetWidth()};
        for (int plane = 0; plane < kPlanes; ++plane)
            mPlanes[plane] = job.source.GetPlane<Sample>(plane);
    }

    void MakeRow(int32_t y)
    {
        const CPoint first = mJob.destination.GetRect().TopLeft() - mJob.imageOrigin + CPoint{0, y};
        mPixels.LayAlong(CAxis::Horizontal(), first, mJob.destination.GetWidth());
        // The gains below read green's positions, so the mapping has to come first.
        mPositions.Map(mPixels);
        if (mJob.terms.vignette)
            ComputeGains(mJob, mPositions.Green(), mGains);

        RunWith(mJob.instructionSet, [this, first, y]<typename Set>(Set) {
            // Any byte written to a member could be any other member, which the loop would then read again for each
            // group of pixels. Nothing outside this function can see a row of its own.
            Row row;
            for (int32_t x = 0; x < mPixels.count; x += Floats<Set>::kCount)
                MakePixels<Set>(x, first + CPoint{x, 0}, row);
            // The last group may have run past the row's end. Only the pixels that count are
            // copied, so nothing beyond the tile is overwritten.
            for (int plane = 0; plane < kPlanes; ++plane)
                std::copy_n(row[plane].begin(), mPixels.count, mJob.destination.GetRow<Sample>(plane, y).begin());
        });
    }

    template <typename Set>
    void MakePixels(int32_t x, CPoint firstPixel, Row& row) const
    {
        std::array<Floats<Set>, kPlanes> values;
        const Ints<Set> covered = SampleChannels<Set>(x, values);
        if (mJob.terms.vignette) {
            Dither<Set> dither(firstPixel);
#pragma GCC unroll 4
            // The transparency gets neither gain nor noise. The noise makes truncation round up in
            // proportion: 100.3 becomes 101 when the noise reaches 0.7, about three times in ten.
            // The limit is needed because at 8 bits 255 plus a noise of 1 would be 256.
            for (int plane = 0; plane < ColorPlanes; ++plane)
                values[plane] = min(values[plane] * Floats<Set>::Load(&mGains[x]) + dither.Next(), kFullScale);
        }

        // With edge extension every lane counts as sampled, and an uncovered pixel shows the
        // sample at its clamped position.
        const Ints<Set> sampled = covered | (mFill == FillType::kEdgeExtension ? -1 : 0);
#pragma GCC unroll 4
        for (int plane = 0; plane < kPlanes; ++plane)
            WriteSamples(&row[plane][x], Select(sampled, values[plane].template To<int32_t>(), GetFillValue(plane)));
    }

    // Answers which of the pixels the source covers. The transparency goes with green.
    template <typename Set>
    Ints<Set> SampleChannels(int32_t x, std::array<Floats<Set>, kPlanes>& values) const
    {
        Ints<Set> covered = -1;
        const auto locate = [&](const PositionRun& run) {
            const ClampedPositions<Set> at(run, x, mWindow.reach);
            // Each channel's positions narrow the mask, so one channel outside uncovers the pixel
            // in all planes.
            covered = covered & at.wereInside;
            return Footprint<Sample, Set>(at, mWindow);
        };
        const auto green = locate(mPositions.Green());
#pragma GCC unroll 4
        for (int plane = 0; plane < kPlanes; ++plane) {
            const PositionRun& run = GetPositions(plane);
            // The addresses are compared, not the numbers: a neutral channel hands out green's own
            // run, and then green's footprint is used again.
            values[plane] = &run == &mPositions.Green() ? green.Interpolate(mPlanes[plane])
                                                        : locate(run).Interpolate(mPlanes[plane]);
        }
        return covered;
    }

    const PositionRun& GetPositions(int plane) const
    {
        // In grey images plane 0 is the only colour and follows green, as does the transparency in
        // any format.
        if (ColorPlanes == 3 && plane == 0)
            return mPositions.Red();
        if (ColorPlanes == 3 && plane == 2)
            return mPositions.Blue();
        return mPositions.Green();
    }

    int32_t GetFillValue(int plane) const
    {
        // White at 8 bits gives 255 in all planes. Other fills give 0 in the colours, and the
        // transparency is full unless the fill is transparency itself.
        const bool isFull = plane < ColorPlanes ? mFill == FillType::kWhite : mFill != FillType::kTransparency;
        return isFull ? kFullScale : 0;
    }

    // Only a reference, so the job has to outlive the resampler.
    const TileJob& mJob;
    ChannelPositions mPositions;
    FillType mFill;
    SourceWindow mWindow;
    std::array<const Sample*, kPlanes> mPlanes;

    // The row in hand.
    PositionRun mPixels;
    // Filled only when the job has a vignette, and read only then.
    PositionRun::Numbers mGains;
};

constexpr auto ResampleRgb8 = TileResampler<uint8_t, 3, false>::Run;
constexpr auto ResampleRgb8Alpha = TileResampler<uint8_t, 3, true>::Run;
constexpr auto ResampleRgb16 = TileResampler<uint16_t, 3, false>::Run;
constexpr auto ResampleRgb16Alpha = TileResampler<uint16_t, 3, true>::Run;
constexpr auto ResampleGray8 = TileResampler<uint8_t, 1, false>::Run;
constexpr auto ResampleGray8Alpha = TileResampler<uint8_t, 1, true>::Run;
constexpr auto ResampleGray16 = TileResampler<uint16_t, 1, false>::Run;
constexpr auto ResampleGray16Alpha = TileResampler<uint16_t, 1, true>::Run;

// Each format is written as its colour planes, bits and transparency, and has to match the
// arguments of its loop.
constexpr std::pair<PixelFormat, void (*)(const TileJob&)> kLoops[] = {
    {{3, 8, false}, ResampleRgb8},       {{3, 8, true}, ResampleRgb8Alpha},    {{3, 16, false}, ResampleRgb16},
    {{3, 16, true}, ResampleRgb16Alpha}, {{1, 8, false}, ResampleGray8},       {{1, 8, true}, ResampleGray8Alpha},
    {{1, 16, false}, ResampleGray16},    {{1, 16, true}, ResampleGray16Alpha},
};

} // namespace

void Resample(const TileJob& job, const PixelFormat& format)
{
    for (const auto& [served, loop] : kLoops) {
        if (served == format)
            loop(job);
    }
}

} // namespace Project
