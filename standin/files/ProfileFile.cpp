/*
 * Reads from lens profiles which camera and lens they are for, and lists the profiles found in
 * folders. A file passes a size limit, is read whole and parsed as XMP, and its first shot
 * supplies the summary. The checked reading puts the same text through the tests of values and
 * records as well, while the listing leaves out files that are refused with BadInput.
 */
#include "standin/files/ProfileFile.h"

#include "standin/BadInput.h"
#include "standin/files/Files.h"
#include "standin/files/ProfileRecords.h"
#include "standin/files/ProfileValues.h"
#include "xmp/Packet.h"

#include <set>

namespace StandIn {

namespace fs = std::filesystem;

namespace {

constexpr Xmp::Namespace kEditor{"http://ns.corvane.example/tavenir/1.0/"};
constexpr Xmp::Namespace kCamera{"http://ns.corvane.example/tavenir/1.0/camera-profile"};

// All the shots of a profile are of one camera and lens, so any of them speaks for the file.
ProfileSummary Summarize(const fs::path& file, const Xmp::Node& shot)
{
    // A value of nothing but spaces counts as missing and gives way to the fallback. The result is
    // a string of its own, because the fallback may view a temporary.
    const auto text = [&](std::string_view name, std::string_view fallback = {}) {
        const std::string value(Xmp::TrimWhitespace(shot.GetText(kCamera[name]).value_or("")));
        return value.empty() ? std::string(fallback) : value;
    };
    return {
        .file = file,
        .make = text("Make"),
        .model = text("Model"),
        .lens = text("Lens"),
        .cameraDisplayName = text("CameraPrettyName", text("Model")),
        .lensDisplayName = text("LensPrettyName", text("Lens")),
        .cropFactor = shot.GetReal(kCamera["SensorFormatFactor"]).value_or(0),
        .raw = shot.GetBoolean(kCamera["DeveloProfile"]).value_or(false),
    };
}

// A profile takes some kilobytes. A file of far more is something else, and read whole it could take all the memory
// that the run has.
std::string ReadProfileBytes(const fs::path& file)
{
    constexpr uintmax_t kLargestProfile = uintmax_t{16} << 20;
    std::error_code error;
    // The limit is 16 MiB, and a file of exactly that size is still read. Where the size cannot be
    // had, ReadBytes is left to deal with the file.
    if (const uintmax_t size = fs::file_size(file, error); !error && size > kLargestProfile)
        throw BadInput("is too large to be a lens profile");
    return ReadBytes(file);
}

ProfileSummary SummaryOf(const fs::path& file, std::string_view document)
{
    std::optional<ProfileSummary> summary = SummarizeProfile(document);
    if (!summary)
        throw BadInput("is not a lens profile");
    // SummarizeProfile sees only the text, and leaves the path empty.
    summary->file = file;
    return *summary;
}

void CollectProfileFiles(const fs::path& folder, std::set<fs::path>& files)
{
    // Links can lead in circles.
    constexpr int kDeepest = 8;
    std::error_code error;
    // A folder that cannot be opened gives the end iterator at once, and a failed increment does
    // too, so an error ends the search of this folder and keeps what was found.
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; entry != fs::end(entry); entry.increment(error)) {
        // Entries directly in the folder have depth 0. Files at depth 8 are still collected, but
        // folders there are not entered.
        if (entry.depth() >= kDeepest)
            entry.disable_recursion_pending();
        if (HasExtension(entry->path(), ".qvp"))
            files.insert(entry->path().lexically_normal());
    }
}

} // namespace

ProfileSummary ReadProfileSummary(const fs::path& file)
{
    return SummaryOf(file, ReadProfileBytes(file));
}

ProfileSummary ReadCheckedProfile(const fs::path& file)
{
    const std::string document = ReadProfileBytes(file);
    // This goes first: it turns text that does not parse into BadInput, whereas
    // CheckProfileRecords parses without catching Xmp::Error.
    ProfileSummary summary = SummaryOf(file, document);
    CheckProfileValues(document);
    CheckProfileRecords(document);
    return summary;
}

std::optional<ProfileSummary> SummarizeProfile(std::string_view document)
{
    try {
        const Xmp::Node profile = Xmp::Parse(document);
        if (const auto shots = profile.GetItems(kEditor["CameraProfiles"]); !shots.empty())
            return Summarize({}, shots.front());
    } catch (const Xmp::Error&) {
    }
    return std::nullopt;
}

std::vector<ProfileSummary> FindProfiles(const std::vector<fs::path>& folders, const std::vector<fs::path>& files)
{
    // The set orders the paths and drops repeats. Paths are compared as normalized text, so two
    // links to one file count as two.
    std::set<fs::path> found;
    for (const fs::path& folder : folders)
        CollectProfileFiles(folder, found);
    for (const fs::path& file : files)
        found.insert(file.lexically_normal());

    std::vector<ProfileSummary> profiles;
    for (const fs::path& file : found) {
        // Only BadInput is passed over. Any other exception ends the listing.
        try {
            profiles.push_back(ReadProfileSummary(file));
        } catch (const BadInput&) {
            // One damaged file must not hide the others.
        }
    }
    return profiles;
}

} // namespace StandIn
