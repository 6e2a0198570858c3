#include "standin/DescriptorText.h"

#include "standin/BadInput.h"
#include "standin/Text.h"
#include "tavenir/Descriptor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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
};

constexpr Form kSwitch{ParseSwitch, "0 or 1"};
constexpr Form kInteger{ParseInteger, "a whole number"};
constexpr Form kReal{ParseReal, "a number from -3.4e38 to 3.4e38"};
constexpr Form kText{ParseText, "a text"};
constexpr Form kColor{ParseColor, "R,G,B, each from 0 to 255"};

struct Key {
    std::string_view name;
    Form form;
    const char* meaning;
};

constexpr Key kKeys[] = {
    {"LnAg", kSwitch, "correct distortion by the profile (1)"},
    {"LnAc", kSwitch, "correct colour fringes by the profile (0)"},
    {"LnAv", kSwitch, "correct vignetting by the profile (0)"},
    {"LnAs", kSwitch, "scale the picture to fill the frame (1)"},
    {"LnIp", kSwitch, "profile interpolation; only recorded"},
    {"LnFo", kReal, "focus distance; only recorded"},
    {"LnPp", kText, "the profile's Windows path"},
    {"LnPr", kText, "the profile itself"},
    {"LnIa", kReal, "the distortion slider's position; LnI1 and LnI3 do the correcting"},
    {"LnI0", kReal, "distortion coefficient; only recorded"},
    {"LnI1", kReal, "distortion: the cubic term (0)"},
    {"LnI2", kReal, "distortion coefficient; only recorded"},
    {"LnI3", kReal, "distortion: the linear term (1)"},
    {"LnRa", kReal, "rotation in degrees"},
    {"LnVp", kReal, "vertical perspective, -100 to 100"},
    {"LnHp", kReal, "horizontal perspective, -100 to 100"},
    {"LnSi", kReal, "scale in percent (100)"},
    {"LnFt", kInteger, "edge: 1 extended, 2 transparent, 3 black, 4 white (2)"},
    {"LnSb", kReal, "vignette amount, -100 to 100"},
    {"LnSt", kInteger, "vignette midpoint, 0 to 100 (50)"},
    {"LnRc", kReal, "red/cyan fringe, -100 to 100"},
    {"LnGm", kReal, "green/magenta fringe, -100 to 100"},
    {"LnBy", kReal, "blue/yellow fringe, -100 to 100"},
    {"LnNa", kInteger, "grid size"},
    {"LnIh", kInteger, "grid offset, horizontal"},
    {"LnIv", kInteger, "grid offset, vertical"},
    {"LnIs", kColor, "grid colour, as R,G,B"},
    {"LnNm", kSwitch, "show the grid"},
};

void Assign(Descriptor& descriptor, std::string_view name, std::string_view text)
{
    const auto* key = std::ranges::find(kKeys, name, &Key::name);
    if (key == std::end(kKeys))
        throw BadInput("unknown key '" + std::string(name) + "'");
    auto value = key->form.parse(text);
    if (!value)
        throw BadInput(std::string(name) + " takes " + key->form.expected + ", not '" + std::string(text) + "'");
    descriptor.Put(Code(name), std::move(*value));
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
    Assign(descriptor, name, text);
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
        Assign(descriptor, name, Unescape(value));
    }
    return descriptor;
}

std::string DescribeKeys()
{
    std::string text;
    for (const Key& key : kKeys)
        text += "  " + std::string(key.name) + "  " + key.meaning + '\n';
    return text;
}

} // namespace StandIn
