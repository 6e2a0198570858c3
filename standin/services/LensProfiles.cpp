/*
 * Answers searches for camera makes and lens profiles from a list of installed profiles that is
 * read on first use and kept until a refresh. Each search filters that list, then copies what it
 * found into blocks from mMemory, the texts first and the array of pointers to them last. The
 * plug-in thus gets plain pointers that do not depend on the list, which a refresh may discard.
 */
#include "standin/services/LensProfiles.h"

#include "standin/Text.h"

#include <algorithm>
#include <span>
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

namespace StandIn {

using namespace Tavenir;
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> StandardFolders()
{
    std::vector<fs::path> folders;
    for (const int kind : {CSIDL_APPDATA, CSIDL_COMMON_APPDATA}) {
        wchar_t base[MAX_PATH];
        // A folder that the system cannot name is passed over, and the search goes on with the
        // others.
        if (SUCCEEDED(::SHGetFolderPathW(nullptr, kind, nullptr, SHGFP_TYPE_CURRENT, base)))
            folders.push_back(fs::path(base) / L"Corvane\\Develo\\LensProfiles\\1.0");
    }
    return folders;
}

bool IsWildcard(const char* criterion)
{
    // Both null and an empty text mean that any value will do.
    return !criterion || !*criterion;
}

// The dialog asks by the names it shows, and the metadata by the camera's own.
bool Matches(const char* criterion, std::string_view name, std::string_view displayName = {})
{
    // The wildcard test has to come first, because a null criterion cannot be compared. After it
    // the criterion is not empty, so an omitted display name matches nothing.
    return IsWildcard(criterion) || EqualsIgnoringCase(criterion, name) || EqualsIgnoringCase(criterion, displayName);
}

// A profile measured on a smaller sensor says nothing about the corners of a larger one.
bool SuitsCamera(const ProfileSummary& profile, double cropFactor, const char* model)
{
    constexpr float kTolerance = 0.05f;
    // A crop factor of 0 or less rules nothing out. For a camera at 1.5, profiles up to about 1.55
    // suit, and one at 1.6 does only if it was made for this very model.
    return cropFactor <= 0 || profile.cropFactor <= cropFactor + kTolerance ||
           (!IsWildcard(model) && EqualsIgnoringCase(model, profile.model));
}

// Where a lens was measured on both raw and rendered images, only the preferred kind stays.
std::vector<ProfileSummary> Prefer(bool raw, const std::vector<ProfileSummary>& profiles)
{
    std::vector<ProfileSummary> kept;
    // If raw is preferred, every raw profile stays, and a rendered one stays only when no raw one
    // has the same make, model and lens. A lens measured in one way only is therefore never lost.
    std::ranges::copy_if(profiles, std::back_inserter(kept), [&](const ProfileSummary& profile) {
        return profile.raw == raw || std::ranges::none_of(profiles, [&](const ProfileSummary& other) {
                   return other.raw == raw && other.make == profile.make && other.model == profile.model &&
                          other.lens == profile.lens;
               });
    });
    return kept;
}

} // namespace

const LensProfileSuite& LensProfiles::Suite()
{
    static constexpr LensProfileSuite kSuite = {
        .listCameraMakes = Serve<&LensProfiles::ListCameraMakes>(),
        .search = Serve<&LensProfiles::Search>(),
        .refresh = Serve<&LensProfiles::Refresh>(),
        .openWebPage = Serve<&LensProfiles::OpenWebPage>(),
    };
    return kSuite;
}

const std::vector<ProfileSummary>& LensProfiles::Installed()
{
    // An empty result is kept too; only a reset optional causes another search of the folders. The
    // returned reference is good until Refresh.
    if (!mInstalled) {
        std::vector<fs::path> folders = StandardFolders();
        folders.insert(folders.end(), mOptions.profileFolders.begin(), mOptions.profileFolders.end());
        mInstalled = FindProfiles(folders, mOptions.profileFiles);
    }
    return *mInstalled;
}

template <typename Range>
auto* LensProfiles::CopyToBlock(const Range& items)
{
    using Item = std::ranges::range_value_t<Range>;
    auto* block = static_cast<Item*>(mMemory.MakeBlock(items.size() * sizeof(Item)));
    // The block is raw memory, so the items are constructed in it and not assigned.
    std::uninitialized_copy(items.begin(), items.end(), block);
    return block;
}

template <typename Character>
Character* LensProfiles::CopyText(const std::basic_string<Character>& text)
{
    // The extra character is the terminator, which c_str() guarantees to be there.
    return CopyToBlock(std::span(text.c_str(), text.size() + 1));
}

ProfileSearchEntry* LensProfiles::MakeEntry(const ProfileSummary& profile, bool suitsCamera)
{
    // Each of the six texts gets a block of its own, so one entry takes seven blocks.
    return new (mMemory.MakeBlock(sizeof(ProfileSearchEntry))) ProfileSearchEntry{
        .path = CopyText(profile.file.native()),
        .make = CopyText(profile.make),
        .cameraDisplayName = CopyText(profile.cameraDisplayName),
        .model = CopyText(profile.model),
        .lensDisplayName = CopyText(profile.lensDisplayName),
        .lens = CopyText(profile.lens),
        .raw = profile.raw,
        .alert = suitsCamera, // it is a clear flag that the list shows with a warning
        .local = true,
        .cropFactor = profile.cropFactor,
    };
}

void LensProfiles::ListCameraMakes(CameraMakeListRecord* record)
{
    MayFail(Call::kSearchProfiles);
    // The set gives each make once, in sorted order, however many profiles share it.
    std::set<std::string> makes;
    for (const ProfileSummary& profile : Installed())
        if (!profile.make.empty() && SuitsCamera(profile, record->cropFactor, record->model))
            makes.insert(profile.make);

    std::vector<char*> texts;
    for (const std::string& make : makes)
        texts.push_back(CopyText(make));
    // No makes are reported as a null pointer with a count of 0, without making a block.
    record->makes = texts.empty() ? nullptr : CopyToBlock(texts);
    record->count = texts.size();
}

void LensProfiles::Search(ProfileSearchRecord* record)
{
    MayFail(Call::kSearchProfiles);
    const auto suitsCamera = [&](const ProfileSummary& profile) {
        return SuitsCamera(profile, record->cropFactor, record->imageModel);
    };
    std::vector<ProfileSummary> matches;
    std::ranges::copy_if(Installed(), std::back_inserter(matches), [&](const ProfileSummary& profile) {
        return Matches(record->make, profile.make) &&
               Matches(record->model, profile.model, profile.cameraDisplayName) &&
               Matches(record->lens, profile.lens, profile.lensDisplayName) &&
               (!record->matchSensorSize || suitsCamera(profile));
    });

    std::vector<ProfileSearchEntry*> entries;
    // The preference is applied to the matches and not to all profiles, so a raw profile that the
    // criteria exclude cannot displace a rendered one that they admit.
    for (const ProfileSummary& profile : Prefer(record->rawPreference == RawPreference::kRaw, matches))
        entries.push_back(MakeEntry(profile, suitsCamera(profile)));
    record->results = entries.empty() ? nullptr : CopyToBlock(entries);
    record->count = entries.size();
}

void LensProfiles::OpenWebPage(const char* address)
{
    // The shell would as readily start a program.
    const std::string text = address;
    if (!text.starts_with("http://") && !text.starts_with("https://"))
        throw Refusal();
    // A run that supplies onWebPage receives the address itself, and no browser is opened.
    if (mOptions.onWebPage)
        mOptions.onWebPage(text);
    else
        ::ShellExecuteW(nullptr, L"open", ToUtf16(text).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace StandIn
