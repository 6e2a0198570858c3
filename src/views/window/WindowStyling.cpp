/*
 * Turns a kind of window and the features asked for into native style bits and the features that
 * remain. GetWindowStyling first drops what depends on resizing, then passes documents, dialogs
 * and palettes to a helper and answers for the plainer kinds itself. The helpers may add or remove
 * features, so a caller has to go on with those returned, not those it passed in.
 */
#include "views/window/WindowStyling.h"

namespace Orvalo {
namespace {

constexpr DWORD kFixedDialogStyle = WS_POPUP | WS_DLGFRAME;

DWORD StyleIf(bool condition, DWORD style)
{
    return condition ? style : 0;
}

DWORD CaptionedStyle(WindowFeatures features)
{
    return WS_CAPTION | StyleIf(features.Has(kWin_CanClose), WS_SYSMENU) |
           StyleIf(features.Has(kWin_CanSize), WS_THICKFRAME) | StyleIf(features.Has(kWin_CanZoom), WS_MAXIMIZEBOX) |
           StyleIf(features.Has(kWin_CanCollapse), WS_MINIMIZEBOX);
}

WindowStyling DocumentStyling(WindowFeatures features, DWORD style = 0, DWORD extendedStyle = 0)
{
    // Added before the caption is worked out, so a document has a system menu even if closing was
    // not asked for.
    features |= kWin_CanClose | kWin_CanMove;
    return {style | CaptionedStyle(features), extendedStyle | StyleIf(!features.Has(kWin_CanSize), WS_EX_WINDOWEDGE),
            features};
}

WindowStyling DialogStyling(WindowFeatures features)
{
    features |= kWin_DisableOwner;
    // Without the right to move there is no caption, and the features that would need one go with
    // it.
    if (!features.Has(kWin_CanMove))
        return {kFixedDialogStyle, 0, features.Without(kWin_AllFeatures)};
    return {CaptionedStyle(features), StyleIf(!features.Has(kWin_CanSize), WS_EX_DLGMODALFRAME), features};
}

// The caption brings the thin border with it.
WindowStyling PaletteStyling(WindowFeatures features, DWORD extendedStyle = 0)
{
    return {CaptionedStyle(features), extendedStyle | WS_EX_TOOLWINDOW, features | kWin_CanMove};
}

} // namespace

WindowStyling GetWindowStyling(WindowStyle kind, WindowFeatures features)
{
    if (!features.Has(kWin_CanSize))
        features.Clear(kWin_HasSizeBox | kWin_LiveResize);
    const WindowFeatures frameless = features.Without(kWin_AllFeatures);

    switch (static_cast<uint32_t>(kind)) {
    case kWin_Document:
    case kWin_MDIFrame:
        return DocumentStyling(features);
    case kWin_MDIDocument:
        return DocumentStyling(features, WS_CHILD | WS_CLIPSIBLINGS, WS_EX_MDICHILD);
    case kWin_Alert:
        // Of the features that `frameless` lacks, an alert can get back only moving, which decides
        // between a caption and the fixed frame in DialogStyling.
        return DialogStyling(frameless | (features & kWin_CanMove));
    case kWin_Dialog:
        return DialogStyling(features);
    case kWin_Palette:
        return PaletteStyling(features);
    case kWin_TopmostTool:
        return PaletteStyling(features, WS_EX_TOPMOST);
    case kWin_Toolbar:
        return {WS_POPUP | WS_BORDER, 0, frameless};
    case kWin_Popup:
        return {kFixedDialogStyle, WS_EX_TOPMOST, frameless.Without(kWin_DisableOwner)};
    case kWin_Layered:
        return {WS_POPUP, WS_EX_LAYERED | WS_EX_TOOLWINDOW, features};
    case kWin_Frameless:
        return {WS_POPUP, WS_EX_TOOLWINDOW, features};
    // An unknown kind gets no style bits, but keeps its features.
    default:
        return {0, 0, features};
    }
}

} // namespace Orvalo
