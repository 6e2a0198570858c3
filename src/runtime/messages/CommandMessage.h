// Asks for an action. The code is the command's id, or the id of the button that was clicked.
#pragma once

#include "runtime/messages/Message.h"

namespace Orvalo {

class CCommandMessage : public CMessage {
public:
    explicit CCommandMessage(CObjID code) : CMessage(nullptr, code) {}
    CCommandMessage(CMessenger* sender, CObjID code) : CMessage(sender, code) {}

    CCommandMessage(CMessenger* sender, KeyModifiers modifiers, double time, CObjID code)
        : CMessage(sender, modifiers, time, code)
    {
    }

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CCommandMessage>(*this); }
};

} // namespace Orvalo
