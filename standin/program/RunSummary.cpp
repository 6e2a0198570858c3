/*
 * Turns an XMP packet and the filter's returned settings into one status line each. The camera
 * line is gathered as parts, leaving out those without a usable value, and the parts are then
 * joined with commas. The profile line comes from a summary of the profile text that the settings
 * hold. A packet that does not parse gives the same phrase as one that names nothing.
 */
#include "standin/program/RunSummary.h"

#include "standin/DescriptorText.h"
#include "standin/Text.h"
#include "standin/files/ProfileFile.h"
#include "tavenir/Types.h"
#include "xmp/Packet.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace StandIn {
namespace {

using Tavenir::Code;
using Xmp::kExif, Xmp::kExifAux, Xmp::kTiff;

// "28/10" and "2.8" alike; nothing without a usable number.
std::optional<double> RationalValue(std::optional<std::string> text)
{
    if (!text)
        return std::nullopt;
    const std::string_view trimmed = Xmp::TrimWhitespace(*text);
    const char* const end = trimmed.data() + trimmed.size();
    // The denominator starts at 1, so "2.8" needs no second read, while "28/10" gives 28 / 10 =
    // 2.8.
    double numerator = 0, denominator = 1;
    std::from_chars_result read = std::from_chars(trimmed.data(), end, numerator);
    if (read.ec == std::errc() && read.ptr != end && *read.ptr == '/')
        read = std::from_chars(read.ptr + 1, end, denominator);
    // This is the result of the last number tried, so "28/" fails for want of a denominator.
    const bool failure = read.ec != std::errc();
    const double value = numerator / denominator;
    // A zero denominator gives infinity or NaN, which isfinite turns away; zero and negative
    // values count as missing too.
    return !failure && std::isfinite(value) && value > 0 ? std::optional(value) : std::nullopt;
}

// With one decimal at most, and none for a whole number.
std::string Shown(double number)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", number);
    std::string shown = text;
    // 3.96 is rounded to "4.0" and shown as "4"; 2.83 becomes "2.8".
    return shown.ends_with(".0") ? shown.substr(0, shown.size() - 2) : shown;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

std::string TextOf(const Xmp::Node& document, const Xmp::Name& name)
{
    return std::string(Xmp::TrimWhitespace(document.GetText(name).value_or("")));
}

// Most cameras repeat their make in their model.
std::string CameraName(const Xmp::Node& document)
{
    const std::string make = TextOf(document, kTiff["Make"]);
    const std::string model = TextOf(document, kTiff["Model"]);
    // With the make "Corvane", the models "Corvane C1" and "C1" both give "Corvane C1".
    if (make.empty() || model.starts_with(make))
        return model;
    return model.empty() ? make : make + ' ' + model;
}

std::optional<double> FNumberOf(const Xmp::Node& document)
{
    if (const auto number = RationalValue(document.GetText(kExif["FNumber"])))
        return number;
    const auto apex = RationalValue(document.GetText(kExif["ApertureValue"]));
    // An APEX aperture value is twice the base-2 logarithm of the f-number, so 4 gives 2^(4/2),
    // which is f/4.
    return apex ? std::optional(std::exp2(*apex / 2)) : std::nullopt;
}

// The line begins with its label, as the profile's does, also where only the shot is known.
std::vector<std::string> CameraParts(const Xmp::Node& document)
{
    std::vector<std::string> parts;
    if (const std::string lens = TextOf(document, kExifAux["Lens"]); !lens.empty())
        parts.push_back("lens: " + lens);
    if (const auto millimetres = RationalValue(document.GetText(kExif["FocalLength"])))
        parts.push_back(Shown(*millimetres) + " mm");
    if (const auto number = FNumberOf(document))
        parts.push_back("f/" + Shown(*number));
    // Looked up last though shown first, because "unknown" stands in only where another part was
    // found; with none the list stays empty.
    const std::string camera = CameraName(document);
    if (!camera.empty() || !parts.empty())
        parts.insert(parts.begin(), "camera: " + (camera.empty() ? "unknown" : camera));
    return parts;
}

} // namespace

std::string DescribeCamera(std::string_view packet)
{
    std::vector<std::string> parts;
    try {
        parts = CameraParts(Xmp::Parse(packet));
    } catch (const Xmp::Error&) {
        // Damaged metadata tells the filter no more than none.
    }
    return parts.empty() ? "no camera metadata" : Joined(parts);
}

std::string DescribeProfile(const std::optional<Descriptor>& settings)
{
    const auto profile = settings ? SummarizeProfile(settings->TextOf(Code("LnPr"))) : std::nullopt;
    if (!profile || (profile->cameraDisplayName.empty() && profile->lensDisplayName.empty()))
        return "no profile applied";
    std::vector<std::string> names;
    for (const std::string& name : {profile->cameraDisplayName, profile->lensDisplayName}) {
        if (!name.empty())
            names.push_back(name);
    }
    std::string line = "profile: " + Joined(names);
    // A profile was summarized above, so the settings exist here. Only the file's name is shown,
    // without its folders.
    if (const std::string path = settings->TextOf(Code("LnPp")); !path.empty())
        line += " (" + ToUtf8(std::filesystem::path(ToUtf16(path)).filename().native()) + ')';
    return line;
}

} // namespace StandIn
