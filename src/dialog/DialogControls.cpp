// Showing the settings: one setter for each control, and the refresh of them all. None of them sends a message.
#include "controls/choice/RadioPopup.h"
#include "controls/fields/EditNumber.h"
#include "controls/fields/FieldWithSlider.h"
#include "controls/labels/StaticText.h"
#include "controls/native/MarkButtons.h"
#include "controls/native/PushButton.h"
#include "controls/sliders/AngleSlider.h"
#include "controls/zoom/ZoomPanel.h"
#include "controls/zoom/ZoomProgressCombo.h"
#include "correction/pipeline/ImageHub.h"
#include "dialog/Bindings.h"
#include "dialog/Dialog.h"
#include "dialog/DialogIds.h"
#include "dialog/ShotLabel.h"
#include "dialog/preview/ColorPane.h"
#include "dialog/preview/PreviewPane.h"
#include "dialog/profiles/ProfilePanel.h"
#include "runtime/text/NumberText.h"

#include <limits>

using namespace Orvalo;

namespace Project {
namespace {

// The order is part of the meaning: ShowEdgeFill uses the numeric value of the fill type as the
// position in the popup, so these items have to follow the order of that enumeration.
constexpr const char* kEdgeFillItems[] = {
    "$$$/Aplanis/Dialog/FillType/Popup/EdgeExtension=Edge Extension",
    "$$$/Aplanis/Dialog/FillType/Popup/Transparency=Transparency",
    "$$$/Aplanis/Dialog/FillType/Popup/BlackColor=Black Color",
    "$$$/Aplanis/Dialog/FillType/Popup/WhiteColor=White Color",
};

bool IsColorImage(PDialogHost& host)
{
    return host.GetImageHub().GetPixelFormat().IsColor();
}

} // namespace

// Brings the whole dialog in line with the settings, for use after they have been replaced as a
// whole, as by Reset or LoadSettings. Controls that the layout lacks are passed over, because each
// setter looks up its own control and returns if there is none.
void PDialog::UpdateAllControls()
{
    UpdateOKButton();
    SetSettingsPopupCustom();
    mProfilePanel->UpdateControls();
    RebuildProfileMenu();
    // The menu is optional here: while there is none, there are no check marks to update.
    if (mSearchFlyoutMenu)
        mSearchFlyoutMenu->UpdateCheckMarks(GetSettings());
    for (const SwitchBinding& binding : GetSwitchBindings())
        ShowSwitch(binding);
    UpdateNumberControls();
    ShowEdgeFill();
    UpdateZoomCombo();
    if (CPane* flyout = FindDescendantById(DialogIds::kProfileFlyout))
        flyout->Enable();
    ShowPreviewSwitch();
    // Passes the stored flag back to its own setter. The setting stays as it is, but the check box
    // and the grid's controls follow it and the overlay is invalidated.
    SetShowGrid(GetSettings().gridFlags.Has(GridFlag::kShow));
    ShowGridColor();
}

// The part of the refresh that concerns numbers, usable without the rest. It includes the OK
// button, because whether the settings are active can change with a number.
void PDialog::UpdateNumberControls()
{
    UpdateOKButton();
    for (const NumberBinding& binding : GetNumberBindings())
        ShowNumber(binding);
    ShowRotation();
}

void PDialog::UpdateOKButton()
{
    if (CPane* button = FindDescendant<CPushButton>(DialogIds::kOKButton))
        button->SetEnabled(GetSettings().IsActive());
}

void PDialog::ShowNumber(const NumberBinding& binding)
{
    // The lookup goes by type as well as id, so a view of another type under this id counts as
    // absent.
    auto* control = FindDescendant<CFieldWithSlider>(binding.id);
    if (!control)
        return;
    const double value = binding.Get(GetSettings());
    if (!binding.needsColor)
        return control->SetValue(value);
    // A control is enabled before it takes its value, and disabled after, so that it never shows a value it refuses.
    const bool enabled = IsColorImage(mHost);
    if (enabled)
        control->Enable();
    control->SetValue(value);
    if (!enabled)
        control->Disable();
}

bool PDialog::CanCorrectAutomatically(const SwitchBinding& binding) const
{
    const TCameraProfile& profile = GetSettings().profile;
    // A switch that depends on no part of a profile, so neither the image nor the profile can rule
    // it out.
    if (binding.model == ProfileModel::kNone)
        return true;
    // Without colour channels there is nothing for a chromatic correction to align, whatever the
    // profile holds.
    if (binding.model == ProfileModel::kChromatic && !IsColorImage(mHost))
        return false;
    // The last branch stands for the vignette model. A new kind of ProfileModel would end up there
    // too unless it gets a test of its own.
    const bool hasModel = binding.model == ProfileModel::kGeometric   ? profile.HasGeometricCorrection()
                          : binding.model == ProfileModel::kChromatic ? profile.HasChromaticModels()
                                                                      : profile.HasVignetteModel();
    // A focal length of 0 counts as unknown. The comparison is with a tiny positive number, about
    // 0.0000001, rather than with 0 itself.
    const bool knowsFocalLength =
        PMetaData::GetInstance().GetCamera().GetFocalLengthInImageUnits() > std::numeric_limits<float>::epsilon();
    // The profile must be valid and hold the model in any case. With a focal length of 50 that is
    // enough; with 0 the profile must also report itself usable.
    return profile.IsValid() && hasModel && (knowsFocalLength || profile.IsUsable());
}

void PDialog::ShowSwitch(const SwitchBinding& binding)
{
    auto* button = FindDescendant<CCheckButton>(binding.id);
    if (!button)
        return;
    // The mark shows the stored wish even when the switch is disabled just below, so the setting
    // is not lost while the present profile cannot serve it.
    button->SetOn(GetSettings().*binding.field);
    // Switches without a model keep whatever enabled state they have.
    if (binding.model != ProfileModel::kNone)
        button->SetEnabled(CanCorrectAutomatically(binding));
}

// The dial and the field show the same angle, and each is redrawn at once so that the two stay
// together on the screen. Either may be missing from the layout.
void PDialog::ShowRotation()
{
    const double rotation = GetSettings().rotationAngle;
    if (auto* dial = FindDescendant<CAngleSlider>(DialogIds::kRotationDial)) {
        dial->SetValue(rotation);
        dial->DrawVisibleNow();
    }
    if (auto* field = FindDescendant<CEditNumber>(DialogIds::kRotationField)) {
        field->SetValue(rotation);
        field->DrawVisibleNow();
    }
}

void PDialog::FillEdgeFillPopup()
{
    auto* popup = FindDescendant<CRadioPopup>(DialogIds::kEdgeFillPopup);
    if (!popup)
        return;
    // The old items go first, so that filling the popup again does not double them. The selection
    // is refreshed once, after the last item; which item is selected is up to ShowEdgeFill.
    popup->RemoveAllItems(false);
    for (const char* item : kEdgeFillItems)
        popup->AppendTextItem(item, false);
    popup->RefreshSelection();
}

void PDialog::ShowEdgeFill()
{
    if (auto* popup = FindDescendant<CRadioPopup>(DialogIds::kEdgeFillPopup))
        popup->SetSelection(static_cast<uint32_t>(GetSettings().fillType));
}

void PDialog::ShowPreviewSwitch()
{
    if (auto* button = FindDescendant<CCheckButton>(DialogIds::kPreviewSwitch))
        button->SetOn(mHost.GetDialogFlags().Has(DialogFlag::kPreview));
}

void PDialog::ShowGridColor()
{
    if (auto* pane = FindDescendant<PColorPane>(DialogIds::kGridColor))
        pane->SetColor(GetSettings().gridColor);
}

// Changes the setting as well as showing it, unlike most setters here. Keys, the grid tool and the
// full refresh all come through it, which keeps the flag, the overlay, the check box and the two
// grid controls in agreement.
void PDialog::SetShowGrid(bool show)
{
    GetSettings().gridFlags.Set(GridFlag::kShow, show);
    mHost.GetImageHub().InvalidateOverlay();
    if (auto* button = FindDescendant<CCheckButton>(DialogIds::kShowGrid))
        button->SetOn(show);
    for (CObjID id : {DialogIds::kGridColor, DialogIds::kGridSize}) {
        if (CPane* control = FindDescendantById(id))
            control->SetEnabled(show);
    }
}

// The zoom

void PDialog::UpdateZoomCombo()
{
    const auto* combo = FindDescendant<CZoomProgressCombo>(DialogIds::kZoomCombo);
    CZoomPanel* panel = combo ? combo->GetZoomPanel() : nullptr;
    const PPreviewPane* pane = GetPreviewPane();
    // The panel shows the pane's state, so with either of them missing there is nothing to do.
    if (!panel || !pane)
        return;
    // Each button is enabled just while the pane can go further in its direction, so at the
    // largest zoom the increase button is off.
    if (CPane* button = panel->GetIncButton())
        button->SetEnabled(pane->CanZoomIn());
    if (CPane* button = panel->GetDecButton())
        button->SetEnabled(pane->CanZoomOut());
    panel->SetZoom(pane->GetZoom());
    if (panel->IsVisible())
        panel->DrawVisibleNow();
}

void PDialog::UpdateTitle()
{
    const PPreviewPane* pane = GetPreviewPane();
    // The pane's zoom is a factor: 0.5 becomes 50. Without a pane the title says 100.
    const double percent = pane ? pane->GetZoom() * 100 : 100;
    // The parameter is replaced in a copy, so the template keeps its placeholder for the next
    // zoom.
    SetTitle(CString(mTitleTemplate).ReplaceParameter(0, RealToString(percent, 1, RealFormat::kShortest)));
}

// What the image's metadata says of the shot

void PDialog::UpdateExifLabels()
{
    auto* cameraLabel = FindDescendant<CStaticText>(DialogIds::kCameraLabel);
    auto* lensLabel = FindDescendant<CStaticText>(DialogIds::kLensLabel);
    auto* shotLabel = FindDescendant<CStaticText>(DialogIds::kShotLabel);
    // All or nothing: if the layout lacks one of the labels, the other two are not filled either.
    if (!cameraLabel || !lensLabel || !shotLabel)
        return;

    const TExifPart& camera = PMetaData::GetInstance().GetCamera();
    cameraLabel->SetText(DescribeCamera(camera.GetModel(), camera.GetMake()), true);
    lensLabel->SetText(DescribeLens(camera.GetLens()), true);
    shotLabel->SetText(DescribeShot(camera.GetFocalLength(), camera.GetDisplayFNumber(), camera.GetSubjectDistance()),
                       true);
}

} // namespace Project
