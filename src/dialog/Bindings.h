// Which control stands for which setting: the one table of the dialog's sliders, fields and switches. The dialog shows
// and changes each through its entry; the controls that do more than that have handlers of their own.
#pragma once

#include "correction/CorrectionSettings.h"

#include <span>
#include <variant>

namespace Project {

enum class NumberKind {
    kFractional, // stored as it comes
    kWhole,      // rounded half away from zero, and changed only when that changes
};

// What a changed number leaves to do.
enum class NumberEffect {
    kResults,           // the correction changes
    kResultsAndRefresh, // and with it what the other controls offer
    kOverlay,           // only the grid changes
};

struct NumberBinding {
    Orvalo::CObjID id;
    std::variant<float PCorrectionSettings::*, int32_t PCorrectionSettings::*> field;
    NumberKind kind;
    NumberEffect effect = NumberEffect::kResults;
    bool switchesToCustom = false; // the value departs from a stored correction
    bool needsColor = false;       // greys have no colour fringes
    bool resetsOnDoubleClick = true;

    double Get(const PCorrectionSettings& settings) const;
    void Set(PCorrectionSettings& settings, double value) const;
};

// Which of the profile's models an automatic correction needs, if any.
enum class ProfileModel { kNone, kGeometric, kChromatic, kVignette };

struct SwitchBinding {
    Orvalo::CObjID id;
    bool PCorrectionSettings::*field;
    ProfileModel model = ProfileModel::kNone;
};

std::span<const NumberBinding> GetNumberBindings();
std::span<const SwitchBinding> GetSwitchBindings();
const NumberBinding* FindNumberBinding(Orvalo::CObjID id);
const SwitchBinding* FindSwitchBinding(Orvalo::CObjID id);

} // namespace Project
