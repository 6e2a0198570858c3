// Changing the settings: what each control's value messages write, and how much of the preview that makes stale. A
// dragged slider changes the settings on every message that it sends.
#include "controls/fields/EditNumber.h"
#include "controls/sliders/AngleSlider.h"
#include "correction/pipeline/ImageHub.h"
#include "correction/pipeline/Preview.h"
#include "correction/pipeline/Result.h"
#include "dialog/Bindings.h"
#include "dialog/Dialog.h"
#include "dialog/DialogIds.h"
#include "dialog/profiles/ProfilePanel.h"
#include "layout/options/ControlOptions.h"
#include "runtime/Rounding.h"

using namespace Orvalo;

namespace Project {
namespace {

// Null for a message that is not a button's.
std::optional<bool> IsSwitchedOn(const CValueMessage& message)
{
    // Only kOn counts as on; another button value gives false, which callers must keep apart from
    // the empty result.
    const auto* button = message.As<EButtonValue>();
    return button ? std::optional(button->GetNewValue() == kOn) : std::nullopt;
}

} // namespace

// The first matching branch takes the message. The profile panel is asked before the dialog's own
// bindings, so what it handles never reaches them. A handler returns false when the message
// carries another type of value than its control sends, and the message then goes on to the base
// class.
bool PDialog::DoValue(const CValueMessage& message)
{
    const CObjID id = message.GetCode();
    bool handled = false;
    if (id == DialogIds::kPreviewSwitch)
        handled = OnPreviewSwitchChanged(message);
    else if (mProfilePanel->DoValue(message))
        handled = true;
    else if (const SwitchBinding* binding = FindSwitchBinding(id))
        handled = OnSwitchChanged(*binding, message);
    else if (id == DialogIds::kRotationDial || id == DialogIds::kRotationField)
        handled = OnRotationChanged(message);
    else if (id == DialogIds::kSettingsPopup)
        handled = OnSettingsPopupChanged(message);
    else if (id == DialogIds::kEdgeFillPopup)
        handled = OnEdgeFillChanged(message);
    else if (id == DialogIds::kShowGrid)
        handled = OnShowGridChanged(message);
    else if (const NumberBinding* number = FindNumberBinding(id); number && message.As<CNumber>())
        handled = OnNumberChanged(*number, *message.As<CNumber>());
    return handled || PDialogWindow::DoValue(message);
}

// Callers write the settings first, so that whatever is worked out again finds the new values.
void PDialog::InvalidateResults()
{
    mHost.GetImageHub().InvalidateResults();
}

void PDialog::RefreshControls()
{
    UpdateAllControls();
    UpdateVisible();
}

// The remembered item and the popup change together, so that they agree. The correction values
// themselves stay as they are.
void PDialog::SwitchToCustom()
{
    mSettingsItem = SettingsItem::kCustom;
    SetSettingsPopupCustom();
}

// For callers that have already written the settings: nothing is stored here.
void PDialog::ShowChangedSettings()
{
    InvalidateResults();
    RefreshControls();
}

// Compares the new number with the old, stores it through the binding, and then lets the binding's
// effect decide what becomes stale.
bool PDialog::OnNumberChanged(const NumberBinding& binding, const CValMsg<CNumber>& message)
{
    // Whole numbers are compared as rounded, so a slider moving from 2.6 to 3.4 stays at 3 and
    // changes nothing, while 2.4 to 2.6 is a step from 2 to 3.
    const bool isWhole = binding.kind == NumberKind::kWhole;
    const double value = isWhole ? RoundHalfAwayFromZero(message.GetNewValue()) : message.GetNewValue();
    const double old = isWhole ? RoundHalfAwayFromZero(message.GetOldValue()) : message.GetOldValue();
    if (value == old) {
        // The results are left alone when the number stays the same, but the OK button is still
        // brought up to date, except for overlay numbers.
        if (binding.effect != NumberEffect::kOverlay)
            UpdateOKButton();
        return true;
    }

    if (binding.switchesToCustom)
        SwitchToCustom();
    PCorrectionSettings& settings = GetSettings();
    // Nothing is written or made stale when the settings already hold the value.
    if (binding.Get(settings) != value) {
        binding.Set(settings, value);
        // The coefficients are derived from the settings, so this must follow Set and precede the
        // invalidation.
        if (binding.id == DialogIds::kDistortion)
            PResult::AmountToCoefficients(settings);
        switch (binding.effect) {
        case NumberEffect::kResults:
            InvalidateResults();
            break;
        case NumberEffect::kResultsAndRefresh:
            InvalidateResults();
            RefreshControls();
            break;
        case NumberEffect::kOverlay:
            // Only the overlay is stale here; the corrected results stay valid.
            mHost.GetImageHub().InvalidateOverlay();
            break;
        }
    }
    if (binding.effect == NumberEffect::kResults)
        UpdateOKButton();
    return true;
}

bool PDialog::OnSwitchChanged(const SwitchBinding& binding, const CValueMessage& message)
{
    const std::optional<bool> on = IsSwitchedOn(message);
    if (!on)
        return false;
    // A reference into the settings, picked by the binding's member pointer: assigning to it
    // changes the settings themselves.
    bool& field = GetSettings().*binding.field;
    if (field != *on) {
        field = *on;
        InvalidateResults();
        RefreshControls();
    }
    return true;
}

// The dial and the field show the same angle, and each follows the other.
bool PDialog::OnRotationChanged(const CValueMessage& message)
{
    const auto* number = message.As<CNumber>();
    if (!number)
        return false;
    const double angle = number->GetNewValue();
    if (angle != number->GetOldValue()) {
        // Only the other control is set, since the sender already shows the angle. If that control
        // is not found, the setting is still written.
        if (message.GetCode() == DialogIds::kRotationDial) {
            if (auto* field = FindDescendant<CEditNumber>(DialogIds::kRotationField))
                field->SetValue(angle);
        } else if (auto* dial = FindDescendant<CAngleSlider>(DialogIds::kRotationDial)) {
            dial->SetValue(angle);
        }
        if (float& rotation = GetSettings().rotationAngle; rotation != angle) {
            rotation = static_cast<float>(angle);
            InvalidateResults();
        }
    }
    UpdateOKButton();
    return true;
}

bool PDialog::OnEdgeFillChanged(const CValueMessage& message)
{
    const auto* choice = message.As<uint32_t>();
    if (!choice)
        return false;
    const uint32_t item = choice->GetNewValue();
    const auto fill = static_cast<FillType>(item);
    // Popup items are numbered as FillType is, so the item is cast directly. One outside
    // kEdgeExtension to kWhite is consumed without touching the settings.
    if (item == choice->GetOldValue() || GetSettings().fillType == fill || fill < FillType::kEdgeExtension ||
        fill > FillType::kWhite)
        return true;
    GetSettings().fillType = fill;
    InvalidateResults();
    return true;
}

bool PDialog::OnPreviewSwitchChanged(const CValueMessage& message)
{
    const std::optional<bool> on = IsSwitchedOn(message);
    if (!on)
        return false;
    SetPreviewSwitch(*on);
    return true;
}

// Shows the corrected image, or the original.
void PDialog::SetPreviewSwitch(bool on)
{
    // The switch lives in the host's dialog flags, not in the correction settings, so flipping it
    // makes only the preview stale and leaves the results alone.
    const Flags<DialogFlag> flags = mHost.GetDialogFlags();
    if (flags.Has(DialogFlag::kPreview) == on)
        return;
    mHost.SetDialogFlags(flags.With(DialogFlag::kPreview, on));
    ShowPreviewSwitch();
    mHost.GetImageHub().GetPreview().InvalidateAll(Recounting::kNow);
}

bool PDialog::OnShowGridChanged(const CValueMessage& message)
{
    const std::optional<bool> on = IsSwitchedOn(message);
    if (!on)
        return false;
    if (GetSettings().gridFlags.Has(GridFlag::kShow) != *on)
        SetShowGrid(*on);
    return true;
}

} // namespace Project
