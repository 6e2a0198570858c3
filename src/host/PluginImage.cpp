// The document, as the pipeline asks for it.
#include "graphics/ports/Image.h"
#include "host/Plugin.h"
#include "host/adapter/HostHandle.h"

using namespace Orvalo;
using namespace Tavenir;

namespace Project {

PixelFormat PPlugin::GetPixelFormat() const
{
    // Filled by position, so the order must follow PixelFormat's own.
    return {GetColorPlaneCount(), GetBitsPerSample(), HasEditableTransparency()};
}

std::string PPlugin::ReadMetaDataPacket()
{
    // A host without property procedures yields an empty packet.
    if (!HasPropertyProcs())
        return {};
    const HostHandle packet = AdoptHandle(*this, GetComplexProperty(Signature::kTavenir, Property::kXmpPacket));
    return StringFromHandle(*this, packet.get());
}

void PPlugin::ReadSourcePixels(CBasicPixmap& pixmap)
{
    ReadImagePlanes(pixmap);
}

void PPlugin::WriteResultPixels(const CBasicPixmap& pixmap)
{
    WritePixmap(pixmap);
}

void PPlugin::DisplayPreviewPixels(const CBasicPixmap& pixmap, CImage& offscreen, bool useMask)
{
    // Chosen by colour alone: a 16-bit colour document is still shown as kRgb.
    const ImageMode eightBitMode = GetPixelFormat().IsColor() ? ImageMode::kRgb : ImageMode::kGray;
    DisplayPixmap(offscreen, pixmap.GetBounds(), pixmap, {}, useMask, eightBitMode);
}

void PPlugin::ShowHostProgress(uint32_t done, uint32_t total)
{
    // Without a procedure, progress goes unreported. The counts must not exceed 2147483647, or
    // they turn negative in the cast.
    if (const ProgressProc showProgress = GetProgressProc())
        showProgress(static_cast<int32_t>(done), static_cast<int32_t>(total));
}

bool PPlugin::IsAbortRequested()
{
    const AbortProc shouldAbort = GetAbortProc();
    // A host that offers no abort procedure never stops the run; the null test must come before
    // the call.
    return shouldAbort && shouldAbort();
}

} // namespace Project
