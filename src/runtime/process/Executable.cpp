#include "runtime/process/Executable.h"

#include "runtime/ScopeGuard.h"
#include "runtime/errors/Reporter.h"
#include "runtime/process/Process.h"

#include <algorithm>

namespace Orvalo {

CExecutable::CExecutable(CExecutable* parent, bool autoOpen, bool autoDelete)
    : mParentExecutable(parent), mIsAutoOpen(autoOpen), mIsAutoDelete(autoDelete)
{
    SetParentMessenger(parent);
    if (parent)
        parent->mChildExecutables.push_back(this);
}

CExecutable::CExecutable(CExecutable* parent, CObjID id, bool targetable, bool bullseye, bool autoOpen, bool autoDelete)
    : CExecutable(parent, autoOpen, autoDelete)
{
    CMessenger::SetId(id);
    InitTargeting(targetable, bullseye);
}

CExecutable::~CExecutable()
{
    RunAndReport([this] { CExecutable::Close(); });
    for (CExecutable* child : mChildExecutables) {
        child->mParentExecutable = nullptr;
        if (child->GetParentMessenger() == this)
            child->SetParentMessenger(nullptr);
    }
    if (mParentExecutable)
        std::erase(mParentExecutable->mChildExecutables, this);
}

// Hooks may make and destroy children on the way, so this walks a copy and skips those that have gone.
template <typename Visit>
void CExecutable::ForEachChild(Order order, Visit visit)
{
    std::vector<CExecutable*> children = mChildExecutables;
    if (order == Order::kLastToFirst)
        std::ranges::reverse(children);
    for (CExecutable* child : children) {
        if (HasChild(child))
            visit(child);
    }
}

bool CExecutable::HasChild(const CExecutable* child) const
{
    return std::ranges::find(mChildExecutables, child) != mChildExecutables.end();
}

CMessenger* CExecutable::FindChildById(CObjID id)
{
    for (CExecutable* child : mChildExecutables) {
        if (CMessenger* found = child->FindById(id))
            return found;
    }
    return nullptr;
}

void CExecutable::SetCloseRequestedUpward(bool requested)
{
    for (CExecutable* executable = this; executable; executable = executable->mParentExecutable)
        executable->SetCloseRequested(requested);
}

void CExecutable::Open()
{
    mIsCloseRequested = false;
    if (std::exchange(mIsOpen, true))
        return;

    ScopeGuard failure([this] { MarkClosed(); });
    OnOpen();
    if (IsOpen() && !IsCloseRequested()) {
        ForEachChild(Order::kFirstToLast, [](CExecutable* child) {
            if (child->IsAutoOpen())
                child->Open();
        });
    }
    failure.Dismiss();
}

void CExecutable::Close()
{
    if (IsOpen()) {
        ForEachChild(Order::kLastToFirst, [this](CExecutable* child) {
            const bool wasOpen = child->IsOpen();
            if (wasOpen)
                child->Close();
            RetireChild(child, wasOpen);
        });
        OnClose();
    }
    MarkClosed();
}

void CExecutable::MarkClosed()
{
    mIsOpen = false;
    mIsCloseRequested = false;
}

// A hook may already have deleted the child, the parent's own `OnChildClosed` included.
void CExecutable::RetireChild(CExecutable* child, bool wasOpen)
{
    if (wasOpen && HasChild(child))
        OnChildClosed(*child);
    if (HasChild(child) && child->IsAutoDelete())
        delete child;
}

void CExecutable::SetOpen(bool open)
{
    if (open)
        Open();
    else
        Close();
}

bool CExecutable::Step(bool& closing)
{
    if (!IsOpen())
        return false;

    bool agreed = (closing || IsCloseRequested()) && CanClose();
    StepChildren(agreed);
    if (!IsOpen())
        return false;
    if (agreed) {
        Close();
        return false;
    }
    SetCloseRequestedUpward(false);
    closing = false;
    return true;
}

void CExecutable::StepChildren(bool& closing)
{
    ForEachChild(Order::kLastToFirst, [&](CExecutable* child) {
        const bool wasOpen = child->IsOpen();
        if (!child->Step(closing) && wasOpen)
            RetireChild(child, wasOpen);
    });
}

void CExecutable::Run()
{
    Open();
    try {
        if (ShouldRunModal()) {
            RunModal();
            OnRunModalEnded();
        }
    } catch (...) {
        Close();
        throw;
    }
    Close();
}

void CExecutable::RunModal()
{
    ScopedValue modal(sCurrentModal, this);
    const ScopeGuard repostQuit([] { CProcess::GetCurrent()->RepostQuit(); });
    bool closing;
    do {
        CProcess::GetCurrent()->ProcessEvent();
        closing = IsCloseRequested();
    } while (Step(closing));
}

void CExecutable::Suspend()
{
    ForEachChild(Order::kFirstToLast, [](CExecutable* child) { child->Suspend(); });
    OnSuspend();
}

void CExecutable::Resume()
{
    OnResume();
    ForEachChild(Order::kFirstToLast, [](CExecutable* child) { child->Resume(); });
}

} // namespace Orvalo
