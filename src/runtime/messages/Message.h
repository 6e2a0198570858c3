// The base of everything that travels up the messenger chain. The kind of a message picks its handler, and its code
// says what it is about. Senders build messages on the stack; only a posted clone lives longer.
#pragma once

#include "runtime/Clock.h"
#include "runtime/input/KeyModifiers.h"
#include "runtime/messages/ObjID.h"

#include <memory>

namespace Orvalo {

class CMessenger;

class CMessage {
public:
    virtual ~CMessage() = default;
    CMessage& operator=(const CMessage&) = delete;

    virtual std::unique_ptr<CMessage> Clone() const = 0;

    // Null when nobody sent the message, or the sender of a posted message has been destroyed.
    CMessenger* GetSender() const { return mSender; }
    CObjID GetCode() const { return mCode; }

    // The modifiers and time of the event that caused the message.
    KeyModifiers GetModifiers() const { return mModifiers; }
    double GetTime() const { return mTime; }

    // True only for the clone that a message event delivers.
    bool IsPosted() const { return mIsPosted; }

protected:
    CMessage(CMessenger* sender, CObjID code) : CMessage(sender, {}, GetTickSeconds(), code) {}

    CMessage(CMessenger* sender, KeyModifiers modifiers, double time, CObjID code)
        : mSender(sender), mModifiers(modifiers), mTime(time), mCode(code)
    {
    }

    CMessage(const CMessage& other) : CMessage(other.mSender, other.mModifiers, other.mTime, other.mCode) {}

private:
    friend class CMessageEvent;

    CMessenger* mSender;
    KeyModifiers mModifiers;
    double mTime;
    CObjID mCode;
    bool mIsPosted = false;
};

} // namespace Orvalo
