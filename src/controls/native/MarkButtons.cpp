#include "controls/native/MarkButtons.h"

#include "graphics/MonitorInfo.h"
#include "layout/NamedAttributes.h"
#include "runtime/input/KeyboardMessage.h"
#include "views/tree/Context.h"

namespace Orvalo {
namespace {

// The mark with the gap after it, and how much wider that gets for each doubling of the display's scale.
constexpr int32_t kMarkWidth = 21;
constexpr double kMarkGrowth = 25;
constexpr int32_t kHeight = 15;
constexpr int32_t kScaledHeight = 17;

double GetDisplayScale()
{
    return std::max(CMonitorInfo().verticalDpi / USER_DEFAULT_SCREEN_DPI, 1.0);
}

CPoint MeasureButton(CSystemPort& port, const CString& label, const CFont& font)
{
    const double scale = GetDisplayScale();
    const int32_t markWidth = kMarkWidth + static_cast<int32_t>(kMarkGrowth * scale - kMarkGrowth);
    return {markWidth + port.MeasureTextWidthWithFont(label, font, TextOption::kMnemonics),
            scale == 1 ? kHeight : kScaledHeight};
}

DWORD KindStyle(ButtonKind kind, bool triState)
{
    if (kind == kRadioButton)
        return BS_RADIOBUTTON;
    return triState ? BS_3STATE : BS_CHECKBOX;
}

} // namespace

CMarkButton::CMarkButton(CView& supervisor, const UlaLayoutRecord& record, ButtonKind kind)
    : CSystemButton(supervisor, ReadPaneSetup(supervisor, record), ReadControlFontAttribute(record), kind),
      mIsTriState(ReadTriStateAttribute(record))
{
    CreateNativeButton(KindStyle(kind, mIsTriState), ReadButtonLabelAttribute(record));
    SetValue(ReadButtonValueAttribute(record, kOff));
}

void CMarkButton::PrepareLayout(CContext& context, UlaLayoutRecord& record)
{
    const CString label = Localized(ReadButtonLabelAttribute(record));
    const CPoint padding{ReadPadWidthAttribute(record), ReadPadHeightAttribute(record)};
    SetDefaultSize(record, MeasureButton(context.GetPort(), label, ReadControlFontAttribute(record)) + padding);
}

CPoint CMarkButton::GetMinimumSize() const
{
    return GetContext() ? MeasureButton(GetPort(), GetTitle(), GetControlFont()) : CPoint{};
}

EButtonValue CMarkButton::GetValue() const
{
    const LRESULT mark = SendNative(BM_GETCHECK);
    return mark == BST_CHECKED ? kOn : mark == BST_INDETERMINATE ? kNeutral : kOff;
}

void CMarkButton::SetValue(EButtonValue value)
{
    if (value != GetValue())
        SendNative(BM_SETCHECK, value == kOn ? BST_CHECKED : value == kNeutral ? BST_INDETERMINATE : BST_UNCHECKED);
}

bool CCheckButton::IsButtonKey(const CKeyboardMessage& key) const
{
    const bool setsMark = key.IsCharacter(U'+') || key.IsCharacter(U'=') || key.IsCharacter(U'-');
    return (setsMark && !key.GetModifiers().HasControl()) || CMarkButton::IsButtonKey(key);
}

} // namespace Orvalo
