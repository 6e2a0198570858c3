// Mouse cursors. An id stands for one of the system's cursors, or else for the module's cursor resource of that number.
#pragma once

#include "runtime/Win32.h"

#include <cstdint>

namespace Orvalo {

enum CursorId : int32_t {
    kCursor_Arrow = 25000,
    kCursor_IBeam = 25002,
    kCursor_Cross = 25004,
    kCursor_OpenHand = 25005,
    kCursor_ClosedHand = 25006,
    kCursor_ZoomIn = 25008,
    kCursor_ZoomOut = 25009,
    kCursor_ZoomLimit = 25010,
    kCursor_Wait = 25012,
    kCursor_AppStarting = 25013,
    kCursor_No = 25014,
    kCursor_UpArrow = 25015,
    kCursor_SizeAll = 25016,
    kCursor_SizeNS = 25017,
    kCursor_SizeWE = 25018,
    kCursor_SizeNWSE = 25019,
    kCursor_SizeNESW = 25020,
    kCursor_SizeLeftRight = 25021,
    kCursor_SizeUpDown = 25022,
    kCursor_ContextMenu = 25046,
    kCursor_PointingHand = 25066,
};

class CCursor {
public:
    virtual ~CCursor() = default;

    virtual void Set() const = 0;
    // Marks the start of a long operation, which then calls Set now and again.
    virtual void Restart() const {}
};

class CSystemCursor : public CCursor {
public:
    // Raises a CSystemError when the module has no such cursor.
    explicit CSystemCursor(int32_t id);

    int32_t GetId() const { return mId; }
    HCURSOR GetHandle() const { return mHandle; }
    void Set() const override { ::SetCursor(mHandle); }

private:
    int32_t mId;
    HCURSOR mHandle; // Loaded cursors are shared, and belong to the system.
};

class CWaitCursor : public CCursor {
public:
    void Set() const override;
    void Restart() const override { Set(); }
};

// The one object for a cursor, loaded on first use.
template <CursorId Id>
const CSystemCursor& GetSharedCursor()
{
    static const CSystemCursor cursor(Id);
    return cursor;
}

inline constexpr auto& GetArrowCursor = GetSharedCursor<kCursor_Arrow>;
inline constexpr auto& GetIBeamCursor = GetSharedCursor<kCursor_IBeam>;
inline constexpr auto& GetCrossCursor = GetSharedCursor<kCursor_Cross>;
inline constexpr auto& GetOpenHandCursor = GetSharedCursor<kCursor_OpenHand>;
inline constexpr auto& GetClosedHandCursor = GetSharedCursor<kCursor_ClosedHand>;
inline constexpr auto& GetZoomInCursor = GetSharedCursor<kCursor_ZoomIn>;
inline constexpr auto& GetZoomOutCursor = GetSharedCursor<kCursor_ZoomOut>;
inline constexpr auto& GetZoomLimitCursor = GetSharedCursor<kCursor_ZoomLimit>;
inline constexpr auto& GetHourglassCursor = GetSharedCursor<kCursor_Wait>;
inline constexpr auto& GetSizeDiagonalCursor = GetSharedCursor<kCursor_SizeNWSE>;
inline constexpr auto& GetSizeLeftRightCursor = GetSharedCursor<kCursor_SizeLeftRight>;
inline constexpr auto& GetSizeUpDownCursor = GetSharedCursor<kCursor_SizeUpDown>;
inline constexpr auto& GetContextMenuCursor = GetSharedCursor<kCursor_ContextMenu>;
inline constexpr auto& GetPointingHandCursor = GetSharedCursor<kCursor_PointingHand>;

const CWaitCursor& GetWaitCursor();

} // namespace Orvalo
