// Reading and writing the samples of any pixmap as plain numbers: plane after plane, row after row.
#pragma once

#include "pixels/PixWindow.h"

#include <cstring>
#include <vector>

namespace Testing {

// A floating-point sample is its bit pattern.
using Samples = std::vector<uint32_t>;

// Calls visit(address, pixel, plane) for every sample.
template <typename Visit>
void ForEachSample(const Orvalo::CPixAccess& access, Visit visit)
{
    for (int32_t plane = 0; plane < access.GetPlaneCount(); ++plane) {
        for (int32_t y = 0; y < access.GetHeight(); ++y) {
            for (int32_t x = 0; x < access.GetWidth(); ++x) {
                visit(access.GetRow(plane, y).data() + x * access.GetBytesPerSample(),
                      access.GetRect().TopLeft() + Orvalo::CPoint{x, y}, plane);
            }
        }
    }
}

inline Samples ReadSamples(const Orvalo::CPixAccess& access)
{
    Samples samples;
    ForEachSample(access, [&](const uint8_t* address, Orvalo::CPoint, int32_t) {
        std::memcpy(&samples.emplace_back(), address, static_cast<size_t>(access.GetBytesPerSample()));
    });
    return samples;
}

inline Samples ReadSamples(const Orvalo::CPixmap& pixmap, const Orvalo::CRect& rect, Orvalo::PlaneRange planes = {})
{
    return ReadSamples(Orvalo::CPixWindow(pixmap, rect, planes).GetAccess());
}

inline Samples ReadSamples(const Orvalo::CPixmap& pixmap)
{
    return ReadSamples(pixmap, pixmap.GetBounds());
}

// Sets every sample to the low bits of valueAt(pixel, plane).
template <typename ValueAt>
void PaintSamples(Orvalo::CPixmap& pixmap, ValueAt valueAt)
{
    Orvalo::CPixWindow window(pixmap, pixmap.GetBounds());
    ForEachSample(window.GetAccess(), [&](uint8_t* address, Orvalo::CPoint pixel, int32_t plane) {
        const auto value = static_cast<uint32_t>(valueAt(pixel, plane));
        std::memcpy(address, &value, static_cast<size_t>(pixmap.GetBytesPerSample()));
    });
    window.MarkDirty();
    window.Close();
}

inline void WriteSamples(Orvalo::CPixmap& pixmap, const Samples& samples)
{
    PaintSamples(pixmap, [&, next = size_t{0}](Orvalo::CPoint, int32_t) mutable { return samples.at(next++); });
}

// Noise without a period, so that a sample in the wrong place shows.
inline uint32_t NoiseAt(Orvalo::CPoint pixel, int32_t plane)
{
    uint32_t hash = static_cast<uint32_t>(pixel.x) * 0x9E3779B1u + static_cast<uint32_t>(pixel.y) * 0x85EBCA77u +
                    static_cast<uint32_t>(plane) * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    return hash ^ hash >> 13;
}

} // namespace Testing
