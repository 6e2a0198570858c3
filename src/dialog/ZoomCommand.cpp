/*
 * Translates between zoom commands and message ids through one table, so both directions agree.
 */
#include "dialog/ZoomCommand.h"

using Orvalo::CObjID;

namespace Project {
namespace {

// In the order of the enumeration.
constexpr std::string_view kNames[] = {
    "Aplanis/Command/ZoomIn",    "Aplanis/Command/ZoomOut",      "Aplanis/Command/FitOnScreen",
    "Aplanis/Command/FitInView", "Aplanis/Command/ActualPixels",
};

} // namespace

CObjID GetCommandId(ZoomCommand command)
{
    return CObjID::ConstructCommandId(kNames[static_cast<size_t>(command)]);
}

std::optional<ZoomCommand> FindZoomCommand(CObjID id)
{
    // Builds the id of each name until one matches; its index is the command.
    // "Aplanis/Command/FitInView" is at index 3, which is kFitInView.
    const auto name = std::ranges::find(kNames, id, &CObjID::ConstructCommandId);
    return name != std::end(kNames) ? std::optional(static_cast<ZoomCommand>(name - kNames)) : std::nullopt;
}

} // namespace Project
