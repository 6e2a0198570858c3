#include "controls/buttons/ButtonControl.h"

#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/ValueMessage.h"
#include "runtime/process/Process.h"
#include "views/tree/View.h"

namespace Orvalo {

void CButtonControl::ReportClick(CView& view, KeyModifiers modifiers, double time)
{
    if (mKind == kCheckButton) {
        const EButtonValue oldValue = GetValue();
        Toggle();
        view.UpdateExposed();
        PassValueToParent(CValMsg(this, modifiers, time, GetId(), kPhase_Changed, GetValue(), oldValue, oldValue));
    } else if (mKind == kPushButton || mKind == kRadioButton) {
        view.UpdateExposed();
        PassCommandToParent(CCommandMessage(this, modifiers, time, GetId()));
    }
}

KeyModifiers CButtonControl::GetCurrentModifiers()
{
    const CProcess* process = CProcess::GetCurrent();
    return process ? process->GetModifierState() : KeyModifiers();
}

double CButtonControl::GetCurrentEventTime()
{
    const CProcess* process = CProcess::GetCurrent();
    return process ? process->GetCurrentEvent() : GetTickSeconds();
}

} // namespace Orvalo
