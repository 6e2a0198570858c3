#include "support/ui/MessageLog.h"

#include "layout/options/ControlOptions.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/ValueMessage.h"

#include <map>
#include <sstream>
#include <utility>

using namespace Orvalo;

namespace Testing {
namespace {

constexpr const char* kPhaseNames[] = {"None",      "EditBegin",  "Changed",  "Nudged",   "Edited",
                                       "Committed", "TrackStart", "Tracking", "TrackEnd", "StillDown"};

std::map<CObjID, std::string>& IdNames()
{
    static std::map<CObjID, std::string> names = {
        {Ids::kWindowMove, "WindowMove"},     {Ids::kWindowResize, "WindowResize"}, {Ids::kPopupClosed, "PopupClosed"},
        {Ids::kSizeBoxBegin, "SizeBoxBegin"}, {Ids::kSizeBoxEnd, "SizeBoxEnd"},     {Ids::kDisposePane, "DisposePane"},
    };
    return names;
}

std::string NameOf(CObjID id)
{
    const auto known = IdNames().find(id);
    return known == IdNames().end() ? "#" + std::to_string(id.Value()) : known->second;
}

template <typename T>
void AppendValue(std::ostream& line, const CValueMessage& message)
{
    if (const auto* values = message.As<T>())
        line << ' ' << values->GetNewValue();
}

bool IsRoutine(const CMessage& message)
{
    const auto* value = dynamic_cast<const CValueMessage*>(&message);
    return value ? value->GetPhase() == kPhase_StillDown : message.GetCode() == Ids::kDisposePane;
}

} // namespace

CObjID Id(std::string_view name)
{
    const CObjID id = CObjID::ConstructViewId(name);
    NameId(id, name);
    return id;
}

void NameId(CObjID id, std::string_view name)
{
    IdNames()[id] = name;
}

std::string Describe(const CMessage& message)
{
    std::ostringstream line;
    line << NameOf(message.GetCode());
    if (const auto* value = dynamic_cast<const CValueMessage*>(&message)) {
        line << ' ' << kPhaseNames[value->GetPhase()];
        AppendValue<CNumber>(line, *value);
        AppendValue<uint32_t>(line, *value);
        AppendValue<EButtonValue>(line, *value);
        if (const auto* member = value->As<CObjID>())
            line << ' ' << NameOf(member->GetNewValue());
    }
    return line.str();
}

std::vector<std::string> MessageLog::Take()
{
    std::vector<std::string> lines;
    for (const auto& message : std::exchange(mMessages, {})) {
        if (!IsRoutine(*message))
            lines.push_back(Describe(*message));
    }
    return lines;
}

bool MessageLog::DoCommand(const CCommandMessage& message)
{
    return Note(message);
}

bool MessageLog::DoValue(const CValueMessage& message)
{
    return Note(message);
}

// The message goes on to the process.
bool MessageLog::Note(const CMessage& message)
{
    mMessages.push_back(message.Clone());
    if (onMessage)
        onMessage(message);
    return false;
}

} // namespace Testing
