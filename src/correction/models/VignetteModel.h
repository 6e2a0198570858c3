// How a lens darkens the image towards its corners, with the user's manual vignette on top. At r focal lengths from
// the centre, the light falls off to 1 + a1 r^2 + a2 r^4 + a3 r^6.
//
// Like a camera model it starts normalized; after one SetupForImage it gives the gain at a pixel.
#pragma once

#include "correction/models/LensFormulas.h"
#include "runtime/Geometry.h"

namespace Project {

class TVignetteModel : public OpticalFrame {
public:
    bool HasValidParameters() const { return IsValid() && exponent > kEpsilon; }
    bool IsUsable() const { return HasValidParameters() && HasFocalLengths(); }
    bool IsIdentity() const;
    // Compares what a profile supplies, not the manual terms.
    bool IsSameModel(const TVignetteModel& other) const;

    void Transpose() { SwapAxes(); }
    void SetupForImage(const ImageFormat& image);

    VignetteTerms GetTerms() const;
    // The profile's gain alone, then multiplied and divided by the manual factor.
    float EvalVignetteGain(Orvalo::CFloatPoint point) const;
    float EvalVignetteGainBrighten(Orvalo::CFloatPoint point) const;
    float EvalVignetteGainDarken(Orvalo::CFloatPoint point) const;

    double a1 = 0;
    double a2 = 0;
    double a3 = 0;
    float residualMeanError = 0;
    // The fall-off is measured in linear light, while the pixels are gamma-encoded.
    double exponent = 1.0f / 2.2f;

    // The manual vignette.
    double strength = 0;
    double falloff = 1;

    // Derived by SetupForImage. The b are the series of the fall-off's reciprocal, which saves a division per pixel.
    double b1 = 0;
    double b2 = 0;
    double b3 = 0;
    double b4 = 0;
    double maxRadiusSquared = 0;

private:
    double RadiusSquaredAt(Orvalo::CFloatPoint point) const;
};

} // namespace Project
