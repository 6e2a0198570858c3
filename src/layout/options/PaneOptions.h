// What scrollers, tabs, cell sheets and lists can be told, in code and, by the same names, in a layout text.
#pragma once

#include "runtime/Flags.h"

#include <cstdint>

namespace Orvalo {

enum ScrollerAttribute : uint32_t {
    kScroller_NoControls = 0,
    kScroller_XBar = 1 << 0,
    kScroller_YBar = 1 << 1,
    kScroller_SizeBox = 1 << 2,
    kScroller_WellFrame = 1 << 3,
    kScroller_AutoHideScrollBars = 1 << 4,
    kScroller_AllControls = kScroller_XBar | kScroller_YBar | kScroller_SizeBox,
};
ORVALO_FLAGS(ScrollerAttribute)
using ScrollerAttributes = Flags<ScrollerAttribute>;

enum TabStyle : uint32_t {
    kTabStyle_Default,
    kTabStyle_IconBar,
};

enum CellSheetOption : uint32_t {
    kCellSheet_NoOptions = 0,
    kCellSheet_FlowRight = 1 << 0,
    kCellSheet_OneDimension = 1 << 1,
    kCellSheet_SizeVariable = 1 << 2,
    kCellSheet_VariableResizes = 1 << 3,
    kCellSheet_FillEmpty = 1 << 4,
    kCellSheet_MultiSelect = 1 << 5,
    kCellSheet_ContiguousSelect = 1 << 6,
    kCellSheet_TrackSelect = 1 << 7,
    kCellSheet_TrackRange = 1 << 8,
    kCellSheet_DeselectOutside = 1 << 9,
};
ORVALO_FLAGS(CellSheetOption)
using CellSheetOptions = Flags<CellSheetOption>;

enum ListBoxOption : uint32_t {
    kListBox_NoOptions = 0,
    kListBox_MultiSelect = 1 << 0,
    kListBox_ContiguousSelect = 1 << 1,
    kListBox_TrackSelect = 1 << 2,
    kListBox_TrackRange = 1 << 3,
    kListBox_DeselectOutside = 1 << 4,
};
ORVALO_FLAGS(ListBoxOption)
using ListBoxOptions = Flags<ListBoxOption>;

} // namespace Orvalo
