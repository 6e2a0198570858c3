/*
 * Validates, compares and turns a lens frame, and fits it to an image. ConvertToPixels rewrites
 * the frame in place and returns the reach that RadiusSquaredOf then measures in the new focal
 * lengths.
 */
#include "correction/models/OpticalFrame.h"

#include <algorithm>
#include <utility>

namespace Project {

bool OpticalFrame::IsValid() const
{
    // A NaN fails these comparisons, so it makes the frame invalid.
    return centerX >= 0 && centerX <= 1 && centerY >= 0 && centerY <= 1 && focalLengthX >= 0 && focalLengthY >= 0;
}

bool OpticalFrame::IsWithin(double tolerance, const OpticalFrame& other) const
{
    return std::abs(centerX - other.centerX) <= tolerance && std::abs(centerY - other.centerY) <= tolerance &&
           std::abs(focalLengthX - other.focalLengthX) <= tolerance &&
           std::abs(focalLengthY - other.focalLengthY) <= tolerance;
}

void OpticalFrame::SwapAxes()
{
    std::swap(centerX, centerY);
    std::swap(focalLengthX, focalLengthY);
}

OpticalFrame::Reach OpticalFrame::ConvertToPixels(const ImageFormat& image)
{
    // Taken while the centre is still a fraction: 0.4 of a width of 1000 reaches 600 pixels.
    const Reach reach{std::max(centerX, 1 - centerX) * image.width, std::max(centerY, 1 - centerY) * image.height};
    centerX *= image.width;
    centerY *= image.height;

    if (image.focalLength > kEpsilon) {
        if (!HasFocalLengths()) {
            focalLengthX = focalLengthY = image.focalLength;
        } else if (!image.keepFocalLengths) {
            // Y goes first because it needs the old X to keep their ratio: 1 and 1.1 become 2 and
            // 2.2 for a shot of 2.
            focalLengthY = focalLengthY * image.focalLength / focalLengthX;
            focalLengthX = image.focalLength;
        }
    }
    const float longerSide = std::max(image.width, image.height);
    focalLengthX *= longerSide;
    focalLengthY *= longerSide;
    return reach;
}

double OpticalFrame::RadiusSquaredOf(Reach reach) const
{
    const double u = reach.x / focalLengthX;
    const double v = reach.y / focalLengthY;
    return u * u + v * v;
}

} // namespace Project
