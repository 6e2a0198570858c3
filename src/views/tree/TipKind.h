// What a text that is attached to a view is for: a tooltip, or the help line of the view's window.
#pragma once

#include <cstdint>

namespace Orvalo {

enum class TipKind : uint32_t {
    kTip = 1, // not shown for a disabled view
    kEnabledTip = 2,
    kDisabledTip = 3,
    kHelp = 10, // shown in both states
    kEnabledHelp = 11,
    kDisabledHelp = 12,
};

} // namespace Orvalo
