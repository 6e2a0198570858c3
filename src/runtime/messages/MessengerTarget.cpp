// How the keyboard target moves through the tree of messengers.
#include "runtime/messages/Messenger.h"

#include "runtime/process/Process.h"

#include <utility>

namespace Orvalo {

CMessenger* CMessenger::GetCurrentTarget()
{
    return sCurrentTarget ? sCurrentTarget : CProcess::GetCurrent();
}

bool CMessenger::CanCurrentTargetResign(bool force)
{
    // Asks the target alone and moves nothing; its ancestors may still refuse in
    // ResignTargetChain.
    return !sCurrentTarget || sCurrentTarget->CanResignTarget(force);
}

void CMessenger::InitTargeting(bool canBeTarget, bool bullseye)
{
    mCanBeTarget = canBeTarget;
    mWantsTarget = bullseye;
}

void CMessenger::SetCanBeTarget(bool canBeTarget)
{
    // The new flag is in place before any hook runs, and an unchanged value calls none.
    if (std::exchange(mCanBeTarget, canBeTarget) == canBeTarget)
        return;

    if (canBeTarget) {
        OnBecameTargetable();
        if (mWantsTarget)
            OnBullseyeOn();
    } else {
        // The target leaves first, even when a descendant holds it, so the hooks below run after
        // the chain has been dealt with.
        PassTargetUp(true);
        if (mWantsTarget)
            OnBullseyeOff();
        OnBecameUntargetable();
    }
}

void CMessenger::SetBullseye(bool bullseye)
{
    if (std::exchange(mWantsTarget, bullseye) == bullseye)
        return;

    if (bullseye) {
        if (mCanBeTarget)
            OnBullseyeOn();
    } else {
        // Acts only if this messenger is itself the target; a descendant keeps it.
        ResignTarget(true);
        if (mCanBeTarget)
            OnBullseyeOff();
    }
}

void CMessenger::ClearSubTargetIf(const CMessenger* child)
{
    if (mSubTarget == child)
        mSubTarget = nullptr;
}

CMessenger* CMessenger::FindTargetInChain()
{
    CMessenger* deepest = nullptr;
    // Walks the whole remembered path and keeps the last bullseye. If a pane leads to a group and
    // then a field, the field wins, or the group when only that is a bullseye.
    for (CMessenger* below = mSubTarget; below; below = below->mSubTarget) {
        if (below->IsBullseye())
            deepest = below;
    }
    return deepest ? deepest : GetBullseye();
}

CMessenger* CMessenger::FindBullseyeAncestor()
{
    if (IsBullseye())
        return this;
    return mParentMessenger ? mParentMessenger->FindBullseyeAncestor() : nullptr;
}

CMessenger* CMessenger::FindTargetForResign()
{
    if (IsBullseye())
        return this;
    return mParentMessenger ? mParentMessenger->FindTargetForResign() : nullptr;
}

bool CMessenger::BecomeTarget(bool force)
{
    if (!IsBullseye())
        return TargetBullseyeInside(force);
    if (IsTarget())
        return true;
    // The chain below must resign while mSubTarget still leads to it, because SetIsTarget(true)
    // clears that pointer.
    if (mSubTarget && !mSubTarget->ResignTargetChain(force))
        return false;
    if (!LeadChainHere(force))
        return false;
    SetIsTarget(true);
    return true;
}

bool CMessenger::BecomeTargetAndSelect(bool force)
{
    if (!BecomeTarget(force))
        return false;
    SelectContents();
    return true;
}

bool CMessenger::TargetBullseyeInside(bool force)
{
    if (!CanBeTarget())
        return false;
    // The target is already here or further inside, so it stays where it is.
    if (IsOnTargetChain())
        return true;
    CMessenger* bullseye = FindTargetInChain();
    return bullseye && bullseye->BecomeTarget(force);
}

bool CMessenger::PassTargetUp(bool force)
{
    if (!IsOnTargetChain())
        return true;

    CMessenger* heir = nullptr;
    if (mParentMessenger) {
        heir = mParentMessenger->FindTargetForResign();
        // An override may name this very messenger, which would keep the target here; the search
        // then goes on from the parent.
        if (!heir || heir == this)
            heir = mParentMessenger->FindBullseyeAncestor();
    }
    if (!heir)
        heir = CProcess::GetCurrent();
    return heir ? heir->BecomeTarget(force) : ResignTargetChain(force);
}

bool CMessenger::ResignTarget(bool force)
{
    return !IsTarget() || PassTargetUp(force);
}

void CMessenger::HandleTargetGained()
{
    // SetFocus sends its focus messages before it returns, so their handlers run ahead of
    // OnTargetGained.
    if (const HWND focus = GetFocusHandle(); focus && focus != ::GetFocus())
        ::SetFocus(focus);
    OnTargetGained();
    NotifyTargetChanged();
}

void CMessenger::SetIsTarget(bool isTarget)
{
    if (isTarget) {
        // The target is the end of the chain. Entering the chain comes before the gained hook,
        // just as the lost hook comes before leaving it.
        mSubTarget = nullptr;
        SetOnTargetChain(true);
        sCurrentTarget = this;
    } else if (sCurrentTarget == this) {
        sCurrentTarget = nullptr;
    }

    // The state is already updated when the hooks run, so a lost hook that asks for the current
    // target no longer gets this messenger.
    if (std::exchange(mIsTarget, isTarget) == isTarget)
        return;
    if (isTarget)
        HandleTargetGained();
    else
        HandleTargetLost();
}

void CMessenger::SetOnTargetChain(bool onChain)
{
    if (!onChain)
        SetIsTarget(false);

    if (std::exchange(mIsOnTargetChain, onChain) == onChain)
        return;
    if (onChain)
        OnEnterTargetChain();
    else
        OnLeaveTargetChain();
}

bool CMessenger::ResignTargetChain(bool force)
{
    if (!IsOnTargetChain())
        return true;
    // CanResignTarget is called even when forced, so an override always hears of it; force only
    // overrules its answer.
    if (!CanResignTarget(force) && !force)
        return false;
    // Permission is asked downwards and the chain is left upwards. If the deepest messenger
    // refuses, none above it has left yet. The sub-targets stay remembered.
    if (mSubTarget && !mSubTarget->ResignTargetChain(force))
        return false;
    SetOnTargetChain(false);
    return true;
}

void CMessenger::NotifyTargetChanged()
{
    for (CMessenger* messenger = this; messenger; messenger = messenger->mParentMessenger) {
        messenger->PreTargetChanged();
        messenger->OnTargetChanged();
    }
}

// Makes every ancestor lead to this messenger. There is only one chain, so a root takes it from any other tree.
bool CMessenger::LeadChainHere(bool force)
{
    if (mParentMessenger)
        return mParentMessenger->SwitchSubTarget(*this, force);

    // With no parent this is a root. If the target sits in another tree, that whole chain has to
    // resign from its root down.
    CMessenger* otherRoot = sCurrentTarget;
    while (otherRoot && otherRoot->mParentMessenger)
        otherRoot = otherRoot->mParentMessenger;
    return !otherRoot || otherRoot == this || otherRoot->ResignTargetChain(force);
}

bool CMessenger::SwitchSubTarget(CMessenger& child, bool force)
{
    // The recursion reaches the root before anything below changes, so the chain is built
    // downwards. An ancestor that cannot be a target blocks the move even when forced.
    if (!CanBeTarget() || !LeadChainHere(force))
        return false;
    // Only the old branch leaves. When the target moves from field A in pane P to field B in pane
    // Q of one window, A and P leave, the window stays on the chain, and Q and B enter.
    if (mSubTarget && mSubTarget != &child && !mSubTarget->ResignTargetChain(force))
        return false;
    mSubTarget = &child;
    // An ancestor that was the target itself loses that role but remains on the chain.
    SetIsTarget(false);
    SetOnTargetChain(true);
    return true;
}

} // namespace Orvalo
