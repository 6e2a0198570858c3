// Stands as the parent of a test's windows, and notes down the commands, values and other messages that they pass up.
// Each reads as a line: the name of its code and, for a value, the phase and the new value.
//
//     "ok"    "amount TrackStart 0"    "amount Tracking 2.5"    "group Changed second"    "WindowResize TrackEnd"
#pragma once

#include "runtime/messages/Message.h"
#include "runtime/process/Executable.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// The view id of this name, which the log will then know by it.
Orvalo::CObjID Id(std::string_view name);
// Lets the log name any other id, such as a command's.
void NameId(Orvalo::CObjID id, std::string_view name);
std::string Describe(const Orvalo::CMessage& message);

class MessageLog : public Orvalo::CExecutable {
public:
    explicit MessageLog(Orvalo::CExecutable* parent) : CExecutable(parent, {}, true, false, false, false) {}

    // The lines since the last call. The repeated notices of a button held still, and of disposed panes, are left out.
    std::vector<std::string> Take();
    // Copies of all the messages since then, those included.
    const std::vector<std::unique_ptr<Orvalo::CMessage>>& Messages() const { return mMessages; }

    // Called as each arrives, in the midst of whatever sent it.
    std::function<void(const Orvalo::CMessage&)> onMessage;

protected:
    bool DoCommand(const Orvalo::CCommandMessage& message) override;
    bool DoValue(const Orvalo::CValueMessage& message) override;
    bool DoMessage(const Orvalo::CMessage& message) override { return Note(message); }

private:
    bool Note(const Orvalo::CMessage& message);

    std::vector<std::unique_ptr<Orvalo::CMessage>> mMessages;
};

} // namespace Testing
