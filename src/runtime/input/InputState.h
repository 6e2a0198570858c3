// Asks the system about keys, mouse buttons and the cursor.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/input/KeyModifiers.h"

namespace Orvalo {

enum class KeyState {
    kQueue,    // as of the message being handled
    kPhysical, // right now
};

bool IsKeyDown(uint32_t virtualKey, KeyState state = KeyState::kQueue);
KeyModifiers GetKeyModifiers(KeyState state = KeyState::kQueue);

// Primary and secondary follow the user's choice of swapped buttons.
bool IsPrimaryButtonDown(KeyState state);
bool IsSecondaryButtonDown(KeyState state);
bool IsMiddleButtonDown(KeyState state);

// Whether a key or mouse message is in the thread's queue.
bool IsInputWaiting();

// In screen coordinates.
CPoint GetCursorPosition();

} // namespace Orvalo
