// What one drag on the preview edits. A tracker runs the drag and calls its stroke at the press, at each move, while
// the button rests and at the release. Points are those of the preview pane's view.
#pragma once

#include "runtime/Geometry.h"

#include <optional>

namespace Project {

class PPreviewPane;

class PStroke {
public:
    virtual ~PStroke() = default;

    // Each answers whether the drag goes on.
    virtual bool Begin(Orvalo::CPoint start, PPreviewPane& pane) = 0;
    virtual bool Track(Orvalo::CPoint current, bool moved, bool modifiersChanged, PPreviewPane& pane) = 0;
    virtual bool StillDown(double /*time*/) { return true; }
    virtual bool End() = 0;
};

// Solves the distortion amount that brings the grabbed point under the pointer.
class PDistortStroke final : public PStroke {
public:
    bool Begin(Orvalo::CPoint start, PPreviewPane& pane) override;
    bool Track(Orvalo::CPoint current, bool moved, bool modifiersChanged, PPreviewPane& pane) override;
    bool End() override;

private:
    // Relative to the image's centre, in image pixels.
    Orvalo::CPoint mStart;
    Orvalo::CPoint mLast;
    PPreviewPane* mPane = nullptr;
};

// Drags the alignment grid; a mere click puts a grid line under the pointer.
class PMoveGridStroke final : public PStroke {
public:
    bool Begin(Orvalo::CPoint start, PPreviewPane& pane) override;
    bool Track(Orvalo::CPoint current, bool moved, bool modifiersChanged, PPreviewPane& pane) override;
    bool End() override;

private:
    Orvalo::CPoint mStart; // in image pixels
    Orvalo::CPoint mStartOffset;
    bool mMoved = false;
    PPreviewPane* mPane = nullptr;
};

// The straighten line does its work in its tracker, at the release.
class PRotateStroke final : public PStroke {
public:
    bool Begin(Orvalo::CPoint, PPreviewPane&) override { return true; }
    bool Track(Orvalo::CPoint, bool, bool, PPreviewPane&) override { return true; }
    bool End() override { return true; }
};

// The grid's spacing as the preview draws it: outside 1 to 256, 64.
int32_t GetUsableGridSize(int32_t size);
// A grid offset dragged by that much, within 0 and the spacing.
int32_t WrapGridOffset(int32_t offset, int32_t size);

// The rotation that a straighten line from a to b asks for, in image pixels: the line's departure from the nearer axis,
// between -45 and 45 degrees. Null for a line too short to tell.
std::optional<float> GetStraightenAngle(Orvalo::CFloatPoint a, Orvalo::CFloatPoint b);
// The rotation plus the change, within 0 and 360. One that is not finite counts as 0.
float AddRotation(float rotation, float change);

} // namespace Project
