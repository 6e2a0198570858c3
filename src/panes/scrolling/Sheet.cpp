#include "panes/scrolling/Sheet.h"

#include "controls/fields/EditString.h"
#include "runtime/MapRect.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/FrameworkIds.h"

namespace Orvalo {
namespace {

// The field reaches over the lines between the cells, and its white space puts the text back where the cell had it.
constexpr CInsets kFieldOverhang{1, 0, 1, 1};

} // namespace

PaneSetup ReadSheetSetup(const CView& supervisor, const UlaLayoutRecord& record)
{
    return ReadPaneSetup(
        supervisor, record,
        {.options = kView_ContextClick, .binding = kBind_Sizeable | kBind_Scrollable | kBind_LimitTopLeft});
}

CSheet::CSheet(CView& supervisor, const PaneSetup& setup)
    : CScrollPane(supervisor, setup.With(kView_InvalidOnActivate).Without(kView_DrawParts))
{
}

CSheet::CSheet(CView& supervisor, const UlaLayoutRecord& record)
    : CSheet(supervisor, ReadSheetSetup(supervisor, record))
{
}

CEditString* CSheet::GetActiveEditField() const
{
    return mEditField && mEditField->IsVisible() && mEditField->IsEnabled() ? mEditField.Get() : nullptr;
}

CEditString* CSheet::BeginEdit(const CRect& cell, const CFont& font, const CString& text, TextAlign align,
                               bool takeTarget)
{
    const ViewRef self(this);
    EndEdit();
    if (!self)
        return nullptr;
    if (mEditField)
        DeleteChild(*mEditField);

    const ViewRef field = mEditField = CreateEditField(cell, font, align);
    if (!field)
        return nullptr;
    field->Enable();
    field->SetText(text);
    field->Show();
    UpdateVisible();
    if (takeTarget)
        field->BecomeTargetAndSelect();
    return field;
}

void CSheet::EndEdit()
{
    const ViewRef field = mEditField;
    if (field)
        field->Hide();
    if (field)
        field->Disable();
}

CEditString* CSheet::CreateEditField(const CRect& cell, const CFont& font, TextAlign align)
{
    const PaneSetup setup{
        .frame = ClampEdges(cell.Outset(kFieldOverhang), GetLocalFrame()),
        .options = kView_Invisible | kView_Disabled,
        .binding = kBind_FixedTopLeft,
        .id = Ids::kSheetEditField,
    };
    return &AddChild<CEditString>(
        setup, EditSetup{.options = kEdit_NoFrame, .font = font, .alignX = align, .whiteSpace = kFieldOverhang});
}

bool CSheet::DoSheetKey(const CKeyboardMessage& message)
{
    if (!mEditField || !mEditField->IsResponsive() || !message.IsEnter())
        return false;

    const ViewRef self(this);
    if (mEditField->IsOnTargetChain())
        mEditField->PassTargetUp();
    if (self)
        EndEdit();
    return true;
}

void CSheet::FrameChanged(const EdgeDeltas& deltas)
{
    CScrollPane::FrameChanged(deltas);
    EndEdit();
}

void CSheet::OnDeactivated()
{
    CScrollPane::OnDeactivated();
    EndEdit();
}

void CSheet::OnLeaveTargetChain()
{
    CScrollPane::OnLeaveTargetChain();
    EndEdit();
}

} // namespace Orvalo
