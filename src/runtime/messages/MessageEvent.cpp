/*
 * Keeps a clone of a message until the event loop delivers it, so the sender's own message may die
 * at once. Posting hands the event to the current process; delivery finds the receiver and enters
 * ordinary dispatch, where ancestors may still handle the message. The messenger pointers are not
 * owned, and ReleaseObject clears them.
 */
#include "runtime/messages/MessageEvent.h"

#include "runtime/process/Process.h"

namespace Orvalo {

CMessageEvent::CMessageEvent(const CMessage& message, CMessenger* target, TargetKind kind, int8_t priority)
    : CProcessEvent(priority), mMessage(message.Clone()), mTarget(target), mKind(kind)
{
    // Copying a CMessage resets this flag to false, so it is set on the clone.
    mMessage->mIsPosted = true;
}

bool CMessageEvent::IsPending() const
{
    return mKind != TargetKind::kGivenMessenger || mTarget;
}

void CMessageEvent::ReleaseObject(const CMessenger& messenger)
{
    // Without its sender the event stays pending; without its given target it does not.
    if (mMessage->mSender == &messenger)
        mMessage->mSender = nullptr;
    if (mTarget == &messenger)
        mTarget = nullptr;
}

void CMessageEvent::Deliver()
{
    if (CMessenger* receiver = FindReceiver())
        receiver->DispatchMessage(*mMessage);
}

CMessenger* CMessageEvent::FindReceiver() const
{
    switch (mKind) {
    case TargetKind::kGivenMessenger:
        return mTarget;
    case TargetKind::kProcess:
        return CProcess::GetCurrent();
    case TargetKind::kCurrentTarget:
        return CMessenger::GetCurrentTarget();
    }
    return nullptr;
}

CMessageEvent* PostMessageEvent(const CMessage& message, CMessenger* target, TargetKind kind, int8_t priority)
{
    CProcess* process = CProcess::GetCurrent();
    auto event = std::make_unique<CMessageEvent>(message, target, kind, priority);
    if (!process || !event->IsPending())
        return nullptr;

    // Taken before the move, which empties the unique_ptr.
    CMessageEvent* posted = event.get();
    process->PostTask(std::move(event));
    return posted;
}

} // namespace Orvalo
