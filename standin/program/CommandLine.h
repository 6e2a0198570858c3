// What the user asked of the program, as they wrote it. Nothing here touches a file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace StandIn {

struct CommandLine {
    std::optional<std::string> input;
    std::optional<std::string> output;
    std::optional<std::string> profile;
    std::optional<std::string> xmp;
    std::optional<std::string> record;
    std::optional<std::string> play;
    std::vector<std::string> assignments;
    std::vector<std::string> profileFolders;
    std::vector<std::string> texts;
    bool silent = false;
    bool time = false;
    bool about = false;
    bool help = false;
};

// Throws BadInput.
CommandLine ParseCommandLine(std::span<const std::string> arguments);

std::string HelpText();

} // namespace StandIn
