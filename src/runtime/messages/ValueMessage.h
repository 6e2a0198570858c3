// Tells a control's parents that its value is changing. The code is the control's id, and the phase says how far the
// user's interaction has come. A drag sends TrackStart, Tracking for each change, Changed if the value ends up
// different, and TrackEnd.
#pragma once

#include "runtime/messages/Message.h"

namespace Orvalo {

enum EValuePhase : uint32_t {
    kPhase_None,
    kPhase_EditBegin,  // a text field became the one being edited
    kPhase_Changed,    // the final notice of an interaction
    kPhase_Nudged,     // one step by key, wheel or increment button
    kPhase_Edited,     // typed, but not yet accepted
    kPhase_Committed,  // the typed value was accepted, or a slider was reset by a double click
    kPhase_TrackStart, // a drag began
    kPhase_Tracking,   // a value on the way, in a drag or an open list
    kPhase_TrackEnd,   // the drag ended
    kPhase_StillDown,  // the button is held still on the control; carries no values
};

// The value of sliders, scroll bars and number fields.
using CNumber = double;

template <typename T>
class CValMsg;

class CValueMessage : public CMessage {
public:
    CValueMessage(CMessenger* sender, CObjID code, EValuePhase phase) : CMessage(sender, code), mPhase(phase) {}

    CValueMessage(CMessenger* sender, KeyModifiers modifiers, double time, CObjID code, EValuePhase phase)
        : CMessage(sender, modifiers, time, code), mPhase(phase)
    {
    }

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CValueMessage>(*this); }

    EValuePhase GetPhase() const { return mPhase; }

    // This message with its values, or null when it carries none of that type.
    template <typename T>
    const CValMsg<T>* As() const
    {
        return dynamic_cast<const CValMsg<T>*>(this);
    }

private:
    EValuePhase mPhase;
};

// T is `CNumber`, `uint32_t` (the index of a choice), `CObjID` (the chosen member of a group) or a button's value.
template <typename T>
class CValMsg final : public CValueMessage {
public:
    CValMsg(CMessenger* sender, CObjID code, EValuePhase phase, T newValue, T oldValue, T startValue)
        : CValMsg(sender, {}, GetTickSeconds(), code, phase, newValue, oldValue, startValue)
    {
    }

    CValMsg(CMessenger* sender, KeyModifiers modifiers, double time, CObjID code, EValuePhase phase, T newValue,
            T oldValue, T startValue)
        : CValueMessage(sender, modifiers, time, code, phase),
          mNewValue(newValue),
          mOldValue(oldValue),
          mStartValue(startValue)
    {
    }

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CValMsg>(*this); }

    T GetNewValue() const { return mNewValue; }
    // The value just before this step, and the value when the interaction began.
    T GetOldValue() const { return mOldValue; }
    T GetStartValue() const { return mStartValue; }

private:
    T mNewValue;
    T mOldValue;
    T mStartValue;
};

} // namespace Orvalo
