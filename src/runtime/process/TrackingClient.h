// What the process's tracking pump needs of a mouse tracker.
#pragma once

#include "runtime/input/InputEvent.h"

namespace Orvalo {

class CTrackingClient {
public:
    virtual CObjID GetTrackedButton() const = 0;
    // True while the track is still going and the tracker asked for still-down calls.
    virtual bool WantsStillDown() const = 0;

    virtual void StopTracking() = 0;
    // The event is in screen coordinates. Answers whether anything had changed.
    virtual bool HandleMouseMove(const InputEvent& event) = 0;
    virtual void HandleStillDown(double time) = 0;

protected:
    ~CTrackingClient() = default;
};

} // namespace Orvalo
