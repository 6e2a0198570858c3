// The virtual base of everything that receives messages: views, windows and the process.
//
// Messengers form a tree, and a message that one does not handle goes to its parent. The same tree carries the
// keyboard target: one messenger is the target, and it and its ancestors are the target chain. Each remembers the child
// that leads to the target, also after it left the chain, so a window gets its focused field back. A messenger that
// wants the target for itself, rather than for something inside it, is a bullseye.
#pragma once

#include "runtime/Win32.h"
#include "runtime/messages/ObjID.h"

namespace Orvalo {

class CCommandMessage;
class CExecutable;
class CKeyboardMessage;
class CMenu;
class CMenuMessage;
class CMessage;
class CValueMessage;

class CMessenger {
public:
    CMessenger() = default;
    CMessenger(const CMessenger&) = delete;
    CMessenger& operator=(const CMessenger&) = delete;
    virtual ~CMessenger();

    // The tree

    CMessenger* GetParentMessenger() const { return mParentMessenger; }
    // The former parent stops leading to this messenger.
    void SetParentMessenger(CMessenger* parent);

    CObjID GetId() const { return mId; }
    virtual void SetId(CObjID id) { mId = id; }
    virtual CMessenger* FindById(CObjID id);
    virtual CMessenger* FindChildById(CObjID) { return nullptr; }

    // The nearest native window, the one that takes the keyboard focus, and the top-level one around them.
    virtual HWND GetNativeHandle() const;
    virtual HWND GetFocusHandle() const { return GetNativeHandle(); }
    virtual HWND GetWindowHandle() const;
    HWND GetParentNativeHandle() const;
    // The owner to give a new top-level window.
    HWND GetOwnerWindowHandle() const;
    virtual CExecutable* GetExecutable();

    // Tells this messenger and all its ancestors that a menu (null: the whole bar) is about to be brought up to date.
    void NotifyUpward(CMenu* menu, bool keysOnly);

    // Messages. Every operation answers whether somebody handled the message.

    bool DispatchMessage(const CMessage& message);
    bool DispatchToParent(const CMessage& message);

    // Offer the message to this messenger, then to its ancestors.
    virtual bool HandleCommand(const CCommandMessage& message);
    virtual bool HandleValue(const CValueMessage& message);
    virtual bool HandleKey(const CKeyboardMessage& message);
    virtual bool HandleMenu(const CMenuMessage& message);
    virtual bool HandleMessage(const CMessage& message);

    // Offer it to the ancestors alone, as a control does with its own messages.
    bool PassCommandToParent(const CCommandMessage& message);
    bool PassValueToParent(const CValueMessage& message);
    bool PassKeyToParent(const CKeyboardMessage& message);
    bool PassMenuToParent(const CMenuMessage& message);
    bool PassMessageToParent(const CMessage& message);

    // The keyboard target. `force` overrules a messenger that refuses to resign.

    // The process stands in when nobody is the target.
    static CMessenger* GetCurrentTarget();
    static bool CanCurrentTargetResign(bool force = false);

    virtual bool CanBeTarget() const { return mCanBeTarget; }
    virtual bool IsBullseye() const { return mCanBeTarget && mWantsTarget; }
    bool IsOnTargetChain() const { return mIsOnTargetChain; }
    bool IsTarget() const { return mIsTarget; }
    void SetCanBeTarget(bool canBeTarget);
    void SetBullseye(bool bullseye);

    CMessenger* GetSubTarget() const { return mSubTarget; }
    void ClearSubTargetIf(const CMessenger* child);

    virtual CMessenger* GetBullseye() { return IsBullseye() ? this : nullptr; }
    // The deepest bullseye that the remembered sub-targets lead to, else `GetBullseye`.
    virtual CMessenger* FindTargetInChain();
    virtual CMessenger* FindBullseyeAncestor();
    // Who takes the target when a descendant gives it up.
    virtual CMessenger* FindTargetForResign();

    virtual bool BecomeTarget(bool force = false);
    bool BecomeTargetAndSelect(bool force = false);
    bool TargetBullseyeInside(bool force = false);
    // Moves the target out of this messenger and its descendants.
    bool PassTargetUp(bool force = false);
    bool ResignTarget(bool force = false);
    virtual bool CanResignTarget(bool /*force*/) { return true; }
    virtual void SelectContents() {}

    // Takes the native focus and announces the target. Also runs when the application comes back to the front.
    virtual void HandleTargetGained();
    virtual void HandleTargetLost() { OnTargetLost(); }

protected:
    // For constructors: sets the two flags without moving the target or calling a hook.
    void InitTargeting(bool canBeTarget, bool bullseye);

    virtual bool DoCommand(const CCommandMessage&) { return false; }
    virtual bool DoValue(const CValueMessage&) { return false; }
    virtual bool DoKey(const CKeyboardMessage&) { return false; }
    virtual bool DoMenu(const CMenuMessage&) { return false; }
    virtual bool DoMessage(const CMessage&) { return false; }
    virtual void OnNotifyUpward(CMenu*, bool /*keysOnly*/) {}

    virtual void OnBecameTargetable() {}
    virtual void OnBecameUntargetable() {}
    virtual void OnBullseyeOn() {}
    virtual void OnBullseyeOff() {}
    virtual void OnEnterTargetChain() {}
    virtual void OnLeaveTargetChain() {}
    virtual void OnTargetGained() {}
    virtual void OnTargetLost() {}
    // Both run on the new target and then on each of its ancestors.
    virtual void PreTargetChanged() {}
    virtual void OnTargetChanged() {}

    void SetIsTarget(bool isTarget);
    void SetOnTargetChain(bool onChain);
    bool ResignTargetChain(bool force);
    void NotifyTargetChanged();

private:
    bool LeadChainHere(bool force);
    bool SwitchSubTarget(CMessenger& child, bool force);

    static inline CMessenger* sCurrentTarget = nullptr;

    CMessenger* mParentMessenger = nullptr;
    CMessenger* mSubTarget = nullptr;
    CObjID mId;
    bool mCanBeTarget = false;
    bool mWantsTarget = false;
    bool mIsOnTargetChain = false;
    bool mIsTarget = false;
};

} // namespace Orvalo
