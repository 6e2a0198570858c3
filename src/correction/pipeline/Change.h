// What the pipeline's processes tell each other when pixels go out of date.
#pragma once

namespace Project {

// Whose pixels changed. A process heeds only those that it reads.
enum class Change { kSource = 1, kSourceScaled, kResult, kResultForScaled, kResultScaled };

// How far up the chain the work has to start again.
enum class InvalidationLevel {
    kCorrection,
    kOverlay, // Only what the preview draws over the result.
};

// Whether the hub counts its work again at once, which is what sets it going. Of several changes, the last should.
enum class Recounting { kLater, kNow };

} // namespace Project
