// The modifier keys that mouse, key and menu events carry.
#pragma once

#include <cstdint>

namespace Orvalo {

class KeyModifiers {
public:
    // Combined with |. `kCommand` is the platform's key for shortcuts: read from the keyboard, it equals `kControl`.
    static const KeyModifiers kControl, kAlt, kCommand, kShift, kCapsLock, kSpace, kPageScroll;

    constexpr KeyModifiers() = default;
    constexpr explicit KeyModifiers(uint32_t bits) : mBits(bits) {}

    constexpr uint32_t Bits() const { return mBits; }
    constexpr KeyModifiers operator|(KeyModifiers other) const { return KeyModifiers(mBits | other.mBits); }
    constexpr bool operator==(const KeyModifiers&) const = default;

    constexpr bool HasControl() const { return mBits & kControlBit; }
    constexpr bool HasAlt() const { return mBits & kAltBit; }
    constexpr bool HasCommand() const { return mBits & kCommandBit; }
    constexpr bool HasShift() const { return mBits & kShiftBit; }
    constexpr bool HasCapsLock() const { return mBits & kCapsLockBit; }
    constexpr bool HasSpace() const { return mBits & kSpaceBit; }
    // A wheel event that scrolls by pages.
    constexpr bool HasPageScroll() const { return mBits & kPageScrollBit; }

    constexpr void SetControl(bool on) { Set(kControlBit, on); }
    constexpr void SetAlt(bool on) { Set(kAltBit, on); }
    constexpr void SetCommand(bool on) { Set(kCommandBit, on); }
    constexpr void SetShift(bool on) { Set(kShiftBit, on); }
    constexpr void SetCapsLock(bool on) { Set(kCapsLockBit, on); }
    constexpr void SetSpace(bool on) { Set(kSpaceBit, on); }
    constexpr void SetPageScroll(bool on) { Set(kPageScrollBit, on); }

    // Only these three tell one shortcut from another.
    constexpr bool MatchAltCommandShift(KeyModifiers other) const
    {
        return HasAlt() == other.HasAlt() && HasCommand() == other.HasCommand() && HasShift() == other.HasShift();
    }

private:
    enum Bit : uint32_t {
        kControlBit = 1 << 0,
        kAltBit = 1 << 1,
        kCommandBit = 1 << 2,
        kShiftBit = 1 << 3,
        kCapsLockBit = 1 << 4,
        kSpaceBit = 1 << 5,
        kPageScrollBit = 1 << 6,
    };

    constexpr void Set(Bit bit, bool on) { mBits = on ? mBits | bit : mBits & ~bit; }

    uint32_t mBits = 0;
};

inline constexpr KeyModifiers KeyModifiers::kControl{kControlBit};
inline constexpr KeyModifiers KeyModifiers::kAlt{kAltBit};
inline constexpr KeyModifiers KeyModifiers::kCommand{kCommandBit};
inline constexpr KeyModifiers KeyModifiers::kShift{kShiftBit};
inline constexpr KeyModifiers KeyModifiers::kCapsLock{kCapsLockBit};
inline constexpr KeyModifiers KeyModifiers::kSpace{kSpaceBit};
inline constexpr KeyModifiers KeyModifiers::kPageScroll{kPageScrollBit};

} // namespace Orvalo
