// Mouse input as it travels through views, trackers and tools. Whoever passes an event on moves its point into the
// receiver's coordinates.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Win32.h"
#include "runtime/input/InputState.h"
#include "runtime/messages/ObjID.h"

namespace Orvalo {

struct InputEvent {
    CPoint point{};
    KeyModifiers modifiers{};
    double time = 0;

    // Both give screen coordinates. A message other than the mouse's gives the cursor's position now.
    static InputEvent FromNativeMessage(const MSG& message);
    static InputEvent Now(KeyState state);
};

struct MouseEvent : InputEvent {
    CObjID button{}; // `Ids::kPrimaryButton` and its kin
    CObjID kind{};   // `Ids::kMouseDown` or `Ids::kMouseUp`
};

} // namespace Orvalo
