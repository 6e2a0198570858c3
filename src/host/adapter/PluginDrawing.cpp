// Drawing through the host, which knows the monitor's colours and the user's look for transparency.
#include "graphics/ports/Image.h"
#include "graphics/ports/PortStateSaver.h"
#include "host/adapter/HostCalls.h"
#include "host/adapter/ImageModes.h"
#include "host/adapter/TavenirPlugin.h"
#include "pixels/kernels/PlaneKernels.h"

using namespace Tavenir;

namespace Orvalo {
namespace {

constexpr int32_t kColorOffscreenBits = 32;
constexpr int32_t kGrayOffscreenBits = 8;

// Once the host has refused a later kind of pixel map, it is not offered one again.
bool gHostNeedsFirstVersion = false;

void PrepareForHost(HDC dc)
{
    ::SetBkColor(dc, PALETTERGB(0, 0, 0));
    ::SetTextColor(dc, PALETTERGB(0xFF, 0xFF, 0xFF));
    ::SetROP2(dc, R2_COPYPEN);
}

} // namespace

void CTavenirPlugin::DisplayPixels(const PixelMap& map, const CRect& source, CSystemPort& port, CPoint at) const
{
    const DisplayPixelsProc display = GetDisplayPixelsProc();
    if (!display)
        return;

    const CPortStateSaver saved(port);
    port.OffsetOriginBack(at);
    PrepareForHost(port.GetDC());
    const Rect32 area = ToHost(source);
    const auto draw = [&](const PixelMap& pixels) { return display(&pixels, &area, 0, 0, port.GetDC()) == kNoError; };

    if (map.version <= PixelMap::kFirstVersion) {
        draw(map);
    } else if (gHostNeedsFirstVersion || !draw(map)) {
        gHostNeedsFirstVersion = true;
        PixelMap plain = map;
        plain.version = PixelMap::kFirstVersion;
        draw(plain);
    }
}

void CTavenirPlugin::DisplayPixmap(CSystemPort& port, const CRect& source, const CBasicPixmap& pixmap, CPoint at,
                                   bool useMask, ImageMode mode) const
{
    const CPixAccess access = pixmap.GetAccess();
    if (access.IsEmpty())
        return;

    PixelMap map{.version = PixelMap::kFirstVersion,
                 .bounds = ToHost(access.GetRect()),
                 .imageMode = static_cast<int32_t>(mode),
                 .rowBytes = access.GetRowBytes(),
                 .columnBytes = access.GetBytesPerSample(),
                 .planeBytes = pixmap.GetPlaneStrideBytes(),
                 .base = access.GetPlane(0)};
    PixelMask mask{.rowBytes = map.rowBytes, .columnBytes = map.columnBytes};
    if (const int32_t maskPlane = GetPlaneCountForMode(mode); useMask && maskPlane < access.GetPlaneCount()) {
        mask.data = access.GetPlane(maskPlane);
        map.mask = &mask;
        map.maskPhaseRow = map.bounds.top;
        map.maskPhaseColumn = map.bounds.left;
    }
    DisplayPixels(map, source, port, at);
}

const CPixmap& CTavenirPlugin::GetColorTransparencyPattern(int32_t size)
{
    if (!mColorTransparencyPattern)
        mColorTransparencyPattern = DrawTransparencyPattern(size, kColorOffscreenBits);
    return *mColorTransparencyPattern;
}

const CPixmap& CTavenirPlugin::GetGrayTransparencyPattern(int32_t size)
{
    if (!mGrayTransparencyPattern)
        mGrayTransparencyPattern = DrawTransparencyPattern(size, kGrayOffscreenBits);
    return *mGrayTransparencyPattern;
}

std::unique_ptr<CVirtualPixmap> CTavenirPlugin::DrawTransparencyPattern(int32_t size, int32_t bitsPerSample) const
{
    const CRect bounds = CRect::FromSize({size, size});
    // Not one of the draw tools' offscreens, which the caller may be in the middle of using.
    CImage image(bitsPerSample == kGrayOffscreenBits ? PaletteMode::kInvertedGray : PaletteMode::kNone, bitsPerSample,
                 size, size);
    image.GetPixmap().Erase();

    // One row of zeros serves as every row of every plane, and of the mask.
    const std::vector<uint8_t> zeros(static_cast<size_t>(size));
    const PixelMask mask{.data = zeros.data(), .columnBytes = 1};
    const PixelMap map{.version = PixelMap::kFirstVersion,
                       .bounds = ToHost(bounds),
                       .imageMode = static_cast<int32_t>(ImageMode::kRgb),
                       .columnBytes = 1,
                       .base = zeros.data(),
                       .mask = &mask};
    DisplayPixels(map, bounds, image, {});

    auto pattern = std::make_unique<CVirtualPixmap>(bitsPerSample, bounds.Size(), 1,
                                                    size <= 128 ? TileSize::kSquare128 : TileSize::kSquare256);
    CopyPixels(*pattern, image.GetPixmap(), bounds, bounds);
    return pattern;
}

} // namespace Orvalo
