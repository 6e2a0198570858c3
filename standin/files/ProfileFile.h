// As much of a lens-profile file as the host needs in order to list it: which camera and lens it is for. And, for the
// profile that the user names, whether the filter can read all of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace StandIn {

struct ProfileSummary {
    std::filesystem::path file;
    std::string make;
    std::string model;
    std::string lens;
    std::string cameraDisplayName;
    std::string lensDisplayName;
    double cropFactor = 0; // unknown
    bool raw = false;
};

// Throws BadInput for a file that is no profile.
ProfileSummary ReadProfileSummary(const std::filesystem::path& file);
// Throws BadInput also for a property that the filter could not read, which makes it refuse the whole file, and for
// records that it could not use. The text names the property and quotes its value.
ProfileSummary ReadCheckedProfile(const std::filesystem::path& file);
// The same of a profile held as text, such as the one a recorded run holds; nothing for a text that is no profile.
std::optional<ProfileSummary> SummarizeProfile(std::string_view document);

// Every readable .qvp file in and below the folders, and each readable one of the files, once each, ordered by path.
std::vector<ProfileSummary> FindProfiles(const std::vector<std::filesystem::path>& folders,
                                         const std::vector<std::filesystem::path>& files = {});

} // namespace StandIn
