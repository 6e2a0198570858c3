// Handing pixels back: the host is asked for room, the room is filled, and the host is told to take it.
#include "host/adapter/HostCalls.h"
#include "host/adapter/TavenirFilter.h"
#include "pixels/PixWindow.h"
#include "runtime/errors/TavenirError.h"

using namespace Tavenir;

namespace Orvalo {
namespace {

// One pass along the row, writing each pixel whole, rather than one pass for each plane with gaps between its samples.
template <typename Sample, int PlaneCount>
void InterleaveRow(const CPixAccess& source, int32_t y, Sample* pixels)
{
    std::array<const Sample*, PlaneCount> rows;
    for (int plane = 0; plane < PlaneCount; ++plane)
        rows[plane] = source.GetRow<Sample>(plane, y).data();
    // A byte written could be any of the source's fields, so the loop must not read them.
    const int32_t width = source.GetWidth();
    for (int32_t x = 0; x < width; ++x) {
#pragma GCC unroll 4
        for (int plane = 0; plane < PlaneCount; ++plane)
            *pixels++ = rows[plane][x];
    }
}

// A document has one or three colour planes, and perhaps a transparency.
template <typename Sample>
void Interleave(const CPixAccess& source, void* pixels, ptrdiff_t rowBytes)
{
    using Row = void (*)(const CPixAccess&, int32_t, Sample*);
    constexpr std::array<Row, 4> kRows = {InterleaveRow<Sample, 1>, InterleaveRow<Sample, 2>, InterleaveRow<Sample, 3>,
                                          InterleaveRow<Sample, 4>};
    const Row interleaveRow = kRows.at(source.GetPlaneCount() - 1);
    for (int32_t y = 0; y < source.GetHeight(); ++y)
        interleaveRow(source, y, reinterpret_cast<Sample*>(static_cast<std::byte*>(pixels) + y * rowBytes));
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
    if (error != kNoError)
        throw CTavenirError(error);
}

} // namespace Orvalo
