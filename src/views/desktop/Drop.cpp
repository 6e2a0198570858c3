#include "views/desktop/Drop.h"

#include "runtime/Clock.h"
#include "views/tracking/Tracker.h"

namespace Orvalo {
namespace {

KeyModifiers ModifiersOf(DWORD keyState)
{
    KeyModifiers modifiers;
    modifiers.SetControl(keyState & MK_CONTROL);
    modifiers.SetCommand(keyState & MK_CONTROL);
    modifiers.SetAlt(keyState & MK_ALT);
    modifiers.SetShift(keyState & MK_SHIFT);
    return modifiers;
}

} // namespace

CDrop::CDrop(IDataObject* data, DWORD keyState, CPoint screenPoint, DWORD allowedEffects)
    : mDragSource(dynamic_cast<CDrag*>(CTracker::GetCurrent())),
      mData(data),
      mEvent{screenPoint, ModifiersOf(keyState), GetTickSeconds()},
      mAllowedEffects(allowedEffects)
{
}

void CDrop::ChooseEffect(DropEffect wanted)
{
    const auto offer = [&](DropEffect effect, DWORD systemEffect, bool isAskedFor) {
        if ((mAllowedEffects & systemEffect) && (isAskedFor || mEffect == DropEffect::kNone))
            mEffect = effect;
    };
    const bool shift = mEvent.modifiers.HasShift();
    const bool control = mEvent.modifiers.HasControl();

    mEffect = wanted;
    offer(DropEffect::kMove, DROPEFFECT_MOVE, shift);
    offer(DropEffect::kCopy, DROPEFFECT_COPY, control);
    offer(DropEffect::kLink, DROPEFFECT_LINK, control && shift);
}

DWORD CDrop::GetSystemEffect() const
{
    constexpr DWORD kSystemEffects[] = {DROPEFFECT_NONE, DROPEFFECT_MOVE, DROPEFFECT_COPY, DROPEFFECT_LINK};
    return kSystemEffects[static_cast<size_t>(mEffect)];
}

} // namespace Orvalo
