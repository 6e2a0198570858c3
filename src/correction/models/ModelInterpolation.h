// Blends of two normalized models, for a shot that lies between two measured ones. t = 0 gives a's parameters and
// t = 1 gives b's. When one of the two is missing, the result is a copy of the other.
#pragma once

#include "correction/models/CameraModel.h"
#include "correction/models/VignetteModel.h"

#include <optional>

namespace Project {

// The result has the richer of the two kinds. A fisheye blends only with another fisheye: otherwise this gives null.
std::unique_ptr<TGenericCameraModel> InterpolateCameraModels(const TGenericCameraModel* a, const TGenericCameraModel* b,
                                                             double t);

std::optional<TVignetteModel> InterpolateVignetteModels(const std::optional<TVignetteModel>& a,
                                                        const std::optional<TVignetteModel>& b, double t);

} // namespace Project
