// The program around the stand-in host: one picture in, through the filter that lies beside the program, and one out.
#include "standin/BadInput.h"
#include "standin/DescriptorText.h"
#include "standin/Host.h"
#include "standin/Plugin.h"
#include "standin/Text.h"
#include "standin/files/DocumentMetadata.h"
#include "standin/files/Files.h"
#include "standin/files/PictureFile.h"
#include "standin/files/ProfileFile.h"
#include "standin/program/CommandLine.h"
#include "standin/program/RunSummary.h"
#include "standin/program/Terminal.h"
#include "standin/program/UnfinishedMark.h"
#include "xmp/Packet.h"

#include <cstdio>
#include <windows.h>

namespace StandIn {
namespace {

namespace fs = std::filesystem;

enum ExitStatus { kAccepted, kNotAccepted, kBadInput };

// Does something with a file that the user named, and names it as they did should that fail.
template <typename Action>
auto WithFile(const std::string& name, const Action& action)
{
    const fs::path file = ResolvePath(name);
    try {
        return action(file);
    } catch (const BadInput& error) {
        throw BadInput(name + ": " + error.what());
    }
}

Plugin LoadPlugin()
{
    std::wstring program(UNICODE_STRING_MAX_CHARS, L'\0');
    program.resize(::GetModuleFileNameW(nullptr, program.data(), program.size()));
    return Plugin(fs::path(program).replace_filename(L"Aplanis.tvf"));
}

std::string ReadMetadataFile(const fs::path& file)
{
    std::string packet = ReadBytes(file);
    try {
        Xmp::Parse(packet);
    } catch (const Xmp::Error&) {
        throw BadInput("is not XMP");
    }
    return packet;
}

// IN's name with .xmp, as the user would write it.
std::string SidecarOf(const std::string& picture)
{
    return ToUtf8(fs::path(ToUtf16(picture)).replace_extension(L".xmp").native());
}

// The picture's own packet, or else its sidecar's.
std::string OwnMetadata(const CommandLine& line, const PictureFile& input)
{
    if (!input.xmpPacket.empty())
        return input.xmpPacket;
    const std::string sidecar = SidecarOf(*line.input);
    return fs::exists(ResolvePath(sidecar)) ? WithFile(sidecar, ReadMetadataFile) : "";
}

std::string ChooseMetadata(const CommandLine& line, const PictureFile& input)
{
    if (line.xmp)
        return WithFile(*line.xmp, ReadMetadataFile);
    return FillFromExif(OwnMetadata(line, input), input.exifProperties);
}

// By its Windows path, which the filter records, and only if the filter can read it.
void NameProfile(Descriptor& descriptor, const std::string& name)
{
    AssignProfile(descriptor, WithFile(name, ReadCheckedProfile).file);
}

// A profile that a value names is taken as --profile takes it; an empty name still says that there is none.
void AssignGiven(Descriptor& descriptor, const std::string& assignment)
{
    const auto [key, value] = SplitAssignment(assignment);
    if (key == "LnPp" && !value.empty())
        NameProfile(descriptor, std::string(value));
    else
        AssignWithinRange(descriptor, assignment);
}

// None for a dialog that is to open as the user last left it.
std::optional<Descriptor> MakeDescriptor(const CommandLine& line)
{
    if (!line.silent && !line.play && !line.profile && line.assignments.empty())
        return std::nullopt;
    Descriptor descriptor;
    if (line.play)
        descriptor = WithFile(*line.play, [](const fs::path& file) { return ParseRecording(ReadBytes(file)); });
    if (line.profile)
        NameProfile(descriptor, *line.profile);
    for (const std::string& assignment : line.assignments)
        AssignGiven(descriptor, assignment);
    return descriptor;
}

fs::path ExistingFolder(const fs::path& folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return folder;
    throw BadInput(fs::exists(folder, error) ? "is a file, not a folder" : "no such folder");
}

// The filter lists the profiles of the named one's lens, and would find none where no folder searched holds it: it
// would then start afresh, from none of the values given. The profile may be named by --profile, --set or --play.
std::optional<fs::path> NamedProfile(const std::optional<Descriptor>& descriptor)
{
    const std::string name = descriptor ? descriptor->TextOf(Tavenir::Code("LnPp")) : "";
    if (name.empty())
        return std::nullopt;
    const fs::path file = ResolvePath(name);
    std::error_code error;
    return fs::is_regular_file(file, error) ? std::optional(file) : std::nullopt;
}

RunOptions MakeOptions(const CommandLine& line)
{
    RunOptions options{.showDialog = !line.silent, .descriptor = MakeDescriptor(line)};
    options.playing = options.descriptor.has_value();
    for (const std::string& folder : line.profileFolders)
        options.profileFolders.push_back(WithFile(folder, ExistingFolder));
    if (const auto file = NamedProfile(options.descriptor))
        options.profileFiles.push_back(*file);
    for (const std::string& assignment : line.texts) {
        const auto [key, text] = SplitAssignment(assignment);
        options.texts[std::string(key)] = text;
    }
    if (line.silent) {
        options.onProgress = ShowProgress;
        options.shouldAbort = WasInterrupted;
        options.onAlert = PrintComplaint;
    }
    return options;
}

void Report(const CommandLine& line, const Outcome& outcome)
{
    ClearProgress();
    // A positive result has been explained by the filter itself; a negative one is for the host to report.
    if (outcome.result < 0 && outcome.result != Tavenir::kUserCancelled)
        PrintComplaint("the filter failed with error " + std::to_string(outcome.result));
    if (line.silent && !WasInterrupted())
        PrintStatus(DescribeProfile(outcome.descriptor));
    if (line.time) {
        char text[64];
        std::snprintf(text, sizeof text, "filter: %.3f s, %.0f MiB", outcome.seconds, outcome.addedBytes / 0x1p20);
        PrintStatus(text);
    }
}

// As the user named it. A recording's own profile may be of another machine, and the filter looks for one in its place.
std::optional<std::string> ProfileNamedForTheRun(const CommandLine& line)
{
    std::optional<std::string> name = line.profile;
    for (const std::string& assignment : line.assignments) {
        if (const auto [key, value] = SplitAssignment(assignment); key == "LnPp")
            name = value.empty() ? std::nullopt : std::optional<std::string>(value);
    }
    return name;
}

// The filter goes on with another profile, or none, where it cannot use the one named, for reasons that the checks
// before the run do not all foresee. Such a run would pass for a correction by the profile.
void CheckNamedProfileWasUsed(const CommandLine& line, const std::optional<Descriptor>& returned)
{
    const std::optional<std::string> named = ProfileNamedForTheRun(line);
    const std::string used = returned ? returned->TextOf(Tavenir::Code("LnPp")) : "";
    if (named && (used.empty() || !AreSameFile(ResolvePath(used), ResolvePath(*named))))
        throw BadInput(*named + ": is a lens profile that the filter cannot use");
}

// A run that Ctrl+C stopped says so, and names no profile as applied.
ExitStatus Cancelled()
{
    PrintCancelled();
    return kNotAccepted;
}

// Encoding and writing take a while, and Ctrl+C still cancels the run until the first new file replaces its old one.
// From then on the run has been accepted.
ExitStatus Save(const CommandLine& line, const UnfinishedMark& mark, PictureFile file, const Descriptor& descriptor)
{
    bool (*isCancelled)() = WasInterrupted;
    if (line.output) {
        const auto write = [&](const fs::path& path) {
            mark.ListPartFile(path);
            return WritePictureFile(path, std::move(file), isCancelled);
        };
        if (!WithFile(*line.output, write))
            return Cancelled();
        isCancelled = nullptr;
    }
    if (line.record) {
        const std::string recording = FormatRecording(descriptor);
        const auto write = [&](const fs::path& path) {
            mark.ListPartFile(path);
            return WriteBytes(path, recording, isCancelled);
        };
        if (!WithFile(*line.record, write))
            return Cancelled();
    }
    return kAccepted;
}

// Nothing where Ctrl+C came as it was read, which takes seconds for a large picture.
std::optional<PictureFile> ReadInput(const CommandLine& line, const Plugin& plugin)
{
    try {
        return WithFile(*line.input, [&](const fs::path& path) {
            return ReadPictureFile(path, plugin.GetMaximumSize(), WasInterrupted);
        });
    } catch (const ReadCancelled&) {
        return std::nullopt;
    }
}

// A silent run asks whether to stop as it goes; the dialog waits for its user, and nothing asks meanwhile.
Outcome RunFilter(const CommandLine& line, const UnfinishedMark& mark, const Plugin& plugin, Picture picture,
                  RunOptions options)
{
    std::optional<InterruptsEndTheProgram> endingAtOnce;
    if (!line.silent)
        endingAtOnce.emplace(kNotAccepted, mark);
    return Host(std::move(picture), std::move(options)).Run(plugin.GetEntryPoint());
}

// Written over a file that the run reads or writes, the recording would leave text where the user's photograph,
// metadata or profile was. The sidecar counts whether or not this run reads it, as it is the picture's all the same.
// A recording that the run plays may be recorded anew.
void CheckRecordingHasAFileOfItsOwn(const CommandLine& line, const std::optional<Descriptor>& descriptor)
{
    if (!line.record)
        return;
    const std::string profile = descriptor ? descriptor->TextOf(Tavenir::Code("LnPp")) : "";
    const std::pair<std::optional<std::string>, const char*> files[] = {
        {line.input, "is the picture to correct"},
        {SidecarOf(*line.input), "is the picture's sidecar"},
        {line.xmp, "is the picture's metadata"},
        {profile.empty() ? std::nullopt : std::optional(profile), "is the lens profile"},
        {line.output, "is the picture to write"},
    };
    for (const auto& [file, role] : files) {
        if (file && AreSameFile(ResolvePath(*line.record), ResolvePath(*file)))
            throw BadInput(*line.record + ": " + role + "; the recording needs a file of its own");
    }
}

ExitStatus Correct(const CommandLine& line, const UnfinishedMark& mark)
{
    // Everything that can be wrong is found out before the user has put work into the dialog.
    RunOptions options = MakeOptions(line);
    CheckRecordingHasAFileOfItsOwn(line, options.descriptor);
    if (line.output)
        WithFile(*line.output, CheckPictureWritable);
    if (line.record)
        WithFile(*line.record, CheckWritable);
    // The filter's limit is known before the picture is read, so that a picture too large for it takes no memory.
    const Plugin plugin = LoadPlugin();
    std::optional<PictureFile> input = ReadInput(line, plugin);
    if (!input)
        return Cancelled();
    PictureFile file = std::move(*input);
    options.xmpPacket = ChooseMetadata(line, file);
    options.title = *line.input;
    if (!plugin.Accepts(file.picture))
        throw BadInput(*line.input + ": is too large for the filter");
    if (line.output)
        WithFile(*line.output, [&](const fs::path& path) { CheckPictureFits(path, file.picture); });

    if (line.silent)
        PrintStatus(DescribeCamera(options.xmpPacket));
    if (WasInterrupted())
        return Cancelled();
    Outcome outcome = RunFilter(line, mark, plugin, std::move(file.picture), std::move(options));
    Report(line, outcome);
    if (WasInterrupted())
        return Cancelled();
    if (!outcome.IsAccepted())
        return kNotAccepted;
    if (line.silent)
        CheckNamedProfileWasUsed(line, outcome.descriptor);
    file.picture = std::move(outcome.picture);
    return Save(line, mark, std::move(file), outcome.descriptor.value_or(Descriptor()));
}

ExitStatus ShowAbout(const CommandLine& line, const UnfinishedMark& mark)
{
    const Plugin plugin = LoadPlugin();
    const InterruptsEndTheProgram endingAtOnce(kNotAccepted, mark);
    Host host({}, MakeOptions(line));
    return host.Send(plugin.GetEntryPoint(), Tavenir::Selector::kAbout) == Tavenir::kNoError ? kAccepted : kNotAccepted;
}

// The launcher says so where the display is one that it started, which nobody sees: a dialog there would wait for ever.
void CheckScreen(const CommandLine& line)
{
    if (line.help || line.silent || !::_wgetenv(L"APLANIS_UNSEEN_DISPLAY"))
        return;
    throw BadInput(std::string(line.about ? "the about box" : "the dialog") +
                   " needs a display, and DISPLAY is not set; --silent runs without one");
}

ExitStatus Execute(std::span<const std::string> arguments, const UnfinishedMark& mark)
{
    try {
        const CommandLine line = ParseCommandLine(arguments);
        CheckScreen(line);
        if (!line.help)
            return line.about ? ShowAbout(line, mark) : Correct(line, mark);
        PrintOutput(HelpText());
        return kAccepted;
    } catch (const BadInput& error) {
        PrintComplaint(error.what());
        return kBadInput;
    } catch (const std::bad_alloc&) {
        PrintComplaint("out of memory");
    } catch (const std::exception& error) {
        PrintComplaint(error.what());
    }
    return kNotAccepted;
}

} // namespace
} // namespace StandIn

// The system calls this once it has loaded the libraries that the program needs, and before it runs any of the
// program's own code or lets another thread run. Until then Ctrl+C is the system's, which would end the program as
// though it had succeeded.
void NTAPI CatchInterruptsOnLoad(void*, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
        StandIn::CatchInterrupts();
}

extern "C" __attribute__((section(".CRT$XLB"), used)) const PIMAGE_TLS_CALLBACK kCatchInterruptsOnLoad =
    CatchInterruptsOnLoad;

int wmain(int count, wchar_t** words)
{
    const StandIn::UnfinishedMark unfinished;
    std::vector<std::string> arguments;
    for (const wchar_t* word : std::span(words, count).subspan(1))
        arguments.push_back(StandIn::ToUtf8(word));
    const StandIn::ExitStatus status = StandIn::Execute(arguments, unfinished);
    unfinished.Finish(status);
    return status;
}
