/*
 * Shows the grid's colour as a button with a filled swatch, and lets a click change it through the
 * host's picker. The pane starts with the colour in the host's settings and keeps its own copy for
 * drawing. A newly picked colour goes first to the pane, then to the settings, and then the
 * results are invalidated. The colour model is read once, at construction, and decides whether the
 * colour is shown and picked as a grey.
 */
#include "dialog/preview/ColorPane.h"

#include "controls/buttons/ButtonGraphic.h"
#include "correction/pipeline/ImageHub.h"
#include "dialog/DialogHost.h"
#include "graphics/ports/SystemPort.h"
#include "graphics/tools/Fill.h"
#include "runtime/ScopeGuard.h"
#include "views/desktop/Desktop.h"

using namespace Orvalo;

namespace Project {
namespace {

constexpr CPoint kDefaultSize{32, 32};
constexpr int32_t kSwatchInset = 2;

PDialogHost* GetHost()
{
    return PDialogHost::GetInstance();
}

// A plain cast: the two enumerations must keep the same numbers.
Tavenir::ColorSpace ToColorSpace(ColorModel model)
{
    return static_cast<Tavenir::ColorSpace>(model);
}

// The settings keep the grid's colour in 24 bits, and the swatch draws it opaque, so the alpha byte tells nothing.
CColor AsGridColor(CColor color)
{
    return CColor{color.argb & 0x00FFFFFF};
}

} // namespace

CColor GrayOf(CColor color)
{
    // The unweighted mean, rounded up: 10, 10 and 11 give 33 / 3 = 11. A grey stays itself, and
    // white gives 767 / 3 = 255, so the byte cannot overflow.
    const auto gray = static_cast<uint8_t>((color.Red() + color.Green() + color.Blue() + 2) / 3);
    return CColor::FromRgb(gray, gray, gray);
}

PColorPane::PColorPane(CView& supervisor, const UlaLayoutRecord& record)
    : CPane(supervisor, record),
      mColor(GetHost() ? GetHost()->GetSettings().gridColor : CColor{}),
      mColorModel(GetHost() ? GetHost()->GetColorModel() : ColorModel::kRgb)
{
}

void PColorPane::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    SetDefaultSize(record, kDefaultSize);
}

void PColorPane::SetColor(CColor color, bool now)
{
    // The exchange stores the new colour and yields the old one, so an equal colour causes no
    // redraw.
    if (std::exchange(mColor, color) != color)
        DrawExposedNow(now);
}

CColor PColorPane::GetShownColor(CColor color) const
{
    return IsGray() ? GrayOf(color) : CColor::FromRgb(color.Red(), color.Green(), color.Blue());
}

void PColorPane::DrawContent(const CDrawRequest& request)
{
    const SkinState state = !IsActive() || !IsEnabled() ? SkinState::kInactive
                            : mIsPicking                ? SkinState::kPressed
                                                        : SkinState::kNormal;
    const CToolButtonGraphic face(GetImage(), state);
    face.Draw(request.port);
    request.port.FillRectWith(face.GetContentRect().Inset(kSwatchInset), CFill(GetShownColor(mColor)));
}

void PColorPane::OnPrimaryDown(const MouseEvent&)
{
    PDialogHost* host = GetHost();
    // PickColor uses the host and its colour services unchecked, so both are tested here.
    if (!host || !host->GetColorServices() || !IsActive() || !IsEnabled())
        return;

    mIsPicking = true;
    // Drawn at once, so that the button looks pressed while the picker is open.
    DrawExposedNow();
    std::optional<CColor> picked;
    {
        // Releases the button on every way out of the block, before the picked colour is compared
        // or stored.
        const ScopeGuard endPicking([this] {
            mIsPicking = false;
            DrawExposedNow();
        });
        picked = PickColor();
    }
    if (!picked || AsGridColor(*picked) == AsGridColor(mColor))
        return;
    SetColor(AsGridColor(*picked), true);
    host->GetSettings().gridColor = mColor;
    host->GetImageHub().InvalidateResults();
}

std::optional<CColor> PColorPane::PickColor() const
{
    Tavenir::TavenirColorPickerRecord record;
    record.sourceSpace = record.resultSpace = ToColorSpace(mColorModel);
    // The picker starts from the colour as shown, so in a grey image it gets the grey and only the
    // first component is filled in.
    const CColor shown = GetShownColor(mColor);
    record.components[0] = shown.Red();
    if (!IsGray()) {
        record.components[1] = shown.Green();
        record.components[2] = shown.Blue();
    }

    CDesktop& desktop = *CDesktop::Get();
    desktop.BeginModal();
    // Ends the modal state on each return below, whether or not a colour was chosen.
    const ScopeGuard endModal([&] { desktop.EndModal(); });
    const Tavenir::Error result = GetHost()->GetColorServices()(&record);
    if (const HWND window = GetWindowHandle())
        ::BringWindowToTop(window);
    // Any error counts as no choice, so the caller leaves the colour alone.
    if (result != Tavenir::kNoError)
        return std::nullopt;

    const auto component = [&](int index) { return static_cast<uint8_t>(record.components[index]); };
    if (IsGray())
        return GrayOf(CColor::FromRgb(component(0), component(0), component(0)));
    return CColor::FromRgb(component(0), component(1), component(2));
}

} // namespace Project
