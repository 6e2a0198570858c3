/*
 * Ties control ids to members of the settings through two constant tables, so that one piece of
 * dialog code can serve many controls. A caller either walks a whole table as a span or looks up
 * one entry by id, and then reaches the setting through the entry's pointer to member. The tables
 * hold no values themselves, so Get and Set need the settings passed in.
 */
#include "dialog/Bindings.h"

#include "dialog/DialogIds.h"

namespace Project {
namespace {

using enum NumberKind;
using enum NumberEffect;
using enum ProfileModel;
using S = PCorrectionSettings;

// In the order in which the dialog shows them.
const NumberBinding kNumbers[] = {
    {.id = DialogIds::kFocusDistance,
     .field = &S::focusDistance,
     .kind = kFractional,
     .effect = kResultsAndRefresh,
     .resetsOnDoubleClick = false},
    {.id = DialogIds::kDistortion, .field = &S::distortAmount, .kind = kFractional, .switchesToCustom = true},
    {.id = DialogIds::kRedCyan,
     .field = &S::aberrationRedCyan,
     .kind = kFractional,
     .switchesToCustom = true,
     .needsColor = true},
    {.id = DialogIds::kGreenMagenta,
     .field = &S::aberrationGreenMagenta,
     .kind = kFractional,
     .switchesToCustom = true,
     .needsColor = true},
    {.id = DialogIds::kBlueYellow,
     .field = &S::aberrationBlueYellow,
     .kind = kFractional,
     .switchesToCustom = true,
     .needsColor = true},
    {.id = DialogIds::kVignetteAmount, .field = &S::vignetteAmount, .kind = kWhole, .switchesToCustom = true},
    {.id = DialogIds::kVignetteMidpoint, .field = &S::vignetteMidpoint, .kind = kWhole, .switchesToCustom = true},
    {.id = DialogIds::kVerticalPerspective, .field = &S::verticalPerspective, .kind = kWhole},
    {.id = DialogIds::kHorizontalPerspective, .field = &S::horizontalPerspective, .kind = kWhole},
    {.id = DialogIds::kScale, .field = &S::imageScale, .kind = kWhole},
    {.id = DialogIds::kGridSize,
     .field = &S::gridSize,
     .kind = kWhole,
     .effect = kOverlay,
     .resetsOnDoubleClick = false},
};

// Entries that name no model keep the default kNone, so those two switches ask nothing of the
// profile.
const SwitchBinding kSwitches[] = {
    {DialogIds::kAutoGeometric, &S::autoGeometric, kGeometric},
    {DialogIds::kAutoChromatic, &S::autoChromatic, kChromatic},
    {DialogIds::kAutoVignette, &S::autoVignette, kVignette},
    {DialogIds::kAutoScale, &S::autoScale},
    {DialogIds::kProfileInterpolation, &S::profileInterpolation},
};

} // namespace

double NumberBinding::Get(const PCorrectionSettings& settings) const
{
    // Both member types widen to double without loss, so callers need not know which one the entry
    // holds.
    return std::visit([&](auto member) { return static_cast<double>(settings.*member); }, field);
}

void NumberBinding::Set(PCorrectionSettings& settings, double value) const
{
    std::visit(
        [&](auto member) {
            using Field = std::remove_reference_t<decltype(settings.*member)>;
            // For an int32_t member the cast drops the fraction, so 2.7 would be stored as 2:
            // rounding has to happen before the call, and the value has to fit the member's type.
            settings.*member = static_cast<Field>(value);
        },
        field);
}

std::span<const NumberBinding> GetNumberBindings()
{
    return kNumbers;
}

std::span<const SwitchBinding> GetSwitchBindings()
{
    return kSwitches;
}

const NumberBinding* FindNumberBinding(Orvalo::CObjID id)
{
    // On a plain array find gives a pointer, which stays valid as long as the program runs,
    // because the table has static storage.
    const auto found = std::ranges::find(kNumbers, id, &NumberBinding::id);
    return found != std::end(kNumbers) ? found : nullptr;
}

const SwitchBinding* FindSwitchBinding(Orvalo::CObjID id)
{
    const auto found = std::ranges::find(kSwitches, id, &SwitchBinding::id);
    return found != std::end(kSwitches) ? found : nullptr;
}

} // namespace Project
