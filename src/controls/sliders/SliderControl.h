// The value of a control that shows a number on a scale, mixed into the control beside its view. The setters send no
// message, and all end in `SetValues`, where the control calls `StoreValues` and brings its look up to date.
#pragma once

#include "runtime/messages/Messenger.h"

namespace Orvalo {

// What is not a number stays so.
[[nodiscard]] constexpr double ClampNumber(double x, double low, double high)
{
    return low > x ? low : x > high ? high : x;
}

class CSliderControl : public virtual CMessenger {
public:
    double GetValue() const { return mValue; }
    double GetMinimum() const { return mMinimum; }
    double GetMaximum() const { return mMaximum; }

    virtual void SetValue(double value) { SetValues(value, mMinimum, mMaximum); }
    virtual void SetMinimum(double minimum) { SetValues(mValue, minimum, mMaximum); }
    virtual void SetMaximum(double maximum) { SetValues(mValue, mMinimum, maximum); }
    virtual void SetRange(double minimum, double maximum) { SetValues(mValue, minimum, maximum); }
    virtual void SetValues(double value, double minimum, double maximum) = 0;

    // Tells a pane's parents of the value that resulted; with `force`, also when that is the old one.
    virtual void SetValueAndNotify(double value, bool force = false);

protected:
    // Takes the numbers as they are: the control calls `Normalize` at the end of its own constructor.
    CSliderControl(double value, double minimum, double maximum) : mValue(value), mMinimum(minimum), mMaximum(maximum)
    {
    }

    // Stores and normalizes them, and answers whether any has changed.
    bool StoreValues(double value, double minimum, double maximum);
    // Raises the maximum to the minimum, and brings the value between them.
    virtual void Normalize();

    double mValue;
    double mMinimum;
    double mMaximum;
};

} // namespace Orvalo
