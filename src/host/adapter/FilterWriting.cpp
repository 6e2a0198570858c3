// Handing pixels back: the host is asked for room, the room is filled, and the host is told to take it.
#include "host/adapter/HostCalls.h"
#include "host/adapter/TavenirFilter.h"
#include "pixels/PixWindow.h"
#include "runtime/errors/SystemError.h"
#include "runtime/errors/TavenirError.h"

using namespace Tavenir;

namespace Orvalo {
namespace {

template <typename Sample>
void InterleaveRow(const CPixAccess& source, int32_t y, Sample* pixels)
{
    const int32_t planeCount = source.GetPlaneCount();
    if (planeCount == 1) {
        std::ranges::copy(source.GetRow<Sample>(0, y), pixels);
        return;
    }
    for (int32_t plane = 0; plane < planeCount; ++plane) {
        ptrdiff_t place = plane;
        for (const Sample sample : source.GetRow<Sample>(plane, y)) {
            pixels[place] = sample;
            place += planeCount;
        }
    }
}

template <typename Sample>
void Interleave(const CPixAccess& source, void* pixels, ptrdiff_t rowBytes)
{
    for (int32_t y = 0; y < source.GetHeight(); ++y)
        InterleaveRow(source, y, reinterpret_cast<Sample*>(static_cast<std::byte*>(pixels) + y * rowBytes));
}

} // namespace

void CTavenirFilter::WriteRect(const CPixmap& pixmap, const CRect& rect, int32_t planeCount)
{
    if (pixmap.GetBitsPerSample() != GetBitsPerSample())
        throw std::invalid_argument("a pixmap must have the depth of the document that it is written to");

    FilterRecord& record = *mCall.record;
    if (const CRect area = rect.Intersection(CRect::FromSize(GetGeometry().imageSize)); !area.IsEmpty()) {
        const CPixWindow window(pixmap, area, {0, planeCount < 1 ? PlaneRange::kThroughLast : planeCount});
        ClearRequestRects();
        record.outLastPlane = static_cast<int16_t>(window.GetAccess().GetPlaneCount() - 1);
        SetOutRect(area);
        AdvanceState();

        const auto interleave = GetBitsPerSample() == 16 ? Interleave<uint16_t> : Interleave<uint8_t>;
        if (record.outData)
            interleave(window.GetAccess(), record.outData, record.outRowBytes);
    }
    ClearRequestRects();
    AdvanceState();
}

void CTavenirFilter::ClearRequestRects()
{
    FilterRecord& record = *mCall.record;
    record.inRect = record.outRect = record.maskRect = {};
    record.inFirstPlane = record.inLastPlane = record.outFirstPlane = record.outLastPlane = 0;
    if (Coordinates32* large = record.coordinates32)
        large->inRect = large->outRect = large->maskRect = {};
}

void CTavenirFilter::SetOutRect(const CRect& rect)
{
    if (Uses32BitCoordinates())
        mCall.record->coordinates32->outRect = ToHost(rect);
    else
        mCall.record->outRect = ToHost<int16_t>(rect);
}

void CTavenirFilter::AdvanceState()
{
    if (!HasAdvanceState())
        throw CTavenirError(kBadParameter);

    const Error error = GetAdvanceStateProc()();
    if (error == kUserCancelled || error == kStopped)
        throw CAbort();
    CSystemError::ThrowIfError(static_cast<uint32_t>(error));
}

} // namespace Orvalo
