// How the controls that hold a number step it, and how they tell their parents. A control without an id tells nobody.
// Whoever hears of a change may delete the sender.
#pragma once

#include "runtime/input/InputEvent.h"
#include "runtime/messages/ValueMessage.h"

namespace Orvalo {

struct UlaLayoutRecord;

// The steps of an arrow key, or of a pixel of scrubbing.
struct Increments {
    double minor = 1;
    double major = 10; // with Shift

    double For(KeyModifiers modifiers) const { return modifiers.HasShift() ? major : minor; }
};

Increments ReadIncrements(const UlaLayoutRecord& record);

// As `ClampNumber`, but what is not a number becomes the minimum.
[[nodiscard]] double ClampToRange(double value, double minimum, double maximum);
// Into [low, high), for a `high` above `low`.
[[nodiscard]] double WrapIntoRange(double value, double low, double high);

// A change that is an interaction by itself.
void SendNumber(CMessenger& sender, EValuePhase phase, double newValue, double oldValue);
// One step of a drag.
void SendNumber(CMessenger& sender, const InputEvent& cause, EValuePhase phase, double newValue, double oldValue,
                double startValue);
// Repeats the message of one of the sender's parts, under the sender's own id.
void RelayNumber(CMessenger& sender, const CValMsg<CNumber>& message);

} // namespace Orvalo
