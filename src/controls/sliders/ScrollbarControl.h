// The value of a scroll bar: a slider's, with the size of the part that shows and the two steps.
#pragma once

#include "controls/sliders/SliderControl.h"

namespace Orvalo {

struct UlaLayoutRecord;

struct ScrollValues {
    double value = 0;
    double minimum = 0;
    double maximum = 0;
    double pageSize = 0;       // sets the length of the thumb
    double lineIncrement = 1;  // the step of an arrow
    double pageIncrement = 10; // the step of a click beside the thumb
};

// `defaults` answers where the layout text is silent.
ScrollValues ReadScrollValues(const UlaLayoutRecord& record, const ScrollValues& defaults = {});

class CScrollbarControl : public CSliderControl {
public:
    double GetPageSize() const { return mPageSize; }
    double GetLineIncrement() const { return mLineIncrement; }
    double GetPageIncrement() const { return mPageIncrement; }

    void SetPageSize(double pageSize) { SetScrollValues(mValue, mMinimum, mMaximum, pageSize); }
    void SetLineIncrement(double increment) { mLineIncrement = increment; }
    void SetPageIncrement(double increment) { mPageIncrement = increment; }

    void SetValues(double value, double minimum, double maximum) override;
    // The bar calls `StoreScrollValues` and brings its look up to date.
    virtual void SetScrollValues(double value, double minimum, double maximum, double pageSize) = 0;

protected:
    explicit CScrollbarControl(const ScrollValues& values);

    // Stores and normalizes them, and answers whether any has changed.
    bool StoreScrollValues(double value, double minimum, double maximum, double pageSize);

private:
    double mPageSize;
    double mLineIncrement;
    double mPageIncrement;
};

} // namespace Orvalo
