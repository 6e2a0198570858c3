// Aplanis's descriptor as people write it: "LnRa=2.5", "LnAv=1", "LnIs=255,128,0".
//
// A recording has one such assignment a line. In its texts, "%" and control characters are written as "%25", "%0A"
// and so on. Everything here throws BadInput for a key that the filter lacks, or a value of the wrong form.
#pragma once

#include "standin/Descriptor.h"

#include <filesystem>
#include <string_view>

namespace StandIn {

void Assign(Descriptor& descriptor, std::string_view assignment);
// A value that the user gives: it also has to lie within the range of the dialog's control for its key.
void AssignWithinRange(Descriptor& descriptor, std::string_view assignment);
// Also drops the embedded profile, which the filter would prefer to the file.
void AssignProfile(Descriptor& descriptor, const std::filesystem::path& file);

std::string FormatRecording(const Descriptor& descriptor);
Descriptor ParseRecording(std::string_view text);

// The keys with their meanings, ranges and defaults, a line each.
std::string DescribeKeys();

// Splits "KEY=VALUE" at its first "=".
std::pair<std::string_view, std::string_view> SplitAssignment(std::string_view assignment);

} // namespace StandIn
