/*
 * Adds a page size and two steps to a slider's numbers. A new range and a new page size both pass
 * through the bar's `SetScrollValues`, so that one override can update the look.
 */
#include "controls/sliders/ScrollbarControl.h"

#include "layout/NamedAttributes.h"

#include <utility>

namespace Orvalo {

ScrollValues ReadScrollValues(const UlaLayoutRecord& record, const ScrollValues& defaults)
{
    return {
        .value = ReadSliderValueAttribute(record, defaults.value),
        .minimum = ReadSliderMinimumAttribute(record, defaults.minimum),
        .maximum = ReadSliderMaximumAttribute(record, defaults.maximum),
        .pageSize = ReadScrollPageAttribute(record, defaults.pageSize),
        .lineIncrement = ReadScrollButtonIncrementAttribute(record, defaults.lineIncrement),
        .pageIncrement = ReadScrollPageIncrementAttribute(record, defaults.pageIncrement),
    };
}

CScrollbarControl::CScrollbarControl(const ScrollValues& values)
    : CSliderControl(values.value, values.minimum, values.maximum),
      mPageSize(values.pageSize),
      mLineIncrement(values.lineIncrement),
      mPageIncrement(values.pageIncrement)
{
    // Only the value and the range are normalized; the page size and the steps stay as given. An
    // override of `Normalize` in a subclass does not run from here.
    Normalize();
}

void CScrollbarControl::SetValues(double value, double minimum, double maximum)
{
    SetScrollValues(value, minimum, maximum, mPageSize);
}

bool CScrollbarControl::StoreScrollValues(double value, double minimum, double maximum, double pageSize)
{
    const bool pageChanged = std::exchange(mPageSize, pageSize) != pageSize;
    // `StoreValues` has to stand first: after a true `pageChanged`, the `||` would skip it and
    // lose the new value and range.
    return StoreValues(value, minimum, maximum) || pageChanged;
}

} // namespace Orvalo
