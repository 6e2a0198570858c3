/*
 * Stores a slider's numbers, keeps the value inside the range and finds out whether anything
 * really changed.
 */
#include "controls/sliders/SliderControl.h"

#include "views/tree/Pane.h"

#include <tuple>

namespace Orvalo {

bool CSliderControl::StoreValues(double value, double minimum, double maximum)
{
    const std::tuple before{mValue, mMinimum, mMaximum};
    mValue = value;
    mMinimum = minimum;
    mMaximum = maximum;
    Normalize();
    // Compared after normalizing, so 120 sent to a slider already at its maximum of 100 is no
    // change.
    return before != std::tuple{mValue, mMinimum, mMaximum};
}

void CSliderControl::Normalize()
{
    // The clamp needs an ordered range: 5 in 10 to 0 becomes 10 in 10 to 10.
    mMaximum = std::max(mMaximum, mMinimum);
    mValue = std::isnan(mValue) ? mMinimum : ClampNumber(mValue, mMinimum, mMaximum);
}

void CSliderControl::SetValueAndNotify(double value, bool force)
{
    const double oldValue = mValue;
    SetValues(value, mMinimum, mMaximum);
    if ((force || mValue != oldValue) && dynamic_cast<CPane*>(this))
        PassValueToParent(CValMsg<CNumber>(this, GetId(), kPhase_Changed, mValue, oldValue, oldValue));
}

} // namespace Orvalo
