#include "controls/frames/GroupPane.h"

#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"

namespace Orvalo {
namespace {

bool IsFocusableButton(const CPane& pane)
{
    return dynamic_cast<const CButtonControl*>(&pane) && pane.IsBullseye();
}

const CGroupPane* FindGroupOf(const CButtonControl& button)
{
    const auto* view = dynamic_cast<const CView*>(&button);
    return view ? view->FindAncestor<CGroupPane>() : nullptr;
}

} // namespace

std::vector<CButtonControl*> CGroupPane::ListRadioButtons() const
{
    std::vector<CButtonControl*> radios;
    for (CPane& child : Children()) {
        if (auto* button = dynamic_cast<CButtonControl*>(&child); button && button->IsRadioKind())
            radios.push_back(button);
    }
    return radios;
}

CObjID CGroupPane::GetSelectedId() const
{
    for (const CButtonControl* radio : ListRadioButtons()) {
        if (radio->IsOn() && radio->GetId())
            return radio->GetId();
    }
    return {};
}

void CGroupPane::SelectId(CObjID id)
{
    for (CButtonControl* radio : ListRadioButtons()) {
        const bool on = radio->GetId() == id;
        if (!on && radio->IsTarget())
            radio->ResignTarget(true);
        radio->SetOn(on);
    }
}

void CGroupPane::SelectButton(const CButtonControl& button)
{
    CObjID oldId, newId;
    for (CButtonControl* radio : ListRadioButtons()) {
        if (radio->IsOn())
            oldId = radio->GetId();
        if (radio == &button)
            newId = radio->GetId();
        radio->SetOn(radio == &button);
    }
    InvalidateVisible();
    if (oldId && newId != oldId)
        PassValueToParent(CValMsg(this, GetId(), kPhase_Changed, newId, oldId, oldId));
}

CPane* CGroupPane::FindNextButton(const CView* from, bool forward) const
{
    if (!CanBeTarget())
        return nullptr;
    const size_t count = CountChildren();
    size_t index = IndexOfChild(from);
    for (size_t tried = 0; tried < count; ++tried) {
        if (forward)
            index = index + 1 < count ? index + 1 : 0;
        else
            index = (index > 0 ? index : count) - 1;
        if (IsFocusableButton(GetChild(index)))
            return &GetChild(index);
    }
    return nullptr;
}

// The command goes on to the parents, where an outer group must not take it for a click of its own.
bool CGroupPane::DoCommand(const CCommandMessage& message)
{
    if (message.GetCode() == Ids::kDisposePane)
        return false;
    const auto* button = dynamic_cast<const CButtonControl*>(message.GetSender());
    if (button && button->IsRadioKind() && button->GetId() == message.GetCode() && FindGroupOf(*button) == this)
        SelectButton(*button);
    return false;
}

bool CGroupPane::DoKey(const CKeyboardMessage& message)
{
    if (!IsResponsive() || message.GetCode() != Ids::kKeyDown || !message.GetKey().IsArrow())
        return CFramePane::DoKey(message);

    const uint32_t key = message.GetKey().virtualKey;
    if (CPane* next = FindNextButton(dynamic_cast<CView*>(GetSubTarget()), key == VK_RIGHT || key == VK_DOWN))
        next->BecomeTargetAndSelect();
    return true;
}

} // namespace Orvalo
