#include "graphics/ports/DisplayPixmap.h"

#include "graphics/ports/ImagePort.h"
#include "runtime/errors/SystemError.h"

#include <numeric>
#include <utility>

namespace Orvalo {
namespace {

constexpr int32_t kDibRowAlignment = 4;
constexpr LONG kPixelsPerMeterAt72Dpi = 2835;

// A BITMAPINFO whose colour table lets each pixel value stand for the same entry of the device context's palette.
struct IndexedBitmapInfo {
    IndexedBitmapInfo(CPoint size, int32_t depth)
    {
        header.biSize = sizeof header;
        header.biWidth = size.x;
        header.biHeight = -size.y; // Top row first, as in every pixmap.
        header.biPlanes = 1;
        header.biBitCount = static_cast<WORD>(depth);
        header.biCompression = BI_RGB;
        header.biXPelsPerMeter = header.biYPelsPerMeter = kPixelsPerMeterAt72Dpi;
        std::iota(indices.begin(), indices.end(), WORD{0});
    }

    BITMAPINFOHEADER header{};
    std::array<WORD, 256> indices;
};

} // namespace

CDisplayPixmap::CDisplayPixmap(int32_t bitsPerSample, int32_t width, int32_t height)
    : CBasicPixmap(bitsPerSample, {width, height}, 1, kDibRowAlignment)
{
}

CDisplayPixmap::~CDisplayPixmap()
{
    Detach();
}

void CDisplayPixmap::AttachToPort(CImagePort* port)
{
    if (port == mPort)
        return;
    Detach();
    if (!port)
        return;
    mSection = CreateSection(*port, GetSize());
    mPort = port;
    mPort->SetPixmap(this);
}

void CDisplayPixmap::Detach()
{
    if (CImagePort* port = std::exchange(mPort, nullptr))
        port->SetPixmap(nullptr);
    mSection = {};
}

uint8_t* CDisplayPixmap::GetBaseAddress() const
{
    ::GdiFlush();
    return static_cast<uint8_t*>(mSection.bits);
}

// The old section stays in use until the new one exists, so a failure leaves everything as it was.
void CDisplayPixmap::ResizeStorage(CPoint size)
{
    if (!mPort)
        return;
    Section section = CreateSection(*mPort, size);
    if (::GetCurrentObject(mPort->GetDC(), OBJ_BITMAP) == GetSection())
        ::SelectObject(mPort->GetDC(), section.bitmap.get());
    mSection = std::move(section);
}

CDisplayPixmap::Section CDisplayPixmap::CreateSection(const CImagePort& port, CPoint size) const
{
    GetDataSizeFor(size); // Refuses a size whose rows could not all be addressed.

    const IndexedBitmapInfo info({std::max(size.x, 1), std::max(size.y, 1)}, GetBitsPerSample());
    const UINT usage = port.GetPixmapDepth() <= 8 ? DIB_PAL_COLORS : DIB_RGB_COLORS;
    Section section;
    section.bitmap.reset(
        ::CreateDIBSection(port.GetDC(), reinterpret_cast<const BITMAPINFO*>(&info), usage, &section.bits, nullptr, 0));
    CSystemError::ThrowIfNullHandle(section.bitmap.get());
    return section;
}

} // namespace Orvalo
