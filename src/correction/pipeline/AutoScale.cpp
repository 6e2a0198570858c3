#include "correction/pipeline/AutoScale.h"

#include "correction/pipeline/loops/Positions.h"

#include <utility>

using namespace Orvalo;

namespace Project {
namespace {

bool Surrounds(const CFloatRect& rect, CFloatPoint point)
{
    return point.x > rect.left && point.x < rect.right && point.y > rect.top && point.y < rect.bottom;
}

PositionRun SampleBorder(CPoint size)
{
    constexpr int32_t kStepsPerEdge = 20;
    const CFloatPoint last = ConvertPointToFloat(size - CPoint{1, 1});
    PositionRun border;
    for (int32_t step = 0; step <= kStepsPerEdge; ++step) {
        const float x = static_cast<float>(step) * last.x / kStepsPerEdge;
        const float y = static_cast<float>(step) * last.y / kStepsPerEdge;
        for (const CFloatPoint point : {CFloatPoint{0, y}, {last.x, y}, {x, 0}, {x, last.y}})
            border.Append(point);
    }
    return border;
}

// How far the mapped border reaches from the centre, as a share of the way to the frame: above 1 it leaves the frame.
float GetCoverage(const CFloatRect& reach, CFloatPoint center, const CFloatRect& frame)
{
    return std::max(
        {(center.x - reach.left) / (center.x - frame.left), (reach.right - center.x) / (frame.right - center.x),
         (center.y - reach.top) / (center.y - frame.top), (reach.bottom - center.y) / (frame.bottom - center.y)});
}

// The coverage falls about as the scale grows, so their product would be the answer. Each round goes only part of the
// way there, which keeps a strong distortion from making it swing.
std::optional<float> FindFillingScale(PixelMapping mapping, CPoint size)
{
    constexpr float kStepWeight = 0.381966f;
    constexpr float kRestWeight = 0.618034f;
    constexpr float kSmallestTrial = 0.05f;
    constexpr float kLargestTrial = 20;
    constexpr float kTolerance = 0.002f;
    constexpr int32_t kMostRounds = 201;

    const CFloatRect frame = ConvertRectToFloat(CRect::FromSize(size));
    const CFloatPoint center = mapping.projection.center;
    if (!Surrounds(frame, center))
        return std::nullopt;

    const PositionRun border = SampleBorder(size);
    float& scale = mapping.projection.scale = 1;
    for (int32_t round = 0; round < kMostRounds; ++round) {
        const CFloatRect reach = GetMappedBounds(mapping, {&border, 1});
        if (!Surrounds(reach, center))
            return std::nullopt;
        const float step = GetCoverage(reach, center, frame) * kStepWeight + kRestWeight;
        const float previous = std::exchange(scale, std::clamp(scale * step, kSmallestTrial, kLargestTrial));
        if (std::abs(scale - previous) < kTolerance)
            break;
    }
    return scale;
}

} // namespace

float ComputeAutoScale(PixelMapping mapping, CPoint size, ScaleRounding rounding)
{
    constexpr float kSmallestScale = 0.4f;
    constexpr float kLargestScale = 2.5f;
    const float scale = FindFillingScale(std::move(mapping), size).value_or(1);
    if (scale < kSmallestScale || scale > kLargestScale || IsNegligible(scale - 1))
        return 1;
    return rounding == ScaleRounding::kSparePercent ? std::floor(scale * 100 + 1.5f) / 100 : scale;
}

} // namespace Project
