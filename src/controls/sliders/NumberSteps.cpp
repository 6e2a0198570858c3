/*
 * Brings numbers into a range and packs their changes into value messages for the sender's parent.
 * The short `SendNumber` and `RelayNumber` both end in the long one, which takes the time and the
 * modifiers from the event it is given.
 */
#include "controls/sliders/NumberSteps.h"

#include "controls/sliders/SliderControl.h"
#include "layout/NamedAttributes.h"

#include <cmath>

namespace Orvalo {

Increments ReadIncrements(const UlaLayoutRecord& record)
{
    return {ReadMinorIncrementAttribute(record, Increments().minor), ReadMajorIncrementAttribute(record)};
}

double ClampToRange(double value, double minimum, double maximum)
{
    // `ClampNumber` would let NaN through, as both of its comparisons fail.
    return std::isnan(value) ? minimum : ClampNumber(value, minimum, maximum);
}

double WrapIntoRange(double value, double low, double high)
{
    if (!std::isfinite(value))
        return low;
    const double remainder = std::fmod(value - low, high - low);
    // `fmod` keeps the sign of its first operand: -30 in [0, 360) leaves -30, and adding the span
    // gives 330. 360 itself gives 0.
    return low + (remainder < 0 ? remainder + (high - low) : remainder);
}

void SendNumber(CMessenger& sender, EValuePhase phase, double newValue, double oldValue)
{
    SendNumber(sender, {.time = GetTickSeconds()}, phase, newValue, oldValue, oldValue);
}

void SendNumber(CMessenger& sender, const InputEvent& cause, EValuePhase phase, double newValue, double oldValue,
                double startValue)
{
    sender.PassValueToParent(
        CValMsg<CNumber>(&sender, cause.modifiers, cause.time, sender.GetId(), phase, newValue, oldValue, startValue));
}

void RelayNumber(CMessenger& sender, const CValMsg<CNumber>& message)
{
    SendNumber(sender, {.modifiers = message.GetModifiers(), .time = message.GetTime()}, message.GetPhase(),
               message.GetNewValue(), message.GetOldValue(), message.GetStartValue());
}

} // namespace Orvalo
