/*
 * Works out where a window opens, from a work area and settings that are read from layout
 * attributes or from a versioned stream record. ComputeBounds lets the state choose between
 * remembered rectangles and a default computed from size and position, where negative values are
 * percentages. Lengths and edges are clamped when bounds are computed, not when they are read, so
 * damaged input stays in the fields until then. Write and Read must agree on version, order and
 * length.
 */
#include "views/window/WindowPlacement.h"

#include "layout/AttributeReaders.h"
#include "runtime/Rounding.h"
#include "runtime/io/Stream.h"

#include <algorithm>
#include <string>

namespace Orvalo {
namespace {

constexpr uint32_t kVersion = 1;
// Four bytes for the state, 13 numbers of four from ForEachNumber and two slops of two: 4 + 52 +
// 4. Must change with the fields.
constexpr uint32_t kBodyLength = 60;

// A damaged record may hold any number. Within this range, far beyond any desktop, no sum overflows.
constexpr double kFarthest = 1 << 20;

int32_t ToPixels(double length)
{
    return static_cast<int32_t>(RoundHalfAwayFromZero(std::clamp(length, -kFarthest, kFarthest)));
}

CRect WithinReach(const CRect& r)
{
    return {ToPixels(r.left), ToPixels(r.top), ToPixels(r.right), ToPixels(r.bottom)};
}

int32_t Percentage(int32_t minusPercent, int32_t whole)
{
    return ToPixels(minusPercent / -100.0 * whole);
}

// Negative sizes are percentages of the available length, frame included: -50 of 1000 gives 500.
// Others are content lengths of at least 1, to which the frame is added: 300 with a frame of 16
// gives 316.
int32_t OuterLength(int32_t size, int32_t available, int32_t frame)
{
    return size < 0 ? Percentage(size, available) : std::max(ToPixels(size), 1) + frame;
}

// Negative positions share out the free space: -50 of 684 gives 342, which centres the window, and
// -100 puts it at the far edge.
int32_t Distance(int32_t position, int32_t free)
{
    return position < 0 ? Percentage(position, free) : ToPixels(position);
}

CRect ReadRectAttributes(const UlaLayoutRecord& record, const std::string& prefix)
{
    const auto edge = [&](const char* name) { return ReadIntAttribute(record, prefix + name, 0); };
    return {edge("left"), edge("top"), edge("right"), edge("bottom")};
}

// Calls `visit` for the stored fields of 32 bits after the state, in their order.
template <typename Placement, typename Visit>
void ForEachNumber(Placement& placement, Visit visit)
{
    visit(placement.monitor);
    for (auto* rect : {&placement.lastBounds, &placement.userBounds}) {
        for (auto* edge : {&rect->left, &rect->top, &rect->right, &rect->bottom})
            visit(*edge);
    }
    for (auto* point : {&placement.size, &placement.position}) {
        visit(point->x);
        visit(point->y);
    }
}

} // namespace

WindowPlacement WindowPlacement::FromLayout(const UlaLayoutRecord& record)
{
    const auto read = [&](const char* name, int32_t fallback) { return ReadIntAttribute(record, name, fallback); };
    const WindowPlacement defaults;
    return {
        .state = static_cast<WindowState>(read("window_state", defaults.state)),
        .monitor = read("window_monitor", defaults.monitor),
        .lastBounds = ReadRectAttributes(record, "window_last_"),
        .userBounds = ReadRectAttributes(record, "window_user_"),
        .size = {read("window_size_x", record.width.value_or(0)), read("window_size_y", record.height.value_or(0))},
        .position = {read("window_position_x", 0), read("window_position_y", 0)},
        .slopX = static_cast<uint16_t>(read("window_slop_x", defaults.slopX)),
        .slopY = static_cast<uint16_t>(read("window_slop_y", defaults.slopY)),
    };
}

// Zero counts as unset, for each axis on its own.
void WindowPlacement::SetDefaultSize(CPoint defaultSize)
{
    size = {size.x ? size.x : defaultSize.x, size.y ? size.y : defaultSize.y};
}

void WindowPlacement::SetStateAndRects(WindowState newState, const CRect& last, const CRect& user)
{
    state = newState;
    lastBounds = last;
    userBounds = user;
}

CRect WindowPlacement::ComputeDefaultBounds(const CRect& workArea, const CInsets& frame) const
{
    const CRect area = workArea.Inset(slopX, slopY);
    const CPoint outerSize{OuterLength(size.x, area.Width(), frame.Total().x),
                           OuterLength(size.y, area.Height(), frame.Total().y)};
    const CPoint free = area.Size() - outerSize;
    const CPoint offset{Distance(position.x, free.x), Distance(position.y, free.y)};
    // The outer rectangle is placed first, then the frame is taken off, so the result bounds the
    // content.
    return CRect::At(area.TopLeft() + offset, outerSize).Inset(frame);
}

CRect WindowPlacement::ComputeBounds(const CRect& workArea, const CInsets& frame) const
{
    if (state == kWinState_Default)
        return ComputeDefaultBounds(workArea, frame);
    return WithinReach(state == kWinState_FullScreen ? userBounds : lastBounds);
}

void WindowPlacement::Read(CStream& stream)
{
    const uint32_t version = stream.GetUInt32();
    const uint32_t length = stream.GetUInt32();
    // Filled apart from the object itself, so that an unknown version leaves the defaults rather
    // than old values.
    WindowPlacement read;
    if (version == kVersion) {
        read.state = static_cast<WindowState>(stream.GetInt32());
        ForEachNumber(read, [&](int32_t& number) { stream.ReadInt32(number); });
        stream.ReadUInt16(read.slopX).ReadUInt16(read.slopY);
    } else {
        // Moves past the unknown body, so that whatever follows in the stream is read from the
        // right place.
        stream.SkipRead(length);
    }
    *this = read;
}

void WindowPlacement::Write(CStream& stream) const
{
    stream.WriteUInt32(kVersion).WriteUInt32(kBodyLength).WriteInt32(state);
    ForEachNumber(*this, [&](int32_t number) { stream.WriteInt32(number); });
    stream.WriteUInt16(slopX).WriteUInt16(slopY);
}

} // namespace Orvalo
