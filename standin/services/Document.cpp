/*
 * Lends one picture to a filter through the shared FilterRecord and takes the filtered pixels
 * back. The constructor fills the record with pointers to members of this object, so they hold
 * only while it lives at the same address. Reads are answered at once from the per-plane copies.
 * Writes take two steps: AdvanceState opens a tile for the area the record asks for, and the next
 * AdvanceState copies that tile into the picture before it opens another. The last tile therefore
 * needs one more AdvanceState, with an empty area, to arrive.
 */
#include "standin/services/Document.h"

#include <algorithm>
#include <cstring>

namespace StandIn {

using namespace Tavenir;

namespace {

constexpr int32_t kResolution = 72 << 16;
constexpr size_t kTileRowAlignment = 16;

Point32 SizeOf(const Rect32& rect)
{
    return {.v = rect.bottom - rect.top, .h = rect.right - rect.left};
}

bool IsEmpty(const Rect32& rect)
{
    return rect.bottom <= rect.top || rect.right <= rect.left;
}

bool Contains(const Rect32& outer, const Rect32& inner)
{
    return outer.top <= inner.top && outer.left <= inner.left && inner.bottom <= outer.bottom &&
           inner.right <= outer.right;
}

// Cuts large values down for the record's 16-bit fields: 40000 becomes 32767. The exact values
// stay in mCoordinates.
Point16 Narrow(Point32 point)
{
    return {static_cast<int16_t>(std::min(point.v, INT16_MAX)), static_cast<int16_t>(std::min(point.h, INT16_MAX))};
}

// Copies `count` items of `size` bytes, which lie `toStep` and `fromStep` bytes apart.
void CopyRow(uint8_t* to, size_t toStep, const uint8_t* from, size_t fromStep, size_t size, size_t count)
{
    // Without gaps on either side the row is one run of bytes, so a single copy does.
    if (toStep == size && fromStep == size) {
        std::memcpy(to, from, size * count);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        std::memcpy(to + i * toStep, from + i * fromStep, size);
}

} // namespace

Document::Document(FilterRecord& record, Picture picture, const RunOptions& options)
    : mRecord(record), mPicture(std::move(picture)), mFiltered(options.floatingSelection.value_or(mPicture.Bounds()))
{
    const Rect32 layerBounds = options.layerBounds.value_or(mPicture.Bounds());
    // Read and OpenRequest check areas only against the layer and the filtered part, so this is
    // what keeps both inside the picture's pixels.
    if (!Contains(mPicture.Bounds(), mFiltered) || !Contains(mPicture.Bounds(), layerBounds))
        throw std::invalid_argument("the selection and the layer must lie within the picture");
    DescribeChannels(layerBounds);
    DescribeGeometry(options.floatingSelection.has_value());
    DescribeFormat(options.floatingSelection.has_value());

    // Static, because the record keeps the address after the constructor has returned.
    static constexpr ChannelPortProcs kPortProcs = {
        .version = 1, .count = 2, .readPixels = Serve<&Document::ReadScaled>()};
    record.channelPortProcs = &kPortProcs;
    record.advanceState = Serve<&Document::AdvanceState>();
}

const ChannelPortsSuite& Document::Suite()
{
    static constexpr ChannelPortsSuite kSuite = {.readPixels = Serve<&Document::Read>()};
    return kSuite;
}

void Document::DescribeChannels(const Rect32& layerBounds)
{
    const PixelFormat& format = mPicture.Format();
    // The vector gets its full size first, since the descriptions point at each other and each
    // port is its channel's address; growing it later would leave them all dangling.
    mChannels.resize(format.Planes());
    for (int plane = 0; plane < format.Planes(); ++plane) {
        Channel& channel = mChannels[plane];
        channel.samples = mPicture.ExtractPlane(plane);
        channel.description = {
            .next = plane + 1 < format.colorPlanes ? &mChannels[plane + 1].description : nullptr,
            .port = reinterpret_cast<ReadPort>(&channel),
            .bounds = layerBounds,
            .used = true,
        };
    }

    mLayer.colorChannels = &mChannels.front().description;
    mLayer.transparency = format.hasAlpha ? &mChannels.back().description : nullptr;
    mDescription.version = DocumentDescription::kVersionWithFurtherMask;
    // With a single layer, the target and the merged image are the same channels.
    mDescription.targetColorChannels = mDescription.mergedColorChannels = mLayer.colorChannels;
    mDescription.targetTransparency = mDescription.mergedTransparency = mLayer.transparency;
    mDescription.layers = &mLayer;
    mRecord.document = &mDescription;
}

void Document::DescribeGeometry(bool isFloating)
{
    // The filter's coordinates begin at the corner of the filtered part. A selection from (10, 20)
    // to (110, 220), row first, gives a filterRect from (0, 0) to (100, 200) and a floatingOffset
    // of (10, 20).
    const Point32 size = SizeOf(mFiltered);
    mCoordinates.imageSize = size;
    mCoordinates.filterRect = {.bottom = size.v, .right = size.h};
    mCoordinates.floatingOffset = {mFiltered.top, mFiltered.left};
    mCoordinates.wholeSize = SizeOf(mPicture.Bounds());

    mRecord.coordinates32 = &mCoordinates;
    mRecord.imageSize = Narrow(size);
    mRecord.filterRect = {.bottom = Narrow(size).v, .right = Narrow(size).h};
    mRecord.floatingOffset = Narrow(mCoordinates.floatingOffset);
    mRecord.wholeSize = Narrow(mCoordinates.wholeSize);
    mRecord.isFloating = isFloating;
    mRecord.horizontalResolution = mRecord.verticalResolution = kResolution;
}

void Document::DescribeFormat(bool isFloating)
{
    const PixelFormat& format = mPicture.Format();
    const FilterCase opaqueCase = isFloating ? FilterCase::kFloatingSelection : FilterCase::kFlat;
    mRecord.imageMode = format.Mode();
    // Alpha outweighs floating: a floating selection in a picture with alpha is reported as
    // editable transparency.
    mRecord.filterCase = format.hasAlpha ? FilterCase::kEditableTransparency : opaqueCase;
    mRecord.inTransparencyPlanes = mRecord.outTransparencyPlanes = format.hasAlpha;
    mRecord.autoMask = true;
}

const Document::Channel& Document::ChannelOf(ReadPort port) const
{
    // The port is compared and not followed, so an unknown value is refused before any memory is
    // read through it.
    const auto channel = std::ranges::find(mChannels, port, [](const Channel& each) { return each.description.port; });
    Require(channel != mChannels.end(), "unknown read port");
    return *channel;
}

// The area is in the picture's own coordinates, unlike a written area, which is relative to
// mFiltered.
void Document::Read(ReadPort port, int32_t level, const Rect32* area, const PixelMemory* memory)
{
    MayFail(Call::kReadPixels);
    const Channel& channel = ChannelOf(port);
    const PixelFormat& format = channel.samples.Format();
    Require(level == 0, "reading at a reduced size");
    Require(!IsEmpty(*area) && Contains(channel.description.bounds, *area), "reading outside a channel");
    // Samples are copied without conversion, so the depths must be equal, and a narrower column
    // step would make neighbours overlap.
    Require(memory->depth == format.bits && memory->columnBits >= format.bits, "reading at another depth");

    // The layout comes in bits. With 8-bit samples, a bitOffset of 8 and columnBits of 24 fill the
    // second byte of every three, which is one plane of an interleaved buffer.
    auto* row = static_cast<uint8_t*>(memory->data) + memory->bitOffset / 8;
    for (int32_t y = area->top; y < area->bottom; ++y) {
        CopyRow(row, memory->columnBits / 8, channel.samples.Pixel(area->left, y), format.SampleBytes(),
                format.SampleBytes(), SizeOf(*area).h);
        row += memory->rowBits / 8;
    }
}

void Document::ReadScaled(ReadPort port, const ReadScaling* scaling, const Rect32* area, const PixelMemory* memory,
                          Rect32* written)
{
    Require(scaling->source == scaling->destination, "reading at another size");
    // Read does the counting for MayFail, so this call counts once, and `written` is set only if
    // the read succeeds.
    Read(port, 0, area, memory);
    *written = *area;
}

void Document::AdvanceState()
{
    // The request is closed before MayFail can throw, so a call made to fail drops the finished
    // tile and leaves neither an open request nor a pointer to its data.
    const std::optional<Request> finished = std::exchange(mRequest, std::nullopt);
    mRecord.outData = nullptr;
    MayFail(Call::kAdvanceState);
    // Must come before OpenRequest, which reuses mTile.
    if (finished)
        Commit(*finished);
    if (const Rect32 area = RequestedArea(); !IsEmpty(area))
        OpenRequest(area);
}

Rect32 Document::RequestedArea() const
{
    // The 32-bit rectangle counts only while the record still points to the coordinates and inUse
    // is set; otherwise the 16-bit one is widened.
    if (mRecord.coordinates32 && mCoordinates.inUse)
        return mCoordinates.outRect;
    const Rect16 area = mRecord.outRect;
    return {area.top, area.left, area.bottom, area.right};
}

void Document::OpenRequest(const Rect32& area)
{
    const PixelFormat& format = mPicture.Format();
    const int first = mRecord.outFirstPlane;
    const int last = mRecord.outLastPlane;
    Require(Contains(mCoordinates.filterRect, area), "writing outside the picture");
    Require(0 <= first && first <= last && last < format.colorPlanes + mRecord.outTransparencyPlanes,
            "writing a plane that is not there to be written");

    // Both plane numbers are inclusive: planes 0 to 2 at 16 bits make 6 bytes a pixel.
    const size_t pixelBytes = (last - first + 1) * format.SampleBytes();
    // Goes to the next multiple of 16 above the pixels' own length, even from an exact multiple:
    // 600 bytes become 608, and 48 become 64. The filter has to step by outRowBytes.
    const size_t rowBytes = (SizeOf(area).h * pixelBytes / kTileRowAlignment + 1) * kTileRowAlignment;
    // The tile is not loaded from the picture, and Commit copies all of it, so the filter must
    // write every pixel of the area.
    mTile.resize(rowBytes * SizeOf(area).v);
    // Kept apart from the record, whose fields may already describe the next area when this one is
    // committed.
    mRequest = {area, first, pixelBytes, rowBytes};
    mRecord.outData = mTile.data();
    mRecord.outRowBytes = rowBytes;
}

void Document::Commit(const Request& request)
{
    const PixelFormat& format = mPicture.Format();
    const Point32 size = SizeOf(request.area);
    for (int32_t row = 0; row < size.v; ++row) {
        uint8_t* pixel = mPicture.Pixel(mFiltered.left + request.area.left, mFiltered.top + request.area.top + row);
        // Planes outside the request keep their bytes: with four 8-bit planes and only plane 1
        // requested, one byte in four changes.
        CopyRow(pixel + request.firstPlane * format.SampleBytes(), format.PixelBytes(), &mTile[row * request.rowBytes],
                request.pixelBytes, request.pixelBytes, size.h);
    }
    mWrittenTiles.push_back(request.area);
}

} // namespace StandIn
