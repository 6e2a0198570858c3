/*
 * Builds a native push button from explicit values or a layout record, and ties it to its window
 * for the default and cancel roles. A role and the look that goes with it are separate:
 * MakeDefault and MakeCancel ask the window to move the role, while SetDefaultLook only restyles
 * the native button. MeasureLabel serves both the record's default size and the size of the live
 * button, so both follow the same rule.
 */
#include "controls/native/PushButton.h"

#include "layout/NamedAttributes.h"
#include "views/window/Window.h"

#include <utility>

namespace Orvalo {
namespace {

// The total for both sides together, since it is added only once.
constexpr CPoint kLabelPadding{26, 8};
constexpr int32_t kUsualWidth = 80;

PushButtonSetup ReadPushButtonSetup(const UlaLayoutRecord& record)
{
    return {
        .title = ReadButtonLabelAttribute(record),
        .font = ReadPushButtonFontAttribute(record),
        .isDefault = ReadDefaultButtonAttribute(record),
        .isCancel = ReadCancelButtonAttribute(record),
    };
}

CPoint MeasureLabel(CSystemPort& port, const CString& label, const CFont& font)
{
    return {port.MeasureTextWidthWithFont(label, font, TextOption::kMnemonics),
            port.GetFontMetricsWithFont(font).LineHeight()};
}

DWORD KindStyle(bool defaultLook)
{
    return defaultLook ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

} // namespace

CPushButton::CPushButton(CView& supervisor, const PaneSetup& setup, const PushButtonSetup& button)
    : CSystemButton(supervisor, setup, button.font, kPushButton),
      mIsDefault(button.isDefault),
      mIsCancel(button.isCancel),
      mHasDefaultLook(button.isDefault)
{
    CreateNativeButton(KindStyle(mHasDefaultLook), button.title);
    // Registered only after the native button exists: if creation throws, no destructor runs to
    // unregister it.
    if (CWindow* window = GetViewWindow(*this))
        window->AddPushButton(*this);
}

CPushButton::CPushButton(CView& supervisor, const UlaLayoutRecord& record)
    : CPushButton(supervisor, ReadPaneSetup(supervisor, record), ReadPushButtonSetup(record))
{
}

CPushButton::~CPushButton()
{
    if (CWindow* window = GetViewWindow(*this))
        window->RemovePushButton(*this);
}

void CPushButton::PrepareLayout(CContext& context, UlaLayoutRecord& record)
{
    const PushButtonSetup button = ReadPushButtonSetup(record);
    const CPoint padding{ReadPadWidthAttribute(record, kLabelPadding.x),
                         ReadPadHeightAttribute(record, kLabelPadding.y)};
    // A label 50 wide with a line height of 16 gives 76 by 24 with the usual padding.
    SetDefaultSize(record, MeasureLabel(context.GetPort(), Localized(button.title), button.font) + padding);
}

void CPushButton::MakeDefault()
{
    if (CWindow* window = GetViewWindow(*this))
        window->SetDefaultButton(this);
}

void CPushButton::MakeCancel()
{
    if (CWindow* window = GetViewWindow(*this))
        window->SetCancelButton(this);
}

void CPushButton::SetDefaultLook(bool defaultLook)
{
    // An unchanged look sends nothing to the native button. mIsDefault is left alone.
    if (std::exchange(mHasDefaultLook, defaultLook) != defaultLook)
        SetNativeKind(KindStyle(defaultLook));
}

CPoint CPushButton::GetMinimumSize() const
{
    // Without a context there is no port to measure with, so the size is zero.
    return GetContext() ? MeasureLabel(GetPort(), GetTitle(), GetControlFont()) + kLabelPadding : CPoint{};
}

CPoint CPushButton::GetPreferredSize() const
{
    const CPoint minimum = GetMinimumSize();
    // A minimum of 76 widens to 80, while one of 126 stays.
    return {std::max(minimum.x, kUsualWidth), minimum.y};
}

} // namespace Orvalo
