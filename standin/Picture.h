// A picture in memory: rows of interleaved samples, the colours first and then the opacity.
#pragma once

#include "tavenir/Types.h"

#include <vector>

namespace StandIn {

struct PixelFormat {
    int colorPlanes = 3; // or 1, for grey
    bool hasAlpha = false;
    int bits = 8; // or 16

    int Planes() const { return colorPlanes + hasAlpha; }
    int SampleBytes() const { return bits / 8; }
    int PixelBytes() const { return Planes() * SampleBytes(); }
    int MaxSample() const { return bits == 8 ? UINT8_MAX : Tavenir::kMaxSample16; }
    Tavenir::ImageMode Mode() const;

    bool operator==(const PixelFormat&) const = default;
};

class Picture {
public:
    Picture() = default;
    Picture(int32_t width, int32_t height, PixelFormat format);

    int32_t Width() const { return mWidth; }
    int32_t Height() const { return mHeight; }
    Tavenir::Rect32 Bounds() const { return {.bottom = mHeight, .right = mWidth}; }
    const PixelFormat& Format() const { return mFormat; }

    size_t RowBytes() const { return static_cast<size_t>(mWidth) * mFormat.PixelBytes(); }
    uint8_t* Pixel(int32_t x, int32_t y) { return mBytes.data() + Offset(x, y); }
    const uint8_t* Pixel(int32_t x, int32_t y) const { return mBytes.data() + Offset(x, y); }

    int Sample(int32_t x, int32_t y, int plane) const;
    void SetSample(int32_t x, int32_t y, int plane, int value);
    Picture ExtractPlane(int plane) const;

    // Rows added at the bottom, zero until written. ReserveRows makes room for so many rows in all, which is not
    // touched until they are added: a decoder that finds its file damaged has then cost only the rows it added.
    void ReserveRows(int32_t rows) { mBytes.reserve(RowBytes() * rows); }
    void AddRows(int32_t rows);

    // Files count 16-bit samples up to 65535, and the host only up to 32768. 8-bit pictures are left as they are.
    void ScaleFromFileRange();
    void ScaleToFileRange();

    bool operator==(const Picture&) const = default;

private:
    size_t Offset(int32_t x, int32_t y) const { return y * RowBytes() + static_cast<size_t>(x) * mFormat.PixelBytes(); }

    template <uint32_t From, uint32_t To>
    void Rescale();

    int32_t mWidth = 0;
    int32_t mHeight = 0;
    PixelFormat mFormat;
    std::vector<uint8_t> mBytes;
};

// One sample of one or two bytes, wherever it lies.
int LoadSample(const void* address, int bytes);

} // namespace StandIn
