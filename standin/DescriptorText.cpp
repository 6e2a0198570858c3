#include "standin/DescriptorText.h"

#include "standin/BadInput.h"
#include "standin/Text.h"
#include "tavenir/Descriptor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <sstream>

namespace StandIn {
namespace {

using Tavenir::Code;
namespace RgbColor = Tavenir::RgbColor;
using Value = Descriptor::Value;

constexpr char kEscape = '%';
constexpr uint32_t kColorKeys[] = {RgbColor::kRed, RgbColor::kGreen, RgbColor::kBlue};

template <typename Number, typename... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base)
{
    Number number;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

template <typename Number>
std::optional<Number> ParseSigned(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ParseWhole<Number>(text);
}

std::optional<Value> ParseInteger(std::string_view text)
{
    return ParseSigned<int32_t>(text);
}

// The filter holds every real setting in single precision, where a larger one would be infinite. The comparison also
// fails for a NaN.
std::optional<Value> ParseReal(std::string_view text)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    const auto number = ParseSigned<double>(text);
    if (!number || !(std::abs(*number) <= kLargest))
        return std::nullopt;
    return *number;
}

std::optional<Value> ParseSwitch(std::string_view text)
{
    if (text == "1" || text == "true")
        return true;
    if (text == "0" || text == "false")
        return false;
    return std::nullopt;
}

std::optional<Value> ParseText(std::string_view text)
{
    return std::string(text);
}

std::optional<Value> ParseColor(std::string_view text)
{
    if (std::ranges::count(text, ',') != std::ssize(kColorKeys) - 1)
        return std::nullopt;
    Descriptor color{.objectClass = RgbColor::kClass};
    for (const uint32_t key : kColorKeys) {
        const std::string_view field = text.substr(0, text.find(','));
        const auto component = ParseWhole<uint8_t>(field);
        if (!component)
            return std::nullopt;
        color.Put(key, static_cast<double>(*component));
        text.remove_prefix(std::min(field.size() + 1, text.size()));
    }
    return color;
}

struct Form {
    std::optional<Value> (*parse)(std::string_view);
    const char* expected;
    const char* number = nullptr; // what it takes within a range
    const char* listed = nullptr; // what --help says it takes, where the form itself is narrow and no range narrows it
};

constexpr Form kSwitch{ParseSwitch, "0 or 1", nullptr, "0 or 1"};
constexpr Form kInteger{ParseInteger, "a whole number", "a whole number"};
constexpr Form kReal{ParseReal, "a number from -3.4e38 to 3.4e38", "a number"};
constexpr Form kText{ParseText, "a text"};
constexpr Form kColor{ParseColor, "R,G,B, each from 0 to 255", nullptr, "each of R,G,B 0 to 255"};

// That of the dialog's control for the key. The filter itself takes any value, and so does a recording.
struct Range {
    double least, most;

    bool Holds(const Value& value) const
    {
        const auto* whole = std::get_if<int32_t>(&value);
        const auto* real = std::get_if<double>(&value);
        const double number = whole ? *whole : real ? *real : std::numeric_limits<double>::quiet_NaN();
        return least <= number && number <= most;
    }
};

constexpr Range kPercentBothWays{-100, 100};

// What a value may be: anything that the filter takes, or also only what the dialog's control offers.
enum class Limit { kFilter, kControl };

struct Key {
    std::string_view name;
    Form form;
    const char* meaning;
    const char* standard; // what the filter takes when the key is not given
    std::optional<Range> range = std::nullopt;
};

constexpr Key kKeys[] = {
    {"LnAg", kSwitch, "correct distortion by the profile", "1"},
    {"LnAc", kSwitch, "correct colour fringes by the profile", "0"},
    {"LnAv", kSwitch, "correct vignetting by the profile", "0"},
    {"LnAs", kSwitch, "scale the picture to fill the frame", "1"},
    {"LnIp", kSwitch, "profile interpolation; only recorded", "0"},
    {"LnFo", kReal, "focus distance; only recorded", "0"},
    {"LnPp", kText, "the profile's Windows path", "none"},
    {"LnPr", kText, "the profile itself", "none"},
    {"LnIa", kReal, "the distortion slider's position; LnI1 and LnI3 do the correcting", "0", kPercentBothWays},
    {"LnI0", kReal, "distortion coefficient; only recorded", "0"},
    {"LnI1", kReal, "distortion: the cubic term", "0"},
    {"LnI2", kReal, "distortion coefficient; only recorded", "0"},
    {"LnI3", kReal, "distortion: the linear term", "1"},
    {"LnRa", kReal, "rotation in degrees", "0", Range{-360, 360}},
    {"LnVp", kReal, "vertical perspective", "0", kPercentBothWays},
    {"LnHp", kReal, "horizontal perspective", "0", kPercentBothWays},
    {"LnSi", kReal, "scale in percent", "100", Range{50, 150}},
    {"LnFt", kInteger, "edge: 1 extended, 2 transparent, 3 black, 4 white", "2", Range{1, 4}},
    {"LnSb", kReal, "vignette amount", "0", kPercentBothWays},
    {"LnSt", kInteger, "vignette midpoint", "50", Range{0, 100}},
    {"LnRc", kReal, "red/cyan fringe", "0", kPercentBothWays},
    {"LnGm", kReal, "green/magenta fringe", "0", kPercentBothWays},
    {"LnBy", kReal, "blue/yellow fringe", "0", kPercentBothWays},
    {"LnNa", kInteger, "grid size", "64", Range{8, 256}},
    {"LnIh", kInteger, "grid offset, horizontal", "0"},
    {"LnIv", kInteger, "grid offset, vertical", "0"},
    {"LnIs", kColor, "grid colour, as R,G,B", "127,127,127"},
    {"LnNm", kSwitch, "show the grid", "0"},
};

// "-100 to 100"
std::string Shown(const Range& range)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g to %g", range.least, range.most);
    return text;
}

const Key& FindKey(std::string_view name)
{
    const auto* key = std::ranges::find(kKeys, name, &Key::name);
    if (key == std::end(kKeys))
        throw BadInput("unknown key '" + std::string(name) + "'");
    return *key;
}

Value Parse(const Key& key, std::string_view text, Limit limit)
{
    auto value = key.form.parse(text);
    const std::optional<Range> range = limit == Limit::kControl ? key.range : std::nullopt;
    if (range && !(value && range->Holds(*value)))
        throw BadInput(std::string(key.name) + " takes " + key.form.number + " from " + Shown(*range) + ", not '" +
                       std::string(text) + "'");
    if (!value)
        throw BadInput(std::string(key.name) + " takes " + key.form.expected + ", not '" + std::string(text) + "'");
    return std::move(*value);
}

void Assign(Descriptor& descriptor, std::string_view name, std::string_view text, Limit limit)
{
    descriptor.Put(Code(name), Parse(FindKey(name), text, limit));
}

std::string Unescape(std::string_view text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isEscape = text[i] == kEscape && i + 2 < text.size();
        const auto escaped = isEscape ? ParseWhole<uint8_t>(text.substr(i + 1, 2), 16) : std::nullopt;
        result += escaped.value_or(text[i]);
        i += escaped ? 2 : 0;
    }
    return result;
}

struct ValueFormatter {
    std::string operator()(bool value) const { return value ? "1" : "0"; }
    std::string operator()(int32_t value) const { return std::to_string(value); }

    std::string operator()(double value) const
    {
        char digits[32];
        return {digits, std::to_chars(digits, std::end(digits), value).ptr};
    }

    std::string operator()(const std::string& text) const
    {
        constexpr std::string_view kHexDigits = "0123456789ABCDEF";
        std::string result;
        for (const unsigned char byte : std::string_view(text.c_str())) {
            if (byte < ' ' || byte == kEscape)
                result += {kEscape, kHexDigits[byte / 16], kHexDigits[byte % 16]};
            else
                result += byte;
        }
        return result;
    }

    std::string operator()(const Descriptor& object) const
    {
        std::string result;
        for (const DescriptorEntry& entry : object.entries)
            result += (result.empty() ? "" : ",") + std::visit(*this, entry.value);
        return result;
    }
};

std::string NameOf(uint32_t key)
{
    return {char(key >> 24), char(key >> 16), char(key >> 8), char(key)};
}

} // namespace

std::pair<std::string_view, std::string_view> SplitAssignment(std::string_view assignment)
{
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        throw BadInput("'" + std::string(assignment) + "' is not of the form KEY=VALUE");
    return {assignment.substr(0, equals), assignment.substr(equals + 1)};
}

void Assign(Descriptor& descriptor, std::string_view assignment)
{
    const auto [name, text] = SplitAssignment(assignment);
    Assign(descriptor, name, text, Limit::kFilter);
}

void AssignWithinRange(Descriptor& descriptor, std::string_view assignment)
{
    const auto [name, text] = SplitAssignment(assignment);
    Assign(descriptor, name, text, Limit::kControl);
}

void AssignProfile(Descriptor& descriptor, const std::filesystem::path& file)
{
    descriptor.Remove(Code("LnPr"));
    descriptor.Put(Code("LnPp"), ToUtf8(file.native()));
}

std::string FormatRecording(const Descriptor& descriptor)
{
    std::string text;
    for (const auto& [key, value] : descriptor.entries)
        text += NameOf(key) + '=' + std::visit(ValueFormatter(), value) + '\n';
    return text;
}

Descriptor ParseRecording(std::string_view text)
{
    Descriptor descriptor;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (line.empty())
            continue;
        const auto [name, value] = SplitAssignment(line);
        Assign(descriptor, name, Unescape(value), Limit::kFilter);
    }
    return descriptor;
}

std::string DescribeKeys()
{
    std::string text;
    for (const Key& key : kKeys) {
        const std::string range = key.range         ? Shown(*key.range) + ", "
                                  : key.form.listed ? std::string(key.form.listed) + ", "
                                                    : "";
        text += "  " + std::string(key.name) + "  " + key.meaning + " (" + range + "default " + key.standard + ")\n";
    }
    return text;
}

} // namespace StandIn
