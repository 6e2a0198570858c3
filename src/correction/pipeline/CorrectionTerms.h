// The settings and the chosen profile, worked out for an image of one size: the plain numbers that the loops over the
// pixels run on. Positions count from the image's top-left corner, wherever that lies in the document.
#pragma once

#include "correction/CorrectionSettings.h"
#include "correction/PixelFormat.h"
#include "correction/models/LensFormulas.h"

#include <optional>

namespace Project {

// Rotation, perspective and scale, about the centre of the correction.
struct Projection {
    Orvalo::CFloatPoint center;
    float cosine = 1;
    float sine = 0;
    Orvalo::CFloatPoint perspective; // What each pixel from the centre adds to the scale.
    float scale = 1;

    friend bool operator==(const Projection&, const Projection&) = default;
};

// How red or blue strays from green: by the profile's model, and then by the user's factor about the centre.
struct Fringe {
    std::optional<LensMapping> lens;
    float factor = 1;

    bool IsNeutral() const { return !lens && factor == 1; }
    friend bool operator==(const Fringe&, const Fringe&) = default;
};

// From a pixel of the corrected image to where each of its channels lies in the source. Grey goes the way of green.
struct PixelMapping {
    Projection projection;
    std::optional<LensMapping> lens;
    Fringe red;
    Fringe blue;

    bool HasFringes() const { return !red.IsNeutral() || !blue.IsNeutral(); }
    friend bool operator==(const PixelMapping&, const PixelMapping&) = default;
};

enum class ManualVignette { kNone, kBrighten, kDarken };

struct Vignette {
    VignetteTerms terms;
    ManualVignette manual;
};

struct CorrectionTerms {
    PixelMapping mapping; // At a scale of 1: the automatic scale is found from it.
    std::optional<Vignette> vignette;
    FillType fill = FillType::kTransparency;
};

// A slider's -100 to 100 as -1 to 1. Anything outside that range counts as 0.
float GetFraction(float percent);

// The camera is the image's own.
CorrectionTerms DeriveTerms(const PCorrectionSettings& settings, const TExifPart& camera, Orvalo::CPoint size,
                            const PixelFormat& format);

} // namespace Project
