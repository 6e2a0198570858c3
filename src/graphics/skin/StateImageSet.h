// The six looks of one part of a control. They are resources of one name under six types, and a look that the module
// does not carry is derived from the others.
#pragma once

#include "graphics/skin/ImageRef.h"

#include <array>

namespace Orvalo {

enum class SkinState : uint32_t { kNormal, kPressed, kRollover, kInactive, kDisabled, kDisabledInactive };

constexpr SkinState GetButtonVisualState(bool enabled, bool windowActive, bool pressed, bool rollover)
{
    if (!enabled)
        return windowActive ? SkinState::kDisabled : SkinState::kDisabledInactive;
    if (!windowActive)
        return SkinState::kInactive;
    if (pressed)
        return SkinState::kPressed;
    return rollover ? SkinState::kRollover : SkinState::kNormal;
}

class CStateImageSet {
public:
    CStateImageSet() = default;
    explicit CStateImageSet(const CString& name) { LoadByName(name); }

    void LoadById(uint16_t id);
    void LoadByName(const CString& name);
    void Clear() { mLooks = {}; }

    CImageRef GetImageAt(SkinState state) const;
    CImageRef GetImageFor(bool enabled, bool windowActive, bool pressed, bool rollover) const
    {
        return GetImageAt(GetButtonVisualState(enabled, windowActive, pressed, rollover));
    }
    CImageRef GetNormalImage() const { return GetImageAt(SkinState::kNormal); }
    CImageRef GetDisabledImage() const { return GetImageAt(SkinState::kDisabled); }

    // Of the normal look.
    bool IsEmpty() const { return GetNormalImage().IsEmpty(); }
    CPoint GetSize() const { return GetNormalImage().GetSize(); }
    int32_t GetWidth() const { return GetSize().x; }
    int32_t GetHeight() const { return GetSize().y; }

private:
    std::array<CImageRef, 6> mLooks;
};

} // namespace Orvalo
