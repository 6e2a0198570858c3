// The optics, written once. Each formula is a template over the number type, on a plain struct of terms that a model
// has worked out for one image, so that a single point and a whole row of pixels run the same source.
//
// Number is double, or a class of several lanes that converts from double and has the arithmetic operators, sqrt,
// atan, pow and max beside it. No formula branches on a Number.
#pragma once

#include "correction/models/OpticalFrame.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace Project {

template <typename Number>
struct Position {
    Number x;
    Number y;
};

// An optical frame in pixels.
struct FrameTerms {
    double centerX;
    double centerY;
    double inverseFocalX;
    double inverseFocalY;

    static FrameTerms Of(const OpticalFrame& frame)
    {
        return {frame.centerX, frame.centerY, 1.0 / frame.focalLengthX, 1.0 / frame.focalLengthY};
    }
    friend bool operator==(const FrameTerms&, const FrameTerms&) = default;
};

// A point as the lens sees it. Each member is computed in its place: copied from a local instead, a vector of lanes
// wider than the default processor's registers goes through memory in halves.
template <typename Number>
struct Ray {
    Ray(const FrameTerms& frame, const Position<Number>& point)
        : dx(point.x - frame.centerX),
          dy(point.y - frame.centerY),
          u(dx * frame.inverseFocalX),
          v(dy * frame.inverseFocalY),
          radiusSquared(u * u + v * v)
    {
    }

    Number dx, dy; // from the centre, in pixels
    Number u, v;   // the same in focal lengths
    Number radiusSquared;
};

template <typename Number>
inline Ray<Number> RayThrough(const FrameTerms& frame, Position<Number> point)
{
    return {frame, point};
}

// Each Map takes a point of the corrected image to the point of the captured image whose pixel belongs there.

// Moves a point along its radius by the factor c0 + c1 r^2 + c2 r^4 + c3 r^6.
struct RadialMapping {
    FrameTerms frame;
    double c0, c1, c2, c3;

    friend bool operator==(const RadialMapping&, const RadialMapping&) = default;
};

template <typename Number>
inline Number RadialFactor(const RadialMapping& m, Number radiusSquared)
{
    return ((m.c3 * radiusSquared + m.c2) * radiusSquared + m.c1) * radiusSquared + m.c0;
}

template <typename Number>
inline Position<Number> Map(const RadialMapping& m, Position<Number> point)
{
    const Ray<Number> ray = RayThrough(m.frame, point);
    const Number factor = RadialFactor(m, ray.radiusSquared);
    return {m.frame.centerX + factor * ray.dx, m.frame.centerY + factor * ray.dy};
}

// Adds the decentring terms: 2 p1 u v + p2 (r^2 + 2 u^2) to u, and p1 (r^2 + 2 v^2) + 2 p2 u v to v.
struct TangentialMapping {
    RadialMapping radial;
    double p1, p2;
    double shiftX, shiftY; // p2 and p1 in pixels

    friend bool operator==(const TangentialMapping&, const TangentialMapping&) = default;
};

template <typename Number>
inline Position<Number> Map(const TangentialMapping& m, Position<Number> point)
{
    const FrameTerms& frame = m.radial.frame;
    const Ray<Number> ray = RayThrough(frame, point);
    const Number factor = RadialFactor(m.radial, ray.radiusSquared) + 2.0 * (m.p1 * ray.v + m.p2 * ray.u);
    return {frame.centerX + factor * ray.dx + m.shiftX * ray.radiusSquared,
            frame.centerY + factor * ray.dy + m.shiftY * ray.radiusSquared};
}

// A ray at the angle t to the axis lands t (c0 + c1 t^2 + c2 t^4) focal lengths from the centre.
struct FisheyeMapping {
    double centerX, centerY;
    double focalLengthX, focalLengthY;
    double inverseMeanFocal;
    double c0, c1, c2;

    friend bool operator==(const FisheyeMapping&, const FisheyeMapping&) = default;
};

template <typename Number>
inline Position<Number> Map(const FisheyeMapping& m, Position<Number> point)
{
    using std::atan, std::max, std::sqrt;
    const Number dx = point.x - m.centerX;
    const Number dy = point.y - m.centerY;
    // The floor keeps the centre where it is, instead of dividing 0 by 0 there.
    const Number radius = max(sqrt(dx * dx + dy * dy), Number(double{kEpsilon}));
    const Number angle = atan(radius * m.inverseMeanFocal);
    const Number angleSquared = angle * angle;
    const Number factor = ((m.c2 * angleSquared + m.c1) * angleSquared + m.c0) * angle / radius;
    return {m.centerX + m.focalLengthX * factor * dx, m.centerY + m.focalLengthY * factor * dy};
}

// Visit this once, outside the loop over the pixels.
using LensMapping = std::variant<RadialMapping, TangentialMapping, FisheyeMapping>;

// The vignette's gains depend on a point only through its ray's radiusSquared.
struct VignetteTerms {
    FrameTerms frame;
    double b1, b2, b3, b4;
    double exponent;
    double strength, falloff;
    double maxRadiusSquared;
};

// Undoes the fall-off that the profile measured.
template <typename Number>
inline Number ProfileGain(const VignetteTerms& t, Number radiusSquared)
{
    using std::max, std::pow;
    const Number series =
        (((t.b4 * radiusSquared + t.b3) * radiusSquared + t.b2) * radiusSquared + t.b1) * radiusSquared + 1.0;
    return pow(max(series, Number(0.0)), t.exponent);
}

// The user's own vignette: 1 at the centre, 1 + strength at the farthest corner.
template <typename Number>
inline Number ManualFactor(const VignetteTerms& t, Number radiusSquared)
{
    using std::pow;
    return 1.0 + t.strength * pow(radiusSquared / t.maxRadiusSquared, t.falloff);
}

template <typename Number>
inline Number BrighteningGain(const VignetteTerms& t, Number radiusSquared)
{
    return ProfileGain(t, radiusSquared) * ManualFactor(t, radiusSquared);
}

template <typename Number>
inline Number DarkeningGain(const VignetteTerms& t, Number radiusSquared)
{
    return ProfileGain(t, radiusSquared) / ManualFactor(t, radiusSquared);
}

} // namespace Project
