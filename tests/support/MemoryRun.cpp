#include "support/MemoryRun.h"

#include "graphics/ports/Image.h"
#include "pixels/kernels/PlaneKernels.h"
#include "support/PixmapSamples.h"

using namespace Orvalo;

namespace Testing {

void MemoryRun::ReadSourcePixels(CBasicPixmap& pixmap)
{
    PaintSamples(pixmap, sampleAt);
    reads.push_back(pixmap.GetBounds());
}

void MemoryRun::WriteResultPixels(const CBasicPixmap& pixmap)
{
    if (!output)
        output.emplace(bounds, pixmap.GetBitsPerSample(), pixmap.GetPlaneCount());
    CopyPixels(*output, pixmap, pixmap.GetBounds(), pixmap.GetBounds());
    writes.push_back(pixmap.GetBounds());
}

void MemoryRun::DisplayPreviewPixels(const CBasicPixmap& pixmap, CImage& offscreen, bool useMask)
{
    const CPixAccess from = pixmap.GetAccess();
    const CPixAccess to = offscreen.GetPixmap().GetAccessInRect(CRect::FromSize(pixmap.GetSize()));
    for (int32_t y = 0; y < from.GetHeight(); ++y) {
        for (int32_t x = 0; x < from.GetWidth(); ++x) {
            const auto sample = [&](int32_t plane) { return from.GetRow(plane, y)[x]; };
            const auto channel = [&](int32_t index) { return sample(index % format.colorPlanes); };
            const bool hidden = useMask && sample(format.colorPlanes) == 0;
            to.GetRow<uint32_t>(0, y)[x] =
                hidden ? kTransparentColor : CColor::FromRgb(channel(0), channel(1), channel(2), 0).argb;
        }
    }
}

const CPixmap& MemoryRun::GetPlaceholderImage(int32_t size)
{
    FillPixmapAll(mPlaceholder.emplace(32, CPoint{size, size}, 1), kTransparentColor);
    return *mPlaceholder;
}

} // namespace Testing
