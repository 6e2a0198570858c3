// The system's scroll bar, with the framework's value model. Each click on it is reported as a whole drag would be.
#pragma once

#include "controls/native/SystemControl.h"
#include "controls/sliders/ScrollbarControl.h"
#include "layout/options/SliderOptions.h"
#include "views/tree/SizeBox.h"

namespace Orvalo {

constexpr int32_t GetDefaultScrollBarLength()
{
    return 64;
}

// For any kind of bar. Without an orientation, it runs along the longer side of its frame, and is square by default.
CAxis ChooseScrollBarAxis(SliderOrientation orientation, const CRect& frame);
void SetDefaultScrollBarSize(UlaLayoutRecord& record, int32_t thickness);

class CScrollBar : public CSystemControl, public CScrollbarControl {
public:
    CScrollBar(CView& supervisor, const PaneSetup& setup, SliderOrientation orientation,
               const ScrollValues& values = {});
    CScrollBar(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext&, UlaLayoutRecord& record);

    bool IsVertical() const { return mAxis.IsVertical(); }
    void SetScrollValues(double value, double minimum, double maximum, double pageSize) override;
    // Acts on one of the native bar's SB_ codes.
    virtual void HandleScroll(uint16_t code, uint16_t position);

    CPoint GetMinimumSize() const override;
    bool HandleScrollNotification(uint16_t code, uint16_t position) override;

protected:
    bool ShouldEnableNativeWindow() const override;

private:
    CScrollBar(CView& supervisor, const PaneSetup& setup, const CFont& font, SliderOrientation orientation,
               const ScrollValues& values);

    // The native bar counts from 0 to its range, in whole steps.
    int32_t GetNativeRange() const;
    int32_t PageToNative(double length) const;
    int32_t ValueToNative(double value) const { return PageToNative(value - GetMinimum()); }
    double NativeToValue(int32_t position) const;
    void UpdateNativeBar();

    std::optional<double> FindValueAfter(uint16_t code, uint16_t position) const;

    CAxis mAxis;
    std::optional<double> mDragStartValue;
};

} // namespace Orvalo
