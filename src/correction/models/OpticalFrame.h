// Where a lens model sits on the image: its optical centre and its focal lengths, the unit of its radii.
//
// As a profile stores it, the frame is normalized: the centre is a fraction of the width and of the height, and the
// focal lengths are in units of the longer side. ConvertToPixels, called once, fits it to one image.
#pragma once

#include <cmath>
#include <limits>

namespace Project {

// Model parameters that differ by no more than this are equal.
constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

inline bool IsNegligible(double value)
{
    return std::abs(value) <= kEpsilon;
}

// The image that a model is to serve.
struct ImageFormat {
    float width = 0;
    float height = 0;
    float focalLength = 0; // of the shot, in units of the longer side; 0 when unknown
    // The image comes from a sensor like the profile's, so the measured focal lengths are better than the shot's.
    bool keepFocalLengths = false;
};

struct OpticalFrame {
    // From the centre to the farthest corner, in pixels.
    struct Reach {
        double x;
        double y;
    };

    float centerX = 0.5f;
    float centerY = 0.5f;
    float focalLengthX = 1;
    float focalLengthY = 1;

    // Focal lengths of 0 are valid: they are left for the shot to supply.
    bool IsValid() const;
    bool HasFocalLengths() const { return focalLengthX > kEpsilon && focalLengthY > kEpsilon; }
    bool IsWithin(double tolerance, const OpticalFrame& other) const;

    void SwapAxes();
    Reach ConvertToPixels(const ImageFormat& image);
    // In focal lengths.
    double RadiusSquaredOf(Reach reach) const;
};

} // namespace Project
