/*
 * Turns the program's arguments into a CommandLine and writes its help, both from one table of
 * options. ParseCommandLine takes the words from left to right: one without a leading dash is the
 * picture, and another is looked up by FindOption. The option's target, a pointer to a member,
 * then says whether to set a flag or to hand the next word to Store. Wrong use throws BadInput.
 */
#include "standin/program/CommandLine.h"

#include "standin/BadInput.h"
#include "standin/DescriptorText.h"

#include <algorithm>
#include <variant>

namespace StandIn {
namespace {

using Switch = bool CommandLine::*;
using Single = std::optional<std::string> CommandLine::*;
using Repeated = std::vector<std::string> CommandLine::*;

// The kind of member in `target` decides the parsing: a bool takes no operand, an optional string
// takes one once, and a vector takes one each time. `operand` is just the word that help and
// complaints show.
struct Option {
    std::string_view name;
    std::string_view operand;
    std::variant<Switch, Single, Repeated> target;
    std::string_view meaning;
};

constexpr Option kOptions[] = {
    {"-o", "OUT", &CommandLine::output, "the PNG or JPEG file to write; without it the result is dropped"},
    {"--silent", "", &CommandLine::silent, "no dialog: correct with just the keys given, and say what was used"},
    {"--set", "KEY=VALUE", &CommandLine::assignments, "a setting in its range, such as LnRa=2.5 or LnAv=1; repeatable"},
    {"--profile", "FILE", &CommandLine::profile, "the lens profile to use"},
    {"--profiles", "DIR", &CommandLine::profileFolders, "a further folder to search for profiles; repeatable"},
    {"--xmp", "FILE", &CommandLine::xmp, "the metadata; else IN's packet or IN's name with .xmp, and IN's EXIF"},
    {"--record", "FILE", &CommandLine::record, "write the accepted settings as text"},
    {"--play", "FILE", &CommandLine::play, "start from recorded settings"},
    {"--text", "KEY=VALUE", &CommandLine::texts, "translate a localized-string key; repeatable"},
    {"--time", "", &CommandLine::time, "print the filter's time, and the memory it added"},
    {"--about", "", &CommandLine::about, "show the about box"},
    {"--help", "", &CommandLine::help, "print this"},
};

const Option& FindOption(const std::string& name)
{
    // Names match whole, so --profile is not taken for --profiles, and --set=LnAv=1 is unknown.
    const auto* option = std::ranges::find(kOptions, name, &Option::name);
    if (option == std::end(kOptions))
        throw BadInput("unknown option '" + name + "'; try --help");
    return *option;
}

void Store(CommandLine& line, const Option& option, const std::string& value)
{
    if (const auto* list = std::get_if<Repeated>(&option.target)) {
        (line.**list).push_back(value);
        return;
    }
    // Switches are dealt with before Store is called; std::get would throw for one.
    auto& single = line.*std::get<Single>(option.target);
    if (single)
        throw BadInput(std::string(option.name) + " is given twice");
    single = value;
}

} // namespace

CommandLine ParseCommandLine(std::span<const std::string> arguments)
{
    CommandLine line;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        if (!word->starts_with('-')) {
            if (line.input)
                throw BadInput("'" + *word + "' is a second picture; name the output with -o");
            line.input = *word;
            continue;
        }
        // In "-o out.png in.tif", `word` moves on to out.png as the operand, and the loop then
        // goes on to in.tif. An operand is taken as it is, even with a leading dash.
        const Option& option = FindOption(*word);
        if (const auto* flag = std::get_if<Switch>(&option.target))
            line.** flag = true;
        else if (++word == arguments.end())
            throw BadInput(std::string(option.name) + " needs " + std::string(option.operand));
        else
            Store(line, option, *word);
    }
    // Checked after the last word, so --help may stand anywhere, though a wrong word beside it
    // still throws.
    if (!line.input && !line.help && !line.about)
        throw BadInput("no picture is named; try --help");
    return line;
}

std::string HelpText()
{
    constexpr size_t kMeaningColumn = 20;
    std::string text = "usage: aplanis IN [-o OUT] [options]\n"
                       "       aplanis --about | --help\n\n"
                       "Corrects the lens defects of IN, a PNG, JPEG or TIFF file, in the filter's dialog.\n\n";
    for (const Option& option : kOptions) {
        std::string usage = "  " + std::string(option.name) + ' ' + std::string(option.operand);
        // This pads to the column but would cut a longer usage; the longest, --text KEY=VALUE with
        // its indent, takes 18 of the 20.
        usage.resize(kMeaningColumn, ' ');
        text += usage + std::string(option.meaning) + '\n';
    }
    return text + "\nKeys, with the ranges that --set takes and their defaults:\n" + DescribeKeys() +
           "\nExit status: 0 accepted, 1 cancelled or failed, 2 a bad option, key, value or file.\n";
}

} // namespace StandIn
