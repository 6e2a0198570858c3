#include "standin/Picture.h"

#include <algorithm>
#include <cstring>

namespace StandIn {
namespace {

template <size_t Bytes>
void Gather(uint8_t* to, const uint8_t* from, size_t count, size_t step)
{
    for (size_t i = 0; i < count; ++i)
        std::memcpy(to + i * Bytes, from + i * step, Bytes);
}

} // namespace

Tavenir::ImageMode PixelFormat::Mode() const
{
    using enum Tavenir::ImageMode;
    if (colorPlanes == 1)
        return bits == 8 ? kGray : kGray16;
    return bits == 8 ? kRgb : kRgb16;
}

int LoadSample(const void* address, int bytes)
{
    const auto* sample = static_cast<const uint8_t*>(address);
    return bytes == 1 ? sample[0] : sample[0] | sample[1] << 8;
}

Picture::Picture(int32_t width, int32_t height, PixelFormat format)
    : mWidth(width), mHeight(height), mFormat(format), mBytes(RowBytes() * height)
{
}

int Picture::Sample(int32_t x, int32_t y, int plane) const
{
    return LoadSample(Pixel(x, y) + plane * mFormat.SampleBytes(), mFormat.SampleBytes());
}

void Picture::SetSample(int32_t x, int32_t y, int plane, int value)
{
    std::memcpy(Pixel(x, y) + plane * mFormat.SampleBytes(), &value, mFormat.SampleBytes());
}

Picture Picture::ExtractPlane(int plane) const
{
    Picture result(mWidth, mHeight, {.colorPlanes = 1, .bits = mFormat.bits});
    const auto gather = mFormat.bits == 8 ? Gather<1> : Gather<2>;
    for (int32_t y = 0; y < mHeight; ++y)
        gather(result.Pixel(0, y), Pixel(0, y) + plane * mFormat.SampleBytes(), mWidth, mFormat.PixelBytes());
    return result;
}

void Picture::AddRows(int32_t rows)
{
    mHeight += rows;
    mBytes.resize(RowBytes() * mHeight);
}

template <uint32_t From, uint32_t To>
void Picture::Rescale()
{
    if (mFormat.bits != 16)
        return;
    uint16_t sample;
    for (size_t i = 0; i < mBytes.size(); i += sizeof sample) {
        std::memcpy(&sample, &mBytes[i], sizeof sample);
        sample = (std::min<uint32_t>(sample, From) * To + From / 2) / From;
        std::memcpy(&mBytes[i], &sample, sizeof sample);
    }
}

void Picture::ScaleFromFileRange()
{
    Rescale<UINT16_MAX, Tavenir::kMaxSample16>();
}

void Picture::ScaleToFileRange()
{
    Rescale<Tavenir::kMaxSample16, UINT16_MAX>();
}

} // namespace StandIn
