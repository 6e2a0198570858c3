/*
 * Holds four constant tables of measurements and image getters, and picks one by style and size.
 * The images are named by pointers to members of `CDrawTools`, so the tables need no drawing tools
 * to exist, and an image is fetched only when someone calls through the pointer.
 */
#include "controls/sliders/SliderSkin.h"

namespace Orvalo {
namespace {

// The fill lies inside the groove, here with one pixel to spare on either side: 4 to 6 within 3 to
// 7. The thumbs are listed as up, down, left, right in each table, and a new one has to keep that
// order.
constexpr SliderSkin kStandard{
    .endInset = 6,
    .caps = {4, 6},
    .thumbReach = 3,
    .thickness = 12,
    .groove = {3, 7},
    .fill = {4, 6},
    .thumb = {1, 12},
    .horizontalGroove = {&CDrawTools::GetSliderGrooveLeftImage, &CDrawTools::GetSliderGrooveHMidImage,
                         &CDrawTools::GetSliderGrooveRightImage},
    .verticalGroove = {&CDrawTools::GetSliderGrooveTopImage, &CDrawTools::GetSliderGrooveVMidImage,
                       &CDrawTools::GetSliderGrooveBottomImage},
    .thumbs = {&CDrawTools::GetSliderUpButtonSmImageSet, &CDrawTools::GetSliderDnButtonSmImageSet,
               &CDrawTools::GetSliderLfButtonSmImageSet, &CDrawTools::GetSliderRtButtonSmImageSet},
};

// Borrows the groove images of `kStandard`, which must therefore be defined above it, and a change
// of them there shows here too. The 4 extra pixels of thickness are split evenly: the groove moves
// from 3 to 7 to 5 to 9 and stays 4 wide.
constexpr SliderSkin kStandardLarge{
    .endInset = 8,
    .caps = {6, 8},
    .thumbReach = 4,
    .thickness = 16,
    .groove = {5, 9},
    .fill = {6, 8},
    .thumb = {0, 16},
    .horizontalGroove = kStandard.horizontalGroove,
    .verticalGroove = kStandard.verticalGroove,
    .thumbs = {&CDrawTools::GetSliderUpButtonLgImageSet, &CDrawTools::GetSliderDnButtonLgImageSet,
               &CDrawTools::GetSliderLfButtonLgImageSet, &CDrawTools::GetSliderRtButtonLgImageSet},
};

// The groove is centred in the thickness, with 6 pixels before it and 16 - 10 = 6 behind.
constexpr SliderSkin kBlock{
    .endInset = 4,
    .caps = {3, 4},
    .thumbReach = 4,
    .thickness = 16,
    .groove = {6, 10},
    .fill = {7, 9},
    .thumb = {0, 16},
    .horizontalGroove = {&CDrawTools::GetSlider2GrooveLeftImage, &CDrawTools::GetSlider2GrooveHMidImage,
                         &CDrawTools::GetSlider2GrooveRightImage},
    .verticalGroove = {&CDrawTools::GetSlider2GrooveTopImage, &CDrawTools::GetSlider2GrooveVMidImage,
                       &CDrawTools::GetSlider2GrooveBottomImage},
    .thumbs = {&CDrawTools::GetSlider2UpButtonImageSet, &CDrawTools::GetSlider2DnButtonImageSet,
               &CDrawTools::GetSlider2LfButtonImageSet, &CDrawTools::GetSlider2RtButtonImageSet},
};

// The fill is not centred in the groove: it starts 3 pixels after the groove's start and ends 1
// before its end.
constexpr SliderSkin kAmbrey{
    .endInset = 6,
    .caps = {4, 7},
    .thumbReach = 6,
    .thickness = 12,
    .groove = {3, 9},
    .fill = {6, 8},
    .thumb = {0, 12},
    .horizontalGroove = {&CDrawTools::GetSlider3GrooveLeftImage, &CDrawTools::GetSlider3GrooveHMidImage,
                         &CDrawTools::GetSlider3GrooveRightImage},
    .verticalGroove = {&CDrawTools::GetSlider3GrooveTopImage, &CDrawTools::GetSlider3GrooveVMidImage,
                       &CDrawTools::GetSlider3GrooveBottomImage},
    .thumbs = {&CDrawTools::GetSlider3UpButtonImageSet, &CDrawTools::GetSlider3DnButtonImageSet,
               &CDrawTools::GetSlider3LfButtonImageSet, &CDrawTools::GetSlider3RtButtonImageSet},
};

} // namespace

// The reference is to a constant that lasts as long as the program, so a caller may keep it.
const SliderSkin& GetSliderSkin(SliderStyle style, ControlSize size)
{
    switch (style) {
    case kSlider_Block:
        return kBlock;
    case kSlider_Ambrey:
        return kAmbrey;
    default:
        // The size counts only here; the other two styles have one table for all sizes. An unknown
        // style ends here as well.
        return size == kControlSize_Large ? kStandardLarge : kStandard;
    }
}

} // namespace Orvalo
