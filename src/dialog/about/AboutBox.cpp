/*
 * Draws a picture over the window's area and lays three text labels on it, then closes on a click
 * or a key. The labels are made in CreateContents, held through view references, and deleted again
 * in WillClose. Every input handler closes the window in the same way: it only requests the close.
 */
#include "dialog/about/AboutBox.h"

#include "controls/labels/StaticText.h"
#include "graphics/skin/DrawTools.h"
#include "runtime/input/KeyboardMessage.h"

using namespace Orvalo;

namespace Project {
namespace {

// The picture's size. Its upper part is the lens; the texts go on the pale part below.
constexpr WindowPlacement kPlacement{.size = {400, 350}, .position = {-50, -33}};
constexpr int32_t kMargin = 13;
constexpr int32_t kTitleHeight = 18;
// The deep blue of the lens.
constexpr CColor kTitleInk{0x0017508F};

// The height is in pixels, and must stay below the 24 that the title's frame allows.
CFont TitleFont()
{
    CFont font = GetDrawTools().GetUILargeBoldFont();
    font.SetPixelHeight(kTitleHeight);
    font.SetColor(kTitleInk);
    return font;
}

// A line break that the text's key gives as a carriage return alone is made whole.
CString WithLineFeeds(const CString& text)
{
    const std::string_view bytes = text.GetUtf8Bytes();
    std::string lines;
    // "a\rb" becomes "a\r\nb", while "a\r\nb" stays as it is. After a return at the very end,
    // substr gives an empty view, so that one gets its line feed too. Going byte by byte is fine
    // in UTF-8, where no byte of a longer character equals a return.
    for (size_t index = 0; index < bytes.size(); ++index) {
        lines += bytes[index];
        if (bytes[index] == '\r' && bytes.substr(index + 1, 1) != "\n")
            lines += '\n';
    }
    return CString::FromUtf8(lines);
}

} // namespace

PAboutBox::PAboutBox(CExecutable* owner) : CDialog(owner, kWin_CanTabStop, kPlacement), mPicture("About.png") {}

PAboutBox::~PAboutBox()
{
    // Called here, while the object is still a PAboutBox, so that virtual calls made by Dispose
    // reach this class's overrides. From the base destructor they would not.
    Dispose();
}

void PAboutBox::CreateContents()
{
    // The frames are offsets from the edges of this area. In one 350 high, the title takes 166 to
    // 190, the version 190 to 210 and the notice 250 to 342, so none overlap.
    const CRect area = GetImage();
    const CFont small = GetDrawTools().GetUISmallFont();
    const auto addText = [this](const CRect& frame, ViewBindings binding, const LabelSetup& label) {
        return &AddChild<CStaticText>(PaneSetup{.frame = frame, .binding = binding}, label);
    };

    mTitle = addText({area.left + kMargin, area.top + 166, area.right - kMargin, area.top + 190}, kBind_FixedTopLeft,
                     {.text = Localized("$$$/Aplanis/About/Title=Aplanis Lens Correction"),
                      .font = TitleFont(),
                      .alignX = kAlign_Left,
                      .alignY = kAlign_Top,
                      .trim = kTrim_End});
    mNotice = addText({area.left + kMargin, area.bottom - 100, area.right - kMargin, area.bottom - 8}, kBind_Sizeable,
                      {.text = WithLineFeeds(Localized("$$$/Aplanis/About/Text2=Copyright ^C 2026 Corvane. "
                                                       "All rights reserved.^rAplanis is a trademark of Corvane.")),
                       .font = small,
                       .alignX = kAlign_Center,
                       .alignY = kAlign_Top,
                       .trim = kTrim_Start,
                       // Its two lines would otherwise be drawn as one.
                       .options = kStatic_Wrap});
    mVersion = addText({area.right - 300, area.top + 190, area.right - kMargin, area.top + 210}, kBind_FixedTopRight,
                       {.text = Localized("$$$/Aplanis/About/Version=Version 11.0"),
                        .font = small,
                        .alignX = kAlign_Right,
                        .alignY = kAlign_Top});
}

void PAboutBox::WillClose()
{
    // In the reverse of the order in which they were added. A label that does not exist is
    // skipped.
    for (CStaticText* text : {mVersion.Get(), mNotice.Get(), mTitle.Get()}) {
        if (text)
            DeleteChild(*text);
    }
}

void PAboutBox::DrawContent(const CDrawRequest& request)
{
    request.port.DrawImage(mPicture, GetImage());
}

void PAboutBox::DispatchMouseDown(const MouseEvent& event)
{
    // Requested before the event is passed on, so that a click on one of the labels closes the
    // window too.
    SetCloseRequested(true);
    CDialog::DispatchMouseDown(event);
}

void PAboutBox::OnPrimaryDown(const MouseEvent&)
{
    SetCloseRequested(true);
}

bool PAboutBox::DoKey(const CKeyboardMessage& message)
{
    // Other keys, and all keys while the window is not responsive, get the base class's handling.
    if (!IsResponsive() || !(message.IsEnter() || message.IsEscape()))
        return CDialog::DoKey(message);
    SetCloseRequested(true);
    return true;
}

} // namespace Project
