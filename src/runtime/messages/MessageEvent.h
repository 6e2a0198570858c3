// Delivers a copy of a message later, from the event loop: for a sender that must return to the system first.
#pragma once

#include "runtime/messages/Message.h"
#include "runtime/process/ProcessEvent.h"

namespace Orvalo {

// The process and the current target are looked up at the time of delivery.
enum class TargetKind : uint8_t { kGivenMessenger, kProcess, kCurrentTarget };

class CMessageEvent final : public CProcessEvent {
public:
    CMessageEvent(const CMessage& message, CMessenger* target, TargetKind kind, int8_t priority);

    bool IsPending() const override;
    void ReleaseObject(const CMessenger& messenger) override;
    void Deliver() override;

private:
    CMessenger* FindReceiver() const;

    std::unique_ptr<CMessage> mMessage;
    CMessenger* mTarget;
    TargetKind mKind;
};

// Answers the event, which the process owns, or null when there is nobody to deliver it or to receive it.
CMessageEvent* PostMessageEvent(const CMessage& message, CMessenger* target,
                                TargetKind kind = TargetKind::kGivenMessenger, int8_t priority = kPriority_InOrder);

} // namespace Orvalo
