// What every view can be told, in code and, by the same names, in a layout text.
#pragma once

#include "runtime/Flags.h"

#include <cstdint>

namespace Orvalo {

enum ViewOption : uint32_t {
    kView_NoOptions = 0,
    kView_Invisible = 1 << 0,
    kView_Disabled = 1 << 1,
    kView_Target = 1 << 2,
    kView_Bullseye = 1 << 3,
    kView_TabStop = 1 << 4,
    kView_TargetRing = 1 << 5,
    kView_ContextClick = 1 << 6,
    kView_InvalidOnActivate = 1 << 7,
    kView_DrawBuffer = 1 << 8,
    kView_DrawParts = 1 << 9,
    kView_ChunkyScroll = 1 << 10,
    kView_EntireScroll = 1 << 11,
    kView_BigCoordinates = 1 << 12,
    kView_IgnoreMouseEvents = 1 << 13,
    kView_MultiOnMouseUp = 1 << 14,
    kView_NoFocusOnClick = 1 << 15,
    kView_NoTabNavigate = 1 << 16,
    kView_SupressSurrenders = 1 << 17,
};
ORVALO_FLAGS(ViewOption)
using ViewOptions = Flags<ViewOption>;

// How a view follows its parent's size, and how its image may scroll in its frame.
enum ViewBinding : uint32_t {
    kBind_XSizeable = 1 << 0,
    kBind_YSizeable = 1 << 1,
    kBind_XCenter = 1 << 2,
    kBind_YCenter = 1 << 3,
    kBind_Left = 1 << 4,
    kBind_Top = 1 << 5,
    kBind_Right = 1 << 6,
    kBind_Bottom = 1 << 7,
    kBind_XScrollable = 1 << 8,
    kBind_YScrollable = 1 << 9,
    kBind_PinLeft = 1 << 10,
    kBind_PinTop = 1 << 11,
    kBind_PinRight = 1 << 12,
    kBind_PinBottom = 1 << 13,
    kBind_LimitLeft = 1 << 14,
    kBind_LimitTop = 1 << 15,
    kBind_LimitRight = 1 << 16,
    kBind_LimitBottom = 1 << 17,
    kBind_PortCoordinates = 1 << 18,

    kBind_Fixed = 0,
    kBind_FixedLeft = kBind_Left,
    kBind_FixedMidX = kBind_XCenter,
    kBind_FixedRight = kBind_Right,
    kBind_FixedTop = kBind_Top,
    kBind_FixedMidY = kBind_YCenter,
    kBind_FixedBottom = kBind_Bottom,
    kBind_FixedCenterLeft = kBind_XCenter | kBind_Left,
    kBind_FixedCenterTop = kBind_YCenter | kBind_Top,
    kBind_FixedCenterRight = kBind_XCenter | kBind_Right,
    kBind_FixedCenterBottom = kBind_YCenter | kBind_Bottom,
    kBind_FixedTopLeft = kBind_Top | kBind_Left,
    kBind_FixedTopMiddle = kBind_Top | kBind_XCenter,
    kBind_FixedTopRight = kBind_Top | kBind_Right,
    kBind_FixedMiddleLeft = kBind_YCenter | kBind_Left,
    kBind_FixedMiddle = kBind_YCenter | kBind_XCenter,
    kBind_FixedMiddleRight = kBind_YCenter | kBind_Right,
    kBind_FixedBottomLeft = kBind_Bottom | kBind_Left,
    kBind_FixedBottomMiddle = kBind_Bottom | kBind_XCenter,
    kBind_FixedBottomRight = kBind_Bottom | kBind_Right,

    kBind_Sizeable = kBind_XSizeable | kBind_YSizeable,
    kBind_SizeLeft = kBind_XSizeable | kBind_Left,
    kBind_SizeMidX = kBind_XSizeable | kBind_XCenter,
    kBind_SizeRight = kBind_XSizeable | kBind_Right,
    kBind_SizeTop = kBind_YSizeable | kBind_Top,
    kBind_SizeMidY = kBind_YSizeable | kBind_YCenter,
    kBind_SizeBottom = kBind_YSizeable | kBind_Bottom,
    kBind_SizeCenterLeft = kBind_XSizeable | kBind_FixedCenterLeft,
    kBind_SizeCenterTop = kBind_YSizeable | kBind_FixedCenterTop,
    kBind_SizeCenterRight = kBind_XSizeable | kBind_FixedCenterRight,
    kBind_SizeCenterBottom = kBind_YSizeable | kBind_FixedCenterBottom,

    kBind_XNoPin = kBind_PinLeft | kBind_PinRight,
    kBind_YNoPin = kBind_PinTop | kBind_PinBottom,
    kBind_NoPin = kBind_XNoPin | kBind_YNoPin,
    kBind_PinTopLeft = kBind_PinTop | kBind_PinLeft,
    kBind_PinTopRight = kBind_PinTop | kBind_PinRight,
    kBind_PinBottomLeft = kBind_PinBottom | kBind_PinLeft,
    kBind_PinBottomRight = kBind_PinBottom | kBind_PinRight,

    kBind_LimitTopLeft = kBind_LimitTop | kBind_LimitLeft,
    kBind_LimitTopMiddle = kBind_LimitTop,
    kBind_LimitTopRight = kBind_LimitTop | kBind_LimitRight,
    kBind_LimitMiddleLeft = kBind_LimitLeft,
    kBind_LimitMiddle = 0,
    kBind_LimitMiddleRight = kBind_LimitRight,
    kBind_LimitBottomLeft = kBind_LimitBottom | kBind_LimitLeft,
    kBind_LimitBottomMiddle = kBind_LimitBottom,
    kBind_LimitBottomRight = kBind_LimitBottom | kBind_LimitRight,

    kBind_Scrollable = kBind_XScrollable | kBind_YScrollable,
    kBind_ScrollTopLeft = kBind_Scrollable | kBind_PinTopLeft,
    kBind_ScrollTopRight = kBind_Scrollable | kBind_PinTopRight,
    kBind_ScrollBottomLeft = kBind_Scrollable | kBind_PinBottomLeft,
    kBind_ScrollBottomRight = kBind_Scrollable | kBind_PinBottomRight,
};
ORVALO_FLAGS(ViewBinding)
using ViewBindings = Flags<ViewBinding>;

enum TipPlacement : uint32_t {
    kTip_PlaceDefault,
    kTip_PlaceAbsoluteCenter,
    kTip_PlaceAbove,
    kTip_PlaceBelow,
    kTip_PlaceLeft,
    kTip_PlaceRight,
};

// The areas that a container offers to its children. Containers give meanings of their own to these numbers: a grid
// takes them for its cells.
enum InteriorKind : int32_t {
    kInterior_FrameInterior,
    kInterior_FrameInsertTop,
    kInterior_FrameInsertLeft,
    kInterior_FrameInsertBottom,
    kInterior_FrameInsertRight,
    kInterior_ScrollerGapLeft,
    kInterior_ScrollerGapTop,
    kInterior_ScrollerGapRight,
    kInterior_ScrollerGapBottom,
    kInterior_ScrollerPane = kInterior_FrameInterior,
};

// The nine points of a rectangle, row by row.
enum AnchorPosition : int32_t {
    kPos_TopLeft,
    kPos_TopMiddle,
    kPos_TopRight,
    kPos_MiddleLeft,
    kPos_Center,
    kPos_MiddleRight,
    kPos_BottomLeft,
    kPos_BottomMiddle,
    kPos_BottomRight,
};

} // namespace Orvalo
