// What buttons, labels, fields and popups can be told, in code and, by the same names, in a layout text.
#pragma once

#include "runtime/Flags.h"

#include <cstdint>

namespace Orvalo {

enum ControlSize : uint32_t {
    kControlSize_Normal,
    kControlSize_Small,
    kControlSize_Large,
};

enum ControlOrientation : uint32_t {
    kControlOrient_Default,
    kControlOrient_Horizontal,
    kControlOrient_Vertical,
    kControlOrient_Left,
    kControlOrient_Right,
    kControlOrient_Up,
    kControlOrient_Down,
};

enum ButtonKind : uint32_t {
    kPushButton,
    kCheckButton,
    kRadioButton,
};

enum EButtonValue : uint32_t {
    kOff,
    kOn,
    kNeutral,
};

enum ButtonStyleKind : uint32_t {
    kButtonStyle_Default,
    kButtonStyle_Bevel,
    kButtonStyle_Push,
    kButtonStyle_Check,
    kButtonStyle_Radio,
    kButtonStyle_Round,
    kButtonStyle_SmallCheck,
    kButtonStyle_SmallRadio,
    kButtonStyle_SmallRound,
    kButtonStyle_Disclosure,
    kButtonStyle_Tool,
    kButtonStyle_None,
};

enum StaticOption : uint32_t {
    kStatic_NoOptions = 0,
    kStatic_Wrap = 1 << 0,
    kStatic_GroupTitle = 1 << 1,
};
ORVALO_FLAGS(StaticOption)
using StaticOptions = Flags<StaticOption>;

enum EditOption : uint32_t {
    kEdit_NoOptions = 0,
    kEdit_MultiLine = 1 << 0,
    kEdit_AutoGrow = 1 << 1,
    kEdit_NoFrame = 1 << 2,
    kEdit_ReadOnly = 1 << 3,
    kEdit_Password = 1 << 4,
    kEdit_CanScroll = 1 << 5,
    kEdit_ReturnIsEnter = 1 << 6,
    kEdit_IgnoreFKeys = 1 << 7,
    kEdit_NoRangeAlert = 1 << 8,
};
ORVALO_FLAGS(EditOption)
using EditOptions = Flags<EditOption>;

enum NumberFormatOption : uint32_t {
    kNumber_Default = 0,
    kNumber_Integer = 0,
    kNumber_Decimal = 1 << 0,
    kNumber_FixedDecimal = 1 << 1,
    kNumber_PadInteger = 1 << 2,
    kNumber_ShowPlus = 1 << 3,
    kNumber_WrapAround = 1 << 4,
};
ORVALO_FLAGS(NumberFormatOption)
using NumberFormat = Flags<NumberFormatOption>;

enum RadioOption : uint32_t {
    kRadio_NoOptions = 0,
    kRadio_CustomItems = 1 << 0,
    kRadio_ReportAll = 1 << 1,
};
ORVALO_FLAGS(RadioOption)
using RadioOptions = Flags<RadioOption>;

enum ComboOption : uint32_t {
    kCombo_NoOptions = 0,
    kCombo_Editable = 1 << 0,
    kCombo_CustomItems = 1 << 1,
};
ORVALO_FLAGS(ComboOption)
using ComboOptions = Flags<ComboOption>;

} // namespace Orvalo
