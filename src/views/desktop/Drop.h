// One moment of a drag and drop, as the views under the pointer see it. A view answers by choosing the effect.
#pragma once

#include "runtime/Win32.h"
#include "runtime/input/InputEvent.h"

#include <wrl/client.h>

namespace Orvalo {

// Marks a tracker as the source of a drag.
class CDrag {
public:
    virtual ~CDrag() = default;
};

enum class DropEffect { kNone, kMove, kCopy, kLink };

class CDrop {
public:
    // The key state holds MK_ bits, and the allowed effects DROPEFFECT_ bits.
    CDrop(IDataObject* data, DWORD keyState, CPoint screenPoint, DWORD allowedEffects);

    // Null unless the drag began in one of our own windows.
    CDrag* GetDragSource() const { return mDragSource; }
    IDataObject* GetData() const { return mData.Get(); }
    // In screen coordinates.
    const InputEvent& GetEvent() const { return mEvent; }
    DWORD GetAllowedEffects() const { return mAllowedEffects; }

    DropEffect GetEffect() const { return mEffect; }
    void SetEffect(DropEffect effect) { mEffect = effect; }
    // The wanted effect, unless the keys ask for another that the source allows. With no wish, the first it allows.
    void ChooseEffect(DropEffect wanted = DropEffect::kNone);
    DWORD GetSystemEffect() const;

private:
    CDrag* mDragSource;
    Microsoft::WRL::ComPtr<IDataObject> mData;
    InputEvent mEvent;
    DWORD mAllowedEffects;
    DropEffect mEffect = DropEffect::kNone;
};

} // namespace Orvalo
