// The states that text items and menus start with, and how those are brought up to date.
#pragma once

#include "runtime/Flags.h"

#include <cstdint>

namespace Orvalo {

enum MenuOption : uint32_t {
    kMenu_NoOptions = 0,
    kMenu_NoUpdate = 1 << 0,   // the target is not asked
    kMenu_NoDefaults = 1 << 1, // what the target leaves open stays as it is
    kMenu_Enabled = 1 << 2,
    kMenu_Checked = 1 << 3,
    kMenu_DefaultEnabled = 1 << 4,
    kMenu_DefaultChecked = 1 << 5,
    kMenu_LiteralAmpersands = 1 << 6, // "&" is shown, and marks no mnemonic
};
ORVALO_FLAGS(MenuOption)
using MenuOptions = Flags<MenuOption>;

// The part that text items and menus have in common.
class CMenuState {
public:
    bool IsUpdatedFromTarget() const { return !mOptions.Has(kMenu_NoUpdate); }
    bool UsesDefaultState() const { return !mOptions.Has(kMenu_NoDefaults); }
    bool GetDefaultEnabled() const { return mOptions.Has(kMenu_DefaultEnabled); }

    void SetUpdatedFromTarget(bool updated) { mOptions.Set(kMenu_NoUpdate, !updated); }
    void SetUsesDefaultState(bool uses) { mOptions.Set(kMenu_NoDefaults, !uses); }
    void SetDefaultEnabled(bool enabled) { mOptions.Set(kMenu_DefaultEnabled, enabled); }

protected:
    explicit CMenuState(MenuOptions options) : mOptions(options) {}
    ~CMenuState() = default;

    bool HasOption(MenuOption option) const { return mOptions.Has(option); }
    // Answers whether that is a change.
    bool SetOption(MenuOption option, bool on)
    {
        const bool changed = HasOption(option) != on;
        mOptions.Set(option, on);
        return changed;
    }

private:
    MenuOptions mOptions;
};

} // namespace Orvalo
