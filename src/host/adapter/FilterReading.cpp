// Reading the document's channels straight into the planes of a pixmap.
#include "host/adapter/HostCalls.h"
#include "host/adapter/TavenirFilter.h"
#include "pixels/PixWindow.h"
#include "pixels/kernels/BorderFill.h"
#include "pixels/kernels/PlaneKernels.h"
#include "runtime/errors/Exception.h"

using namespace Tavenir;

namespace Orvalo {
namespace {

// A 16-bit sample is opaque at kMaxSample16; at other depths all bits are set.
SampleValue FullOpacity(int32_t bitsPerSample)
{
    return bitsPerSample == 16 ? kMaxSample16 : UINT32_MAX;
}

// The edit must be done before the window is marked dirty and closed, as its access belongs to the
// window.
template <typename Edit>
void EditPlanes(CPixmap& pixmap, const CRect& rect, PlaneRange planes, Edit edit)
{
    CPixWindow window(pixmap, rect, planes);
    edit(window.GetAccess());
    window.MarkDirty();
    window.Close();
}

void FillAround(CPixmap& pixmap, const CRect& area, int32_t colorPlanes, OutsideFill fill, PlaneValues values)
{
    // The window spans the whole pixmap, since the border to be filled lies outside the area.
    EditPlanes(pixmap, pixmap.GetBounds(), {0, colorPlanes}, [&](const CPixAccess& colors) {
        if (fill == OutsideFill::kConstant)
            FillBorderConstant(colors, area, values);
        else
            FillBorderReplicate(colors, area);
    });
    if (colorPlanes < pixmap.GetPlaneCount()) {
        // Opacity is never replicated outwards, even when the colours are.
        EditPlanes(pixmap, pixmap.GetBounds(), {colorPlanes, 1},
                   [&](const CPixAccess& opacity) { FillBorderConstant(opacity, area); });
    }
}

// Both must cover the same rectangle, as rows are matched by number. Adding 128, about half the
// divisor, rounds to the nearest value: 0 stays 0, and 255 becomes exactly kMaxSample16.
void WidenTo16Bits(const CPixAccess& narrow, const CPixAccess& wide)
{
    for (int32_t y = 0; y < narrow.GetHeight(); ++y) {
        std::ranges::transform(narrow.GetRow(0, y), wide.GetRow<uint16_t>(0, y).begin(), [](uint8_t sample) {
            return static_cast<uint16_t>((sample * kMaxSample16 + 128) / UINT8_MAX);
        });
    }
}

} // namespace

void CTavenirFilter::ReadImagePlanes(CPixmap& pixmap, ChannelSet set, ChannelSet fallback, OutsideFill outside,
                                     PlaneValues fillValues) const
{
    // Opacity lies directly behind the colour planes.
    const int32_t alphaPlane = GetColorPlaneCount();
    if (set == ChannelSet::kNone || !CanReadChannels()) {
        FillPixmap(pixmap, fillValues, {0, alphaPlane + 1});
        return;
    }

    const ImageChannels channels = GetChannelsForSelector(*GetDocumentInfo(), set);
    const CRect area = GetReadableArea(pixmap, channels.first);
    const bool leavesGap = area != pixmap.GetBounds();
    // Filling from the edges needs pixels to start from, so an empty area takes the other path and
    // is filled as a whole.
    const bool fillsAround = fallback == ChannelSet::kNone && outside != OutsideFill::kPlain && !area.IsEmpty();
    // The fallback is read over the entire pixmap first, and the channels' own area is then
    // written over it. If the channels cover 60 of 100 columns, the fallback shows in the other
    // 40. The inner call gets kNone as its fallback, so this goes one level deep, and a fallback
    // of kNone ends in the plain fill values.
    if (leavesGap && !fillsAround)
        ReadImagePlanes(pixmap, fallback, ChannelSet::kNone, outside, fillValues);
    if (area.IsEmpty())
        return;

    ReadColorPlanes(pixmap, area, set, channels.first);
    if (alphaPlane < pixmap.GetPlaneCount()) {
        if (channels.transparency)
            ReadChannel(pixmap, area, alphaPlane, *channels.transparency);
        else
            FillPixmapRect(pixmap, area, FullOpacity(pixmap.GetBitsPerSample()), {alphaPlane, 1});
    }
    // Has to follow the reading, because replication copies the outermost pixels of the area.
    if (leavesGap && fillsAround)
        FillAround(pixmap, area, alphaPlane, outside, fillValues);
}

void CTavenirFilter::ReadMaskPlane(CPixmap& pixmap, ChannelSet set, ChannelKind kind, uint16_t fillValue) const
{
    const ChannelDescription* channel = CanReadChannels() ? GetChannel(*GetDocumentInfo(), set, kind) : nullptr;
    const CRect area = GetReadableArea(pixmap, channel);
    // The whole plane is filled first, and the channel then overwrites the part that it covers. A
    // missing channel gives an empty area, so the return below also keeps the null pointer from
    // being used.
    if (area != pixmap.GetBounds())
        FillPixmapAll(pixmap, fillValue);
    if (area.IsEmpty())
        return;

    // The selection is read with 8 bits even for a 16-bit pixmap, and widened afterwards.
    if (set == ChannelSet::kSelection && pixmap.GetBitsPerSample() == 16) {
        CMemoryPixmap selection(area, 8, 1);
        ReadChannel(selection, area, 0, *channel);
        EditPlanes(pixmap, area, {0, 1}, [&](const CPixAccess& mask) { WidenTo16Bits(selection.GetAccess(), mask); });
    } else {
        ReadChannel(pixmap, area, 0, *channel);
    }
}

// The part of the pixmap that the channel covers.
CRect CTavenirFilter::GetReadableArea(const CPixmap& pixmap, const ChannelDescription* channel) const
{
    if (!channel)
        return {};
    // Channel bounds are in the host's coordinates, and the floating offset leads back to the
    // pixmap's. With an offset of 100, a channel from 100 to 300 covers 0 to 200 here. ReadChannel
    // adds the offset again when it asks the host.
    return pixmap.GetBounds().Intersection(FromHost(channel->bounds).Offset(-GetFloatingOffset()));
}

void CTavenirFilter::ReadColorPlanes(CPixmap& pixmap, const CRect& area, ChannelSet set,
                                     const ChannelDescription* channel) const
{
    const int32_t planeCount = std::min(GetColorPlaneCount(), pixmap.GetPlaneCount());
    for (int32_t plane = 0; plane < planeCount; ++plane) {
        // When the list ends early, the remaining planes are set to 0.
        if (!channel) {
            FillPixmapRect(pixmap, area, 0, {plane, 1});
            continue;
        }
        ReadChannel(pixmap, area, plane, *channel);
        // In the target layer, hidden channels are skipped and later ones move up. With red
        // switched off in an RGB document, green and blue go into planes 0 and 1, and plane 2
        // becomes 0.
        channel = set == ChannelSet::kTargetLayer ? FirstUsed(channel->next) : channel->next;
    }
}

void CTavenirFilter::ReadChannel(CPixmap& pixmap, const CRect& area, int32_t plane,
                                 const ChannelDescription& channel) const
{
    for (CPixWalker walker(pixmap, area, {plane, 1}); walker.Next();) {
        const CPixAccess& piece = walker.GetAccess();
        // The walker exposes just the requested plane, so it is plane 0 of each piece. The host
        // writes directly into the tile.
        const PixelMemory memory{.data = piece.GetPlane(0),
                                 .rowBits = static_cast<int32_t>(piece.GetRowBits()),
                                 .columnBits = piece.GetBitsPerSample(),
                                 .depth = piece.GetBitsPerSample()};
        // Marked before the read, so that a tile only partly written by a failing read counts as
        // changed too.
        walker.MarkCurrentTileDirty();
        if (!ReadFromPort(channel.port, ToHost(piece.GetRect().Offset(GetFloatingOffset())), memory))
            throw CAbort();
    }
}

bool CTavenirFilter::ReadFromPort(ReadPort port, const Rect32& area, const PixelMemory& memory) const
{
    // When the suite is there its answer is final; the older procedures are not tried after a
    // failure.
    if (const ChannelPortsSuite* suite = GetChannelPortsSuite(); suite && suite->readPixels)
        return suite->readPixels(port, 0, &area, &memory) == 0;

    // Equal source and target rectangles ask for the pixels at their own size.
    const ReadScaling unscaled{area, area};
    Rect32 written{};
    return HostCallSucceeds(GetChannelPortProcs(), &ChannelPortProcs::readPixels, port, &unscaled, &area, &memory,
                            &written);
}

} // namespace Orvalo
